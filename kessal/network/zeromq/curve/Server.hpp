#pragma once

#include <string_view>

#include "kessal/network/zeromq/socket/SocketObsolete.hpp"

namespace kessal::base
{
class Secret;
} // namespace kessal::base

namespace kessal::network::zeromq::curve
{
/// The CurveZMQ server half of a legacy socket: its secret key and the ZAP domain that authenticates the
/// peers connecting to it. Nothing is set when a key is refused.
class Server : virtual public socket::SocketObsolete
{
public:
    /// The domain the ZAP handler sees for this socket's handshakes.
    virtual auto SetDomain(std::string_view domain) const noexcept -> bool = 0;
    /// A 32-byte secret key; switches the socket to the server role.
    virtual auto SetPrivateKey(const base::Secret& key) const noexcept -> bool = 0;
    /// The secret key as exactly 40 Z85 characters, optionally followed by a terminating NUL.
    virtual auto SetPrivateKey(std::string_view z85) const noexcept -> bool = 0;
};
} // namespace kessal::network::zeromq::curve
