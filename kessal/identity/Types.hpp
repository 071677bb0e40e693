#pragma once

#include <cstdint>

namespace kessal::identity
{
/// The kind of entity a nym stands for. Stored and sent as its number; 0 names no kind.
enum class Type : std::uint32_t
{
    invalid = 0,
    individual = 1,
    organization = 2,
    business = 3,
    government = 4,
    server = 5,
    bot = 6,
};
} // namespace kessal::identity
