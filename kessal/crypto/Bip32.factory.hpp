#pragma once

#include "kessal/crypto/Bip32.hpp"

namespace kessal::api
{
class Crypto;
}  // namespace kessal::api

namespace kessal::factory
{
/// The BIP-32 object of `crypto`, which must outlive it.
[[nodiscard]] auto Bip32(const api::Crypto& crypto) noexcept -> crypto::Bip32;
}  // namespace kessal::factory
