#pragma once

#include <cstdint>

namespace kessal::network
{
/// Whether peers of one address family (IPv4 or IPv6) are used.
enum class ConnectionMode : std::int8_t
{
    disabled = -1,
    automatic = 0, // used when the host has a public address of that family
    enabled = 1,
};
} // namespace kessal::network
