#pragma once

#include <memory>

namespace kessal::api::network
{
class Asio;
class ZeroMQ;
} // namespace kessal::api::network

namespace kessal::api::session
{
class Basic;
namespace internal
{
class Network;
} // namespace internal
} // namespace kessal::api::session

namespace kessal::api::internal
{
/// The library's shared network services. Its own bodies form the null network: the blank asio services,
/// the null ZeroMQ facade, and lifecycle calls that do nothing.
class Network
{
public:
    [[nodiscard]] virtual auto Asio() const noexcept -> const api::network::Asio&;
    /// The network of a session answers itself; any other network answers the null session network.
    [[nodiscard]] virtual auto Session() const noexcept -> const api::session::internal::Network&;
    /// The ZeroMQ context and its ZAP handler.
    [[nodiscard]] virtual auto ZeroMQ() const noexcept -> const api::network::ZeroMQ&;

    /// The asio services start serving for `context`.
    virtual auto Init(std::shared_ptr<const api::session::Basic> context) noexcept -> void;
    [[nodiscard]] virtual auto Session() noexcept -> api::session::internal::Network&;
    /// The ZeroMQ services start: log lines travel over ZeroMQ and the ZAP handler answers.
    virtual auto Start() noexcept -> void;
    /// The asio services shut down, then the ZeroMQ services.
    virtual auto Shutdown() noexcept -> void;
    /// The ZeroMQ services end their ZAP handler and their context.
    virtual auto Stop() noexcept -> void;

    Network() = default;
    Network(const Network&) = delete;
    Network(Network&&) = delete;
    auto operator=(const Network&) -> Network& = delete;
    auto operator=(Network&&) -> Network& = delete;

    virtual ~Network() = default;
};
} // namespace kessal::api::internal
