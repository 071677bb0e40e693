#pragma once

#include <cstddef>
#include <memory>
#include <memory_resource>

namespace kessal::util::alloc
{
/// A resource whose blocks are locked in RAM (never swapped) and wiped when released. Small blocks come from
/// locked chunks taken from the upstream and shared out; a chunk is locked once, when it is taken, and
/// unlocked only when nothing on it lives, so creating and releasing a short secret makes no system call.
/// Large blocks get locked pages of their own. Memory that cannot be locked is still handed out; one verbose
/// line warns of it per run of consecutive failures. Any thread; a block may be released by another thread
/// than the one that took it.
class Secure final : public std::pmr::memory_resource
{
public:
    /// Bytes of upstream memory in one chunk, which is also the chunk's alignment.
    static constexpr auto chunk_size_ = std::size_t{64u * 1024u};
    /// Blocks up to this size with an alignment up to `small_alignment_` are shared out of chunks.
    static constexpr auto small_limit_ = std::size_t{4096u};
    static constexpr auto small_alignment_ = std::size_t{16u};

    /// The process-wide instance over System(), created on first use and never destroyed.
    [[nodiscard]] static auto get() noexcept -> Secure*;

    /// A null upstream means System().
    explicit Secure(std::pmr::memory_resource* upstream) noexcept;
    Secure(const Secure&) = delete;
    Secure(Secure&&) = delete;
    auto operator=(const Secure&) -> Secure& = delete;
    auto operator=(Secure&&) -> Secure& = delete;

    /// Gives every chunk back to the upstream. Every block must have been released before.
    ~Secure() final;

private:
    class Arena;

    std::unique_ptr<Arena> arena_;

    Secure(std::pmr::memory_resource* upstream, bool cached) noexcept;

    auto do_allocate(std::size_t bytes, std::size_t alignment) -> void* final;
    auto do_deallocate(void* p, std::size_t bytes, std::size_t alignment) -> void final;
    auto do_is_equal(const std::pmr::memory_resource& other) const noexcept -> bool final;
};
} // namespace kessal::util::alloc
