#pragma once

#include <cstddef>
#include <functional>

#include "kessal/util/alloc/Aware.hpp"
#include "kessal/util/alloc/Strategy.hpp"

namespace kessal::util
{
/// The stack of every detached job thread: 8 MiB, rounded up to a whole page.
[[nodiscard]] auto detached_job_stack_size() noexcept -> std::size_t;

/// Runs `job` once on a new detached thread named "vq_background" with an 8 MiB stack, and returns as soon as
/// the thread has started. The job gets `alloc` as its result allocator and a scratch pool of its own as its
/// work allocator; what the scratch takes beyond its buffer comes from `alloc` and goes back when the job
/// ends. Nothing waits for the thread: the job must own what it touches. Throws boost::thread_resource_error,
/// and drops the job, when no thread can be started.
auto run_job_detached(std::function<void(alloc::Strategy)>&& job, alloc::Default alloc = {}) noexcept(false)
    -> void;
} // namespace kessal::util
