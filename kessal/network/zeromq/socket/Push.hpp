#pragma once

#include <memory>

#include "kessal/network/zeromq/curve/Client.hpp"
#include "kessal/network/zeromq/socket/Sender.hpp"

namespace kessal::network::zeromq::socket
{
/// A push socket; Send runs on the calling thread under the socket lock.
class Push : virtual public curve::Client, virtual public Sender
{
public:
    [[nodiscard]] virtual auto clone() const noexcept(false) -> std::unique_ptr<Push> = 0;
};
} // namespace kessal::network::zeromq::socket
