#pragma once

#include <cstddef>
#include <memory>
#include <memory_resource>

#include "kessal/util/alloc/Aware.hpp"

namespace kessal::util::alloc
{
/// The scratch (`work`) resource of one background job or one message handled by an event loop or actor: a
/// monotonic resource over a 7 MiB buffer that takes its overflow from an upstream allocator. Allocation
/// needs no bookkeeping, frees do nothing, and release() or destruction returns every overflow chunk upstream
/// and makes the whole buffer available again. Not thread-safe: one job or one message, one thread.
///
/// The buffer lives on the heap, not inside the object. Every thread that handles a message (poll threads,
/// pool threads, detached jobs, the graphical thread when it runs a job inline) would otherwise need a stack
/// of more than 7 MiB, and a single thread created with a default or smaller stack would crash on its first
/// message. Instead each thread keeps one buffer that its pools reuse, so a message costs neither a system
/// call nor a 7 MiB allocation, and the buffer is never zero-filled: its bytes are whatever the previous user
/// left. A pool created while the thread's buffer is in use (one pool inside another) gets a buffer of its
/// own, freed when it is destroyed.
class ThreadPool final : public std::pmr::memory_resource
{
public:
    static constexpr std::size_t buffer_size_ = 7'340'032; // 0x700000

    /// The start of the buffer that the first allocations are served from.
    [[nodiscard]] auto buffer() const noexcept -> const std::byte*;
    /// Returns every overflow chunk to the upstream and makes the whole buffer available again.
    auto release() noexcept -> void;

    explicit ThreadPool(Default upstream = {});
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool(ThreadPool&&) = delete;
    auto operator=(const ThreadPool&) -> ThreadPool& = delete;
    auto operator=(ThreadPool&&) -> ThreadPool& = delete;

    ~ThreadPool() final;

    struct Buffer;

private:
    std::unique_ptr<Buffer> buffer_;
    std::pmr::monotonic_buffer_resource resource_;

    auto do_allocate(std::size_t bytes, std::size_t alignment) -> void* final;
    auto do_deallocate(void* p, std::size_t bytes, std::size_t alignment) -> void final;
    auto do_is_equal(const std::pmr::memory_resource& other) const noexcept -> bool final;
};
} // namespace kessal::util::alloc
