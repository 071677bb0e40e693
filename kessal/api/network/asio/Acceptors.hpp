#pragma once

#include <functional>
#include <memory>

#include "kessal/util/alloc/Aware.hpp"

namespace boost::asio
{
class io_context;
} // namespace boost::asio

namespace kessal::network::asio
{
class Endpoint;
class SocketPrivate;
} // namespace kessal::network::asio

namespace kessal::api::network::asio
{
class AcceptorsPrivate;

/// The library's listening TCP sockets, one per endpoint, keyed by the endpoint's text. Each accepted
/// connection is handed to the callback its listener was started with, on a thread of the io_context.
class Acceptors
{
public:
    using Callback = std::function<void(std::shared_ptr<kessal::network::asio::SocketPrivate>&&)>;

    /// Opens, binds and starts listening on `endpoint`, which must outlive the listener. False, with an error
    /// line, when the endpoint already has a listener (also a closed one), the callback is empty, or the
    /// socket cannot be opened, bound or put to listen.
    auto Start(const kessal::network::asio::Endpoint& endpoint, Callback cb) noexcept -> bool;
    /// Stops the listener of `endpoint`; false when there is none.
    auto Close(const kessal::network::asio::Endpoint& endpoint) noexcept -> bool;
    /// Stops every listener and forgets them all.
    auto Stop() noexcept -> void;

    /// The listeners and their table live in `alloc`.
    explicit Acceptors(boost::asio::io_context& context, util::alloc::Default alloc = {});
    Acceptors(const Acceptors&) = delete;
    Acceptors(Acceptors&&) = delete;
    auto operator=(const Acceptors&) -> Acceptors& = delete;
    auto operator=(Acceptors&&) -> Acceptors& = delete;

    ~Acceptors();

private:
    std::unique_ptr<AcceptorsPrivate> imp_;
};
} // namespace kessal::api::network::asio
