#pragma once

#include <cstdint>

namespace kessal::network::asio
{
/// The one protocol version a TLS client context speaks.
enum class TLS : std::uint8_t
{
    tls1_2 = 0,
    tls1_3 = 1,
};
} // namespace kessal::network::asio
