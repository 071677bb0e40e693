#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "kessal/core/Timer.hpp"
#include "kessal/network/zeromq/Socket.hpp"
#include "kessal/util/Mutex.hpp"

namespace kessal::api
{
class Network;
} // namespace kessal::api

namespace kessal::util
{
/// The state a shutdown sender shares with its timer's callback, which holds it only weakly.
class ShutdownSenderPrivate final : public std::enable_shared_from_this<ShutdownSenderPrivate>
{
public:
    auto Activate() noexcept -> void;
    [[nodiscard]] auto Activated() const noexcept -> bool { return activated_.load(); }
    /// Activates once when that never happened, then ends the repetition and closes the socket.
    auto Close() noexcept -> void;

    ShutdownSenderPrivate(const api::Network& network, std::string_view endpoint,
                          std::string_view description) noexcept;
    ShutdownSenderPrivate(const ShutdownSenderPrivate&) = delete;
    ShutdownSenderPrivate(ShutdownSenderPrivate&&) = delete;
    auto operator=(const ShutdownSenderPrivate&) -> ShutdownSenderPrivate& = delete;
    auto operator=(ShutdownSenderPrivate&&) -> ShutdownSenderPrivate& = delete;
    ~ShutdownSenderPrivate() = default;

private:
    const std::string description_;
    std::atomic<bool> activated_;
    // Recursive: a timer without a pool runs its callback inside Wait, on the thread that holds the lock.
    RecursiveMutex lock_;
    std::optional<network::zeromq::Socket> socket_ KESSAL_GUARDED_BY(lock_);
    bool arming_ KESSAL_GUARDED_BY(lock_){false};
    Timer timer_ KESSAL_GUARDED_BY(lock_);
};
} // namespace kessal::util
