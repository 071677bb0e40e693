#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace redezevado::common::crypto
{
enum class HashType : std::uint32_t
{
    SHA256 = 0,
    SHA512 = 1,
    BLAKE2B = 2,
    BLAKE2B_KEYED = 3,
    BLAKE2B_GENERIC = 4,
    KECCAK256 = 5,
};

/// The digest of `input` as hex text, and whether it was computed. SHA-256 and SHA-512 ignore `length` and
/// `key`; the BLAKE2b kinds give `length` bytes, keyed when `key` is not empty; Keccak-256 gives upper-case
/// hex. An unknown type gives false, an empty text and a warning on the default logger.
[[nodiscard]] auto digest(HashType type, const std::string& input, unsigned long length, std::string_view key)
    -> std::pair<bool, std::string>;
} // namespace redezevado::common::crypto
