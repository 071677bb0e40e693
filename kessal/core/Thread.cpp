#include "kessal/core/Thread.hpp"

#include <pthread.h>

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
