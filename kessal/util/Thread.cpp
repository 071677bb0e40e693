#include "kessal/util/Thread.hpp"

#include <boost/thread/exceptions.hpp>
#include <pthread.h>
#include <unistd.h>

#include <memory>
#include <source_location>
#include <utility>

#include "kessal/core/Thread.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/alloc/ThreadPool.hpp"

namespace kessal::util
{
namespace
{
// Large enough for the per-job scratch pool and whatever a job puts on its own stack.
constexpr auto job_stack_bytes = std::size_t{8'388'608};
constexpr auto job_thread_name = std::string_view{"vq_background"};

struct Job
{
    std::function<void(alloc::Strategy)> function_;
    alloc::Default alloc_;
};

auto attributes() noexcept -> const ::pthread_attr_t*
{
    static const auto attr = [] {
        auto out = ::pthread_attr_t{};

        if ((0 != ::pthread_attr_init(&out)) ||
            (0 != ::pthread_attr_setstacksize(&out, detached_job_stack_size())) ||
            (0 != ::pthread_attr_setdetachstate(&out, PTHREAD_CREATE_DETACHED))) {
            util::broken_invariant("the detached job's thread attributes can be set");
        }

        return out;
    }();

    return &attr;
}

auto run(void* arg) noexcept -> void*
{
    const auto job = std::unique_ptr<Job>{static_cast<Job*>(arg)};
    SetThisThreadsName(job_thread_name);

    try {
        auto scratch = alloc::ThreadPool{job->alloc_};

        if (job->function_) { job->function_(alloc::Strategy{job->alloc_, &scratch}); }
    } catch (const std::exception& e) {
        LogError()(std::source_location::current())("detached job failed: ")(e.what()).Flush();
    } catch (...) {
        LogError()(std::source_location::current())("detached job failed").Flush();
    }

    return nullptr;
}
} // namespace

auto detached_job_stack_size() noexcept -> std::size_t
{
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));

    if (0u == page) { return job_stack_bytes; }

    return ((job_stack_bytes + page - 1u) / page) * page;
}

auto run_job_detached(std::function<void(alloc::Strategy)>&& job, alloc::Default alloc) noexcept(false)
    -> void
{
    auto owned = std::make_unique<Job>(Job{std::move(job), alloc});
    auto thread = ::pthread_t{};

    if (const auto error = ::pthread_create(&thread, attributes(), &run, owned.get()); 0 != error) {
        throw boost::thread_resource_error{error, "unable to start a detached job thread"};
    }

    // The thread owns the job now.
    owned.release();
}
} // namespace kessal::util
