#pragma once

#include <cstdint>

namespace kessal::blockchain
{
/// The form asked of a header or a filter when it writes itself; any other value writes nothing.
enum class Serialization : std::uint8_t
{
    native = 1,
    protobuf = 2,
    network = 3,
};
} // namespace kessal::blockchain
