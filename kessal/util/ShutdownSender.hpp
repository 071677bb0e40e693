#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace kessal::api
{
class Network;
} // namespace kessal::api

namespace kessal::util
{
class ShutdownSenderPrivate;

/// Publishes a shutdown notice [empty delimiter, work type 0, "shutdown"] on its endpoint: once when
/// activated and then once a second until it is destroyed. A sender destroyed without ever being activated
/// still publishes the notice once. Any thread.
class ShutdownSender
{
public:
    /// Publishes now and starts the repetition.
    auto Activate() noexcept -> void;
    /// True once the shutdown has begun.
    [[nodiscard]] auto Activated() const noexcept -> bool;
    [[nodiscard]] auto Endpoint() const noexcept -> std::string_view { return endpoint_; }

    /// Binds a publish socket of the network's ZeroMQ context to `endpoint`; the process ends when it cannot.
    ShutdownSender(const api::Network& network, std::string_view endpoint,
                   std::string_view description) noexcept;
    ShutdownSender(const ShutdownSender&) = delete;
    ShutdownSender(ShutdownSender&&) = delete;
    auto operator=(const ShutdownSender&) -> ShutdownSender& = delete;
    auto operator=(ShutdownSender&&) -> ShutdownSender& = delete;

    /// Stops the repetition and closes the socket; notices already queued go out for up to a second more.
    ~ShutdownSender();

private:
    const std::string endpoint_;
    std::shared_ptr<ShutdownSenderPrivate> imp_;
};
} // namespace kessal::util
