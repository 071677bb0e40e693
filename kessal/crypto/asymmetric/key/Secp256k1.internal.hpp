#pragma once

#include "kessal/crypto/asymmetric/key/HD.internal.hpp"

namespace kessal::crypto::asymmetric::internal::key
{
/// What the library asks of a secp256k1 key; it adds nothing to the operations of its base.
class Secp256k1 : virtual public HD
{
public:
    /// One object of this interface itself, shared by the whole process.
    [[nodiscard]] static auto Blank() noexcept -> Secp256k1&
    {
        static Secp256k1 blank{};

        return blank;
    }

    ~Secp256k1() override = default;

protected:
    Secp256k1() noexcept = default;
    Secp256k1(const Secp256k1&) noexcept = default;
    Secp256k1(Secp256k1&&) noexcept = default;
    auto operator=(const Secp256k1&) noexcept -> Secp256k1& = default;
    auto operator=(Secp256k1&&) noexcept -> Secp256k1& = default;
};
} // namespace kessal::crypto::asymmetric::internal::key
