#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "evmrpc/common/datatypes/Int128.hpp"

namespace redezevado::eth::transaction
{
/// The bytes of a hex text ("0x" optional, either case). Throws a std::exception for an odd number of digits
/// or a character that is not a hex digit.
[[nodiscard]] auto hex_to_bytes(const std::string& text) -> std::vector<unsigned char>;

/// The minimal big-endian bytes of a number; zero gives the single byte 0x00.
[[nodiscard]] auto number_to_bytes(std::uint32_t number) -> std::vector<unsigned char>;
[[nodiscard]] auto number_to_bytes(std::uint64_t number) -> std::vector<unsigned char>;
[[nodiscard]] auto number_to_bytes(std::int64_t number) -> std::vector<unsigned char>;
[[nodiscard]] auto number_to_bytes(const common::datatypes::int128_t& number) -> std::vector<unsigned char>;
} // namespace redezevado::eth::transaction
