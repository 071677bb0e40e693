#pragma once

#include <cstdint>
#include <string_view>

// Thread naming and the sizes of the library's thread pools, all derived from one job limit so that a single
// option ("thread_pool_cap") caps every pool. Every function reads the cap afresh; any thread.
namespace kessal
{
/// How eagerly the system schedules a thread. Normal leaves the thread as it was started; the lower values
/// make it nicer to the rest of the machine; the higher ones are asked for and silently not granted where the
/// process lacks the right.
enum class ThreadPriority : std::uint8_t
{
    Idle = 0,
    Lowest = 1,
    BelowNormal = 2,
    Normal = 3,
    AboveNormal = 4,
    Highest = 5,
    TimeCritical = 6,
};

/// Sets the calling thread's priority where the platform allows it.
auto SetThisThreadsPriority(ThreadPriority priority) noexcept -> void;
/// Names the calling thread where the platform allows it; Linux keeps the first 15 characters.
auto SetThisThreadsName(std::string_view name) noexcept -> void;

/// Stores the process-wide job cap (0 = no cap) and returns the previous one. The library context sets it
/// from its options when it starts.
auto SetJobCap(std::uint32_t cap) noexcept -> std::uint32_t;
/// The process-wide job cap; 0 means no cap.
[[nodiscard]] auto JobCap() noexcept -> std::uint32_t;

/// The hardware thread count (at least 1), lowered to the cap when one is set.
[[nodiscard]] auto MaxJobs() noexcept -> std::uint32_t;
/// Actor threads: MaxJobs() / 8, at least 1.
[[nodiscard]] auto actor_thread_allocation() noexcept -> std::uint32_t;
/// ZeroMQ I/O threads and the general asio pool: MaxJobs() / 16, at least 1.
[[nodiscard]] auto libzmq_thread_allocation() noexcept -> std::uint32_t;
/// The task-scheduler asio pool: 3 * MaxJobs() / 4, at least 1.
[[nodiscard]] auto thread_pool_size() noexcept -> std::uint32_t;
/// Parallel jobs of the wallet scan: always 1.
[[nodiscard]] auto ParallelJobs() noexcept -> std::uint32_t;

namespace internal
{
/// MaxJobs() for a given hardware thread count and cap, for the sizes above and their tests.
[[nodiscard]] auto max_jobs(std::uint32_t hardware, std::uint32_t cap) noexcept -> std::uint32_t;
} // namespace internal
} // namespace kessal
