#pragma once

#include <cstdint>

#include "kessal/core/crypto/PaymentCode.hpp"

namespace kessal::identifier
{
class HDSeed;
} // namespace kessal::identifier

namespace kessal::protobuf
{
class Credential;
class PaymentCode;
class Signature;
} // namespace kessal::protobuf

namespace kessal::internal
{
/// What the library itself asks of a payment code beyond the public handle.
class PaymentCode
{
public:
    /// True when this code's record form is byte for byte `rhs` in protobuf encoding.
    [[nodiscard]] virtual auto operator==(const protobuf::PaymentCode& rhs) const noexcept -> bool = 0;
    /// Fills `output` with the record form; the Bitmessage flag field is never written.
    [[nodiscard]] virtual auto Serialize(protobuf::PaymentCode& output) const noexcept -> bool = 0;
    /// The channel keys of the public operations for a chain given by its BIP-44 coin type, which only
    /// version 3 channels mix into their secret.
    [[nodiscard]] virtual auto IncomingForCoin(const kessal::PaymentCode& sender, crypto::Bip32Index index,
                                               std::uint32_t coinType, const kessal::PasswordPrompt& reason,
                                               std::uint8_t version) const noexcept
        -> crypto::asymmetric::key::EllipticCurve = 0;
    [[nodiscard]] virtual auto OutgoingForCoin(const kessal::PaymentCode& recipient, crypto::Bip32Index index,
                                               std::uint32_t coinType, const kessal::PasswordPrompt& reason,
                                               std::uint8_t version) const noexcept
        -> crypto::asymmetric::key::EllipticCurve = 0;

    /// Attaches the private key derived from `seed` for nym `index`. False, after an error line and with the
    /// code unchanged, when no key can be derived or the derived key or chain code is not this code's.
    [[nodiscard]] virtual auto AddPrivateKeys(const identifier::HDSeed& seed, crypto::Bip32Index index,
                                              const kessal::PasswordPrompt& reason) noexcept -> bool = 0;
    /// Signs a master credential as its nym's source: `credential` is the credential's public form without
    /// signatures; the signature covers it with `signature` appended and is copied into `signature`.
    [[nodiscard]] virtual auto Sign(const protobuf::Credential& credential, protobuf::Signature& signature,
                                    const kessal::PasswordPrompt& reason) const noexcept -> bool = 0;
    /// Whether this code made `signature` over the public master credential `credential`, whose source must
    /// be this code.
    [[nodiscard]] virtual auto Verify(const protobuf::Credential& credential,
                                      const protobuf::Signature& signature) const noexcept -> bool = 0;

    virtual ~PaymentCode() = default;

protected:
    PaymentCode() noexcept = default;
    PaymentCode(const PaymentCode&) noexcept = default;
    PaymentCode(PaymentCode&&) = delete;
    auto operator=(const PaymentCode&) -> PaymentCode& = delete;
    auto operator=(PaymentCode&&) -> PaymentCode& = delete;
};
} // namespace kessal::internal
