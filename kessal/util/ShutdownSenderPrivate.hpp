#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "kessal/core/Timer.hpp"
#include "kessal/network/zeromq/Socket.hpp"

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
    std::optional<network::zeromq::Socket> socket_;
    // Recursive: a timer without a pool runs its callback inside Wait, on the thread that holds the lock.
    std::recursive_mutex lock_;
    bool arming_{false};
    Timer timer_;
};
} // namespace kessal::util
