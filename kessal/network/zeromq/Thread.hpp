#pragma once

#include <memory_resource>
#include <thread>

namespace kessal::network::zeromq
{
/// The face of a poll thread that the context hands out. The plain thread answers the system memory resource
/// and the empty thread id. Any thread.
class Thread
{
public:
    /// One process-wide plain thread.
    [[nodiscard]] static auto Blank() noexcept -> Thread&;

    [[nodiscard]] virtual auto Alloc() const noexcept -> std::pmr::memory_resource*;
    /// Waits until the thread has started.
    [[nodiscard]] virtual auto ID() const noexcept -> std::thread::id;

    Thread() = default;
    Thread(const Thread&) = delete;
    Thread(Thread&&) = delete;
    auto operator=(const Thread&) -> Thread& = delete;
    auto operator=(Thread&&) -> Thread& = delete;

    virtual ~Thread() = default;
};
} // namespace kessal::network::zeromq
