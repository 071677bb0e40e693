#pragma once

#include <string_view>

#include "kessal/crypto/Bip32.hpp"
#include "kessal/crypto/asymmetric/key/EllipticCurve.internal.hpp"

namespace kessal::api::crypto
{
class Hash;
} // namespace kessal::api::crypto

namespace kessal::crypto::asymmetric::internal::key
{
/// What the library asks of an HD key; it adds nothing to the operations of its base.
class HD : virtual public EllipticCurve
{
public:
    /// One object of this interface itself, shared by the whole process.
    [[nodiscard]] static auto Blank() noexcept -> HD&
    {
        static HD blank{};

        return blank;
    }
    /// The BIP-32 fingerprint of a 33-byte compressed public key: the first four bytes of its Hash160, read
    /// big-endian. 0, with an error line, for a key of another size or when hashing fails.
    [[nodiscard]] static auto CalculateFingerprint(const api::crypto::Hash& hash,
                                                   std::string_view publicKey) noexcept -> Bip32Fingerprint;

    ~HD() override = default;

protected:
    HD() noexcept = default;
    HD(const HD&) noexcept = default;
    HD(HD&&) noexcept = default;
    auto operator=(const HD&) noexcept -> HD& = default;
    auto operator=(HD&&) noexcept -> HD& = default;
};
} // namespace kessal::crypto::asymmetric::internal::key
