#pragma once

#include <span>
#include <string_view>

#include "kessal/crypto/Types.hpp"

// The Botan algorithm names of the hash types the Botan provider serves, and the lists of those types.
// Constant tables: no allocation, no failure, any thread.
namespace kessal::crypto::library::botan
{
/// Sha256, Sha512, Blake2b160, Blake2b256, Blake2b512, Sha1, Keccak256.
[[nodiscard]] auto supported_hash() noexcept -> std::span<const HashType>;
/// Sha256, Sha512.
[[nodiscard]] auto supported_hmac() noexcept -> std::span<const HashType>;
/// Blake2b160, Blake2b256, Blake2b512, SipHash24.
[[nodiscard]] auto supported_keyed() noexcept -> std::span<const HashType>;
/// The hash function's name, or an empty text.
[[nodiscard]] auto translate_hash(HashType type) noexcept -> std::string_view;
/// The HMAC's name, or an empty text.
[[nodiscard]] auto translate_hmac(HashType type) noexcept -> std::string_view;
/// The keyed hash's name, or an empty text.
[[nodiscard]] auto translate_mac(HashType type) noexcept -> std::string_view;
} // namespace kessal::crypto::library::botan
