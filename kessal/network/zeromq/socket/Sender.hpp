#pragma once

#include "kessal/network/zeromq/socket/SocketObsolete.hpp"

namespace kessal::network::zeromq
{
class Message;
} // namespace kessal::network::zeromq

namespace kessal::network::zeromq::socket
{
class Sender : virtual public SocketObsolete
{
public:
    /// False when the socket is closing or libzmq refused the message.
    virtual auto Send(Message&& message) const noexcept -> bool = 0;
};
} // namespace kessal::network::zeromq::socket
