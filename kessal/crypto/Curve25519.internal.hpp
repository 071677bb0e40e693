#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace kessal
{
class Writer;
}  // namespace kessal

// Ed25519 seed expansion and the conversion of an Ed25519 pair to Curve25519, as the libsodium provider and the
// shared provider base use them. Each failure is logged at the error level and returns false.
namespace kessal::crypto::internal
{
/// The Ed25519 pair of a 32-byte seed: the 64-byte secret key into `privateKey`, the public key into
/// `publicKey`. A seed of another length is first replaced by its 32-byte BLAKE2b hash; an empty seed fails
/// with "Invalid provided seed".
[[nodiscard]] auto expand_seed(std::string_view seed, Writer&& privateKey, std::array<std::byte, 32>& publicKey)
    noexcept -> bool;
/// The Curve25519 pair of a 64-byte Ed25519 secret key and its 32-byte public key.
[[nodiscard]] auto to_curve_keypair(
    std::string_view edPrivate,
    std::string_view edPublic,
    Writer&& privateKey,
    Writer&& publicKey) noexcept -> bool;
}  // namespace kessal::crypto::internal
