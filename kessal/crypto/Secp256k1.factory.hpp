#pragma once

#include <memory>

namespace kessal::api
{
class Crypto;
} // namespace kessal::api

namespace kessal::api::crypto
{
class Util;
} // namespace kessal::api::crypto

namespace kessal::crypto
{
class Secp256k1;
} // namespace kessal::crypto

namespace kessal::factory
{
/// A new secp256k1 provider whose context is created at once; never empty. `util` gives its random bytes.
/// Both arguments must outlive it.
[[nodiscard]] auto Secp256k1(const api::Crypto& crypto, const api::crypto::Util& util) noexcept
    -> std::unique_ptr<crypto::Secp256k1>;
} // namespace kessal::factory
