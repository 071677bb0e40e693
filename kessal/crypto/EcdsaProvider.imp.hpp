#pragma once

#include "kessal/crypto/EcdsaProvider.hpp"

namespace kessal::api
{
class Crypto;
} // namespace kessal::api

namespace kessal::crypto::implementation
{
/// The base of the elliptic-curve providers: it keeps the crypto facade they were built for (not owned).
/// Makes no DER signatures.
class EcdsaProvider : virtual public crypto::EcdsaProvider
{
public:
    ~EcdsaProvider() override = default;

protected:
    const api::Crypto& crypto_;

    EcdsaProvider(const api::Crypto& crypto) noexcept;
};
} // namespace kessal::crypto::implementation
