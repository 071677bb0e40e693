#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "evmrpc/common/utils/Result.hpp"

namespace redezevado::eth::crypto
{
/// A value (always true) when the text is "0x" and 40 hex digits that are all lower case, all upper case, or
/// in the mixed case of their EIP-55 checksum; otherwise the reason as text.
[[nodiscard]] auto is_address_valid(std::string_view address) -> common::utils::Result<bool, std::string>;
/// The checks after the prefix: basic shape, single case or checksum. The text carries its two-character
/// prefix.
[[nodiscard]] auto is_address(const std::string& address) -> common::utils::Result<bool, std::string>;
/// The EIP-55 test; the first letter in the wrong case is named by its position after the prefix.
[[nodiscard]] auto is_checksum_address(const std::string& address)
    -> common::utils::Result<bool, std::string>;

/// Whole-text tests of the patterns ^(0x)?[0-9a-fA-F]{40}$, ^(0x)?[0-9A-F]{40}$ and ^(0x)?[0-9a-f]{40}$.
[[nodiscard]] auto check_basic_requirements(const std::string& address) -> bool;
[[nodiscard]] auto is_all_capital_letters(const std::string& address) -> bool;
[[nodiscard]] auto is_all_small_letters(const std::string& address) -> bool;

/// The last 20 bytes of the Keccak-256 of a public key's x and y (64 bytes, no 0x04 in front).
[[nodiscard]] auto calculate_address(const std::vector<unsigned char>& public_key)
    -> common::utils::Result<std::vector<unsigned char>, std::string>;
/// The address of a compressed public key ("02" or "03" and 64 hex digits, no "0x"): 40 lower-case hex digits
/// without "0x".
[[nodiscard]] auto calculate_address(const std::string& compressed_public_key)
    -> common::utils::Result<std::string, std::string>;
} // namespace redezevado::eth::crypto
