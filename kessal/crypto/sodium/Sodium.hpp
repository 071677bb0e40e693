#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kessal
{
class Writer;
} // namespace kessal

// Thin wrappers over libsodium for seed expansion, SipHash and the conversion of Ed25519 keys to Curve25519.
// Every failure is logged at error level and returns false; nothing throws. Any thread.
namespace kessal::crypto::sodium
{
using SiphashKey = std::array<unsigned char, 16>;

/// The Ed25519 pair of a seed: 64 bytes of secret key into `privateKey`, 32 bytes of public key into
/// `publicKey`. A 32-byte seed is used as it is; any other seed is first hashed to 32 bytes with BLAKE2b.
/// An empty seed fails with "Invalid provided seed".
[[nodiscard]] auto ExpandSeed(std::string_view seed, Writer&& privateKey, Writer&& publicKey) noexcept
    -> bool;
/// A SipHash key: the first 16 bytes of `key` at most, padded with zeros.
[[nodiscard]] auto MakeSiphashKey(std::string_view key) noexcept -> SiphashKey;
/// SipHash-2-4 of `data` under `key`, read in the machine's byte order.
[[nodiscard]] auto Siphash(const SiphashKey& key, std::string_view data) noexcept -> std::uint64_t;
/// The X25519 pair (32 bytes each) of a 64-byte Ed25519 secret key and its 32-byte public key.
[[nodiscard]] auto ToCurveKeypair(std::string_view edPrivate, std::string_view edPublic,
                                  Writer&& curvePrivate, Writer&& curvePublic) noexcept -> bool;
} // namespace kessal::crypto::sodium
