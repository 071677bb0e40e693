#pragma once

#include "kessal/network/zeromq/Types.hpp"
#include "kessal/network/zeromq/socket/SocketObsolete.hpp"

namespace kessal::network::zeromq::socket::internal
{
class SocketObsolete : virtual public socket::SocketObsolete
{
public:
    /// The process-wide socket id taken at construction.
    [[nodiscard]] virtual auto ID() const noexcept -> socket::ID = 0;
};
} // namespace kessal::network::zeromq::socket::internal
