#pragma once

#include <memory>

#include "kessal/network/zeromq/curve/Server.hpp"
#include "kessal/network/zeromq/socket/Sender.hpp"

namespace kessal::network::zeromq::socket
{
/// A publisher that binds; Send runs on the calling thread under the socket lock.
class Publish : virtual public curve::Server, virtual public Sender
{
public:
    [[nodiscard]] virtual auto clone() const noexcept(false) -> std::unique_ptr<Publish> = 0;
};
} // namespace kessal::network::zeromq::socket
