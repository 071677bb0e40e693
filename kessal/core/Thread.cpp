#include "kessal/core/Thread.hpp"

#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>

namespace kessal
{
namespace
{
// Linux thread names hold 15 characters plus the terminating zero.
constexpr auto thread_name_limit = std::size_t{15};

auto job_cap() noexcept -> std::atomic<std::uint32_t>&
{
    static auto cap = std::atomic<std::uint32_t>{0u};

    return cap;
}

auto at_least_one(std::uint32_t value) noexcept -> std::uint32_t
{
    return std::max(value, 1u);
}
} // namespace

auto SetThisThreadsName(std::string_view name) noexcept -> void
{
    try {
        const auto text = std::string{name.substr(0u, thread_name_limit)};
        ::pthread_setname_np(::pthread_self(), text.c_str());
    } catch (...) {
        // Naming is a courtesy to debuggers; a thread works the same without a name.
    }
}

auto SetThisThreadsPriority(ThreadPriority priority) noexcept -> void
{
    // Linux schedules each thread by its own nice value: 0 is normal, 19 the least eager, -20 the most.
    const auto nice = [&]() -> int {
        switch (priority) {
        case ThreadPriority::Idle:
            return 19;
        case ThreadPriority::Lowest:
            return 10;
        case ThreadPriority::BelowNormal:
            return 5;
        case ThreadPriority::Normal:
            return 0;
        case ThreadPriority::AboveNormal:
            return -5;
        case ThreadPriority::Highest:
            return -10;
        case ThreadPriority::TimeCritical:
            return -20;
        default:
            return 0;
        }
    }();

    if (0 == nice) { return; }

    const auto tid = static_cast<id_t>(::syscall(SYS_gettid));
    // Raising the priority needs a right most processes lack; the thread then keeps its priority.
    static_cast<void>(::setpriority(PRIO_PROCESS, tid, nice));
}

auto SetJobCap(std::uint32_t cap) noexcept -> std::uint32_t
{
    return job_cap().exchange(cap);
}

auto JobCap() noexcept -> std::uint32_t
{
    return job_cap().load();
}

auto MaxJobs() noexcept -> std::uint32_t
{
    return internal::max_jobs(std::thread::hardware_concurrency(), JobCap());
}

auto actor_thread_allocation() noexcept -> std::uint32_t
{
    return at_least_one(MaxJobs() / 8u);
}

auto libzmq_thread_allocation() noexcept -> std::uint32_t
{
    return at_least_one(MaxJobs() / 16u);
}

auto thread_pool_size() noexcept -> std::uint32_t
{
    return at_least_one((3u * MaxJobs()) / 4u);
}

auto ParallelJobs() noexcept -> std::uint32_t
{
    return 1u;
}
} // namespace kessal

namespace kessal::internal
{
auto max_jobs(std::uint32_t hardware, std::uint32_t cap) noexcept -> std::uint32_t
{
    const auto threads = at_least_one(hardware);

    return (0u == cap) ? threads : std::min(cap, threads);
}
} // namespace kessal::internal
