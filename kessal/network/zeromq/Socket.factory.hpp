#pragma once

#include <memory>

#include "kessal/network/zeromq/Socket.hpp"

namespace kessal::factory
{
/// A socket of `type` on the libzmq context; throws std::runtime_error when it cannot be set up.
[[nodiscard]] auto ZMQSocket(void* context, network::zeromq::socket::Type type) noexcept(false)
    -> network::zeromq::Socket;
} // namespace kessal::factory
