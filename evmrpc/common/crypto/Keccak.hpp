#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace redezevado::common::crypto
{
/// Keccak-256 as Ethereum uses it (the original Keccak padding, not SHA3-256): 32 bytes.
[[nodiscard]] auto calculate_keccak256_hash(const std::vector<unsigned char>& data)
    -> std::vector<unsigned char>;
/// The same over raw bytes, for callers that hold no vector.
[[nodiscard]] auto calculate_keccak256_hash(const unsigned char* data, std::size_t size)
    -> std::vector<unsigned char>;

namespace eliptic_curve
{
/// The first `count` characters when the text is longer than that, else "O_o", which matches no prefix.
[[nodiscard]] auto get_prefix(std::string_view text, std::size_t count) -> std::string_view;
} // namespace eliptic_curve
} // namespace redezevado::common::crypto
