#pragma once

#include <memory>
#include <string_view>

namespace kessal::network::zeromq
{
class ListenCallback;
} // namespace kessal::network::zeromq

namespace kessal::network::zeromq::internal
{
class Context;
} // namespace kessal::network::zeromq::internal

namespace kessal::network::zeromq::socket
{
class Dealer;
class Publish;
class Pull;
class Push;
class Request;
class Subscribe;
} // namespace kessal::network::zeromq::socket

// The legacy socket kinds. `connect` true makes a socket that connects on Start, false one that binds. A
// listen callback must outlive the socket that calls it.
namespace kessal::factory
{
/// Its thread is called "<name> dealer".
[[nodiscard]] auto DealerSocket(const network::zeromq::internal::Context& context, bool connect,
                                network::zeromq::ListenCallback& callback,
                                std::string_view name) noexcept(false)
    -> std::unique_ptr<network::zeromq::socket::Dealer>;
/// Binds.
[[nodiscard]] auto PublishSocket(const network::zeromq::internal::Context& context) noexcept(false)
    -> std::unique_ptr<network::zeromq::socket::Publish>;
/// Without a callback: no thread, nothing is read.
[[nodiscard]] auto PullSocket(const network::zeromq::internal::Context& context, bool connect,
                              std::string_view name) noexcept(false)
    -> std::unique_ptr<network::zeromq::socket::Pull>;
[[nodiscard]] auto PullSocket(const network::zeromq::internal::Context& context, bool connect,
                              network::zeromq::ListenCallback& callback,
                              std::string_view name) noexcept(false)
    -> std::unique_ptr<network::zeromq::socket::Pull>;
[[nodiscard]] auto PushSocket(const network::zeromq::internal::Context& context, bool connect) noexcept(false)
    -> std::unique_ptr<network::zeromq::socket::Push>;
/// Connects.
[[nodiscard]] auto RequestSocket(const network::zeromq::internal::Context& context) noexcept(false)
    -> std::unique_ptr<network::zeromq::socket::Request>;
/// Connects and takes every message; its thread is called "<name> subscribe", or "Subscribe" without a name.
[[nodiscard]] auto SubscribeSocket(const network::zeromq::internal::Context& context,
                                   network::zeromq::ListenCallback& callback,
                                   std::string_view name) noexcept(false)
    -> std::unique_ptr<network::zeromq::socket::Subscribe>;
} // namespace kessal::factory
