#pragma once

#include <cstddef>
#include <memory_resource>

namespace kessal::util::alloc
{
/// A resource whose blocks are locked in RAM (never swapped) and wiped when released. A block that cannot be
/// locked is still handed out; one verbose line warns of it per run of consecutive failures. Any thread.
class Secure final : public std::pmr::memory_resource
{
public:
    /// The process-wide instance over System(), created on first use and destroyed at process exit.
    [[nodiscard]] static auto get() noexcept -> Secure*;

    /// A null upstream means System().
    explicit Secure(std::pmr::memory_resource* upstream) noexcept;
    Secure(const Secure&) = delete;
    Secure(Secure&&) = delete;
    auto operator=(const Secure&) -> Secure& = delete;
    auto operator=(Secure&&) -> Secure& = delete;

    ~Secure() final = default;

private:
    std::pmr::memory_resource* upstream_;

    auto do_allocate(std::size_t bytes, std::size_t alignment) -> void* final;
    auto do_deallocate(void* p, std::size_t bytes, std::size_t alignment) -> void final;
    auto do_is_equal(const std::pmr::memory_resource& other) const noexcept -> bool final;
};
} // namespace kessal::util::alloc
