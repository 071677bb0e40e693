#pragma once

#include "kessal/crypto/EcdsaProvider.hpp"

namespace kessal::crypto
{
/// The libsecp256k1 provider's interface.
class Secp256k1 : virtual public EcdsaProvider
{
public:
    using AsymmetricProvider::Init;
    /// Seeds the curve context with random bytes. The seeding happens once per process; later calls find
    /// it done and return.
    virtual auto Init() noexcept -> void = 0;

protected:
    Secp256k1() noexcept = default;
};
} // namespace kessal::crypto
