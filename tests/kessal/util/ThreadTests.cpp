#include <gtest/gtest.h>
#include <pthread.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <future>
#include <memory>
#include <memory_resource>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "kessal/util/Thread.hpp"
#include "kessal/util/alloc/ThreadPool.hpp"

namespace
{
namespace util_thread_tests
{
struct Seen
{
    std::size_t stack{};
    std::string name{};
    bool result_is_given{};
    bool work_is_scratch{};
};

// Counts what reaches the upstream of the job's scratch pool.
class Counting final : public std::pmr::memory_resource
{
public:
    std::atomic<std::size_t> allocated_{0};
    std::atomic<std::size_t> freed_{0};

private:
    auto do_allocate(std::size_t bytes, std::size_t align) -> void* final
    {
        allocated_ += bytes;
        return std::pmr::new_delete_resource()->allocate(bytes, align);
    }
    auto do_deallocate(void* p, std::size_t bytes, std::size_t align) -> void final
    {
        freed_ += bytes;
        std::pmr::new_delete_resource()->deallocate(p, bytes, align);
    }
    auto do_is_equal(const std::pmr::memory_resource& rhs) const noexcept -> bool final
    {
        return this == &rhs;
    }
};

TEST(DetachedJob, RunsOnAnEightMebibyteStackNamedVqBackground)
{
    EXPECT_EQ(0u, kessal::util::detached_job_stack_size() % 4096u);
    EXPECT_LE(8'388'608u, kessal::util::detached_job_stack_size());

    // The job thread returns its scratch to the upstream after it has reported, so the upstream, the promise
    // and everything else the job touches must outlive this test.
    static auto upstream = Counting{};
    auto done = std::make_shared<std::promise<Seen>>();
    auto seen = done->get_future();

    kessal::util::run_job_detached(
        [done](kessal::util::alloc::Strategy alloc) {
            auto out = Seen{};
            auto attr = ::pthread_attr_t{};

            if (0 == ::pthread_getattr_np(::pthread_self(), &attr)) {
                ::pthread_attr_getstacksize(&attr, &out.stack);
                ::pthread_attr_destroy(&attr);
            }

            char name[16]{};
            ::pthread_getname_np(::pthread_self(), name, sizeof(name));
            out.name = name;
            out.result_is_given = (alloc.result.resource() == &upstream);
            out.work_is_scratch =
                (nullptr != dynamic_cast<kessal::util::alloc::ThreadPool*>(alloc.work.resource()));

            // More temporaries than the scratch buffer holds: the excess comes from the given allocator.
            auto big = std::pmr::vector<std::byte>(kessal::util::alloc::ThreadPool::buffer_size_ + 1024u,
                                                   alloc.work);
            big.back() = std::byte{1};
            done->set_value(out);
        },
        &upstream);

    const auto result = seen.get();
    EXPECT_EQ(kessal::util::detached_job_stack_size(), result.stack);
    EXPECT_EQ("vq_background", result.name);
    EXPECT_TRUE(result.result_is_given);
    EXPECT_TRUE(result.work_is_scratch);
    EXPECT_LT(kessal::util::alloc::ThreadPool::buffer_size_, upstream.allocated_.load());
}

auto threads_of_this_process() -> std::size_t
{
    auto out = std::size_t{};

    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator{"/proc/self/task"}) {
        ++out;
    }

    return out;
}

// Waits, for a bounded time, until the process has `count` threads again.
auto threads_return_to(std::size_t count) -> bool
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds{30};

    while (std::chrono::steady_clock::now() < limit) {
        if (threads_of_this_process() == count) { return true; }

        std::this_thread::sleep_for(std::chrono::milliseconds{5});
    }

    return false;
}

// A job with nothing to run, and a job that throws, each end their thread and leave the process running.
TEST(DetachedJob, EmptyAndFailingJobsEndTheirThread)
{
    const auto before = threads_of_this_process();

    kessal::util::run_job_detached({});
    EXPECT_TRUE(threads_return_to(before));

    kessal::util::run_job_detached([](kessal::util::alloc::Strategy) { throw std::runtime_error{"failed"}; });
    EXPECT_TRUE(threads_return_to(before));

    kessal::util::run_job_detached([](kessal::util::alloc::Strategy) { throw 5; });
    EXPECT_TRUE(threads_return_to(before));
}
} // namespace util_thread_tests
} // namespace
