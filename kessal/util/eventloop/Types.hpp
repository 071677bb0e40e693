#pragma once

#include <cstdint>

namespace kessal::util::eventloop
{
/// Names one socket of an event loop or actor: the four fixed ones below, then the requested sockets.
using SocketIndex = std::uint64_t;
/// Names one timer of an event loop, from 0.
using TimerIndex = std::uint64_t;

inline constexpr auto subscribe_socket_index_ = SocketIndex{0};
inline constexpr auto pull_socket_index_ = SocketIndex{1};
inline constexpr auto dealer_socket_index_ = SocketIndex{2};
inline constexpr auto loopback_index_ = SocketIndex{3};
/// The first socket a service asked for.
inline constexpr auto first_requested_index_ = SocketIndex{4};
} // namespace kessal::util::eventloop
