#pragma once

#include <cstdint>

namespace redezevado::common::datatypes
{
enum class NetworkType : std::uint32_t
{
    incorrect = 0,
    mainnet = 1,
    testnet = 2,
};
} // namespace redezevado::common::datatypes
