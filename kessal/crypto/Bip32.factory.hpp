#pragma once

#include "kessal/crypto/Bip32.hpp"
// The facade that builds the object also hands it the library factory through its internal side.
#include "kessal/crypto/Bip32.internal.hpp"

namespace kessal::api
{
class Crypto;
} // namespace kessal::api

namespace kessal::factory
{
/// The BIP-32 object of `crypto`, which must outlive it.
[[nodiscard]] auto Bip32(const api::Crypto& crypto) noexcept -> crypto::Bip32;
} // namespace kessal::factory
