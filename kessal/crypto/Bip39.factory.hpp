#pragma once

#include <memory>

#include "kessal/crypto/Bip39.hpp"

namespace kessal::api
{
class Crypto;
} // namespace kessal::api

namespace kessal::factory
{
/// The BIP-39 object of `crypto`, which must outlive it.
[[nodiscard]] auto Bip39(const api::Crypto& crypto) noexcept -> std::unique_ptr<crypto::Bip39>;
} // namespace kessal::factory
