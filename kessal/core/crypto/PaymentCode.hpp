#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kessal/base/ByteArray.hpp"
#include "kessal/blockchain/Types.hpp"
#include "kessal/crypto/Bip32.hpp"
#include "kessal/util/alloc/Aware.hpp"
#include "kessal/util/alloc/Strategy.hpp"

namespace kessal
{
class PasswordPrompt;
class Writer;
} // namespace kessal

namespace kessal::base
{
class Data;
} // namespace kessal::base

namespace kessal::crypto::asymmetric
{
class Key;
} // namespace kessal::crypto::asymmetric

namespace kessal::crypto::asymmetric::key
{
class EllipticCurve;
class Secp256k1;
} // namespace kessal::crypto::asymmetric::key

namespace kessal::identifier
{
class Nym;
} // namespace kessal::identifier

namespace kessal::internal
{
class PaymentCode;
} // namespace kessal::internal

namespace kessal
{
/// A BIP-47 payment code of version 1, 2 or 3: a reusable public identity (a secp256k1 public key and a chain
/// code) from which two parties derive a private channel of one-time keys, and the blinding by which a
/// sender announces its own code to a recipient. A value: immutable once made (but for attaching a private
/// key), readable from any thread. A default-made code is blank: version 0, not valid, every operation fails.
class PaymentCode
{
public:
    class Imp;

    using Elements = std::pmr::vector<base::ByteArray>;

    /// The HD key made of the code's key and chain code; it holds the private key when one is attached.
    operator const crypto::asymmetric::Key&() const noexcept;

    /// The Base58Check text; empty, after an error line, when it cannot be made.
    [[nodiscard]] auto asBase58() const noexcept -> std::string;
    /// Writes this code's 80-byte form masked for `recipient` (below version 3) with the outpoint the
    /// notification spends; `blind` must hold its private key.
    [[nodiscard]] auto Blind(const PaymentCode& recipient,
                             const crypto::asymmetric::key::EllipticCurve& blind, std::string_view outpoint,
                             Writer&& destination, const PasswordPrompt& reason) const noexcept -> bool;
    /// Writes this code masked for `recipient` of version 3 or more: the 80-byte form for a code of version
    /// 1 or 2, the 33-byte form otherwise.
    [[nodiscard]] auto BlindV3(const PaymentCode& recipient,
                               const crypto::asymmetric::key::EllipticCurve& blind, Writer&& destination,
                               const PasswordPrompt& reason) const noexcept -> bool;
    /// The sender's code from the three elements of a notification meant for this code; blank on failure.
    [[nodiscard]] auto DecodeNotificationElements(std::uint8_t version, const Elements& elements,
                                                  const PasswordPrompt& reason,
                                                  util::alloc::Default alloc = {}) const noexcept
        -> PaymentCode;
    /// The elements A, F and G that announce this code to `recipient`; empty on failure.
    [[nodiscard]] auto GenerateNotificationElements(const PaymentCode& recipient,
                                                    const crypto::asymmetric::key::EllipticCurve& blind,
                                                    const PasswordPrompt& reason,
                                                    util::alloc::Strategy alloc = {}) const noexcept
        -> Elements;
    [[nodiscard]] auto ID() const noexcept -> const identifier::Nym&;
    /// The private key that receives payment number `index` from `sender`; blank on failure.
    [[nodiscard]] auto Incoming(const PaymentCode& sender, crypto::Bip32Index index, blockchain::Type chain,
                                const PasswordPrompt& reason, std::uint8_t version = 0) const noexcept
        -> crypto::asymmetric::key::EllipticCurve;
    [[nodiscard]] auto Internal() const noexcept -> const internal::PaymentCode&;
    [[nodiscard]] auto Key() const noexcept -> const crypto::asymmetric::key::Secp256k1&;
    /// Writes the locator by which this code recognises notifications from a sender of `version` (0: this
    /// code's own).
    [[nodiscard]] auto Locator(Writer&& destination, std::uint8_t version = 0) const noexcept -> bool;
    /// The public key that pays `recipient`'s payment number `index`; blank on failure.
    [[nodiscard]] auto Outgoing(const PaymentCode& recipient, crypto::Bip32Index index,
                                blockchain::Type chain, const PasswordPrompt& reason,
                                std::uint8_t version = 0) const noexcept
        -> crypto::asymmetric::key::EllipticCurve;
    /// The record form in protobuf binary encoding.
    [[nodiscard]] auto Serialize(Writer&& destination) const noexcept -> bool;
    /// An ECDSA signature over SHA-256 of `preimage` by the code's private key.
    [[nodiscard]] auto Sign(const base::Data& preimage, base::Data& output,
                            const PasswordPrompt& reason) const noexcept -> bool;
    /// The sender's code from its masked 80-byte form (version 1 notification); blank on failure.
    [[nodiscard]] auto Unblind(std::string_view blinded,
                               const crypto::asymmetric::key::EllipticCurve& publicKey,
                               std::string_view outpoint, const PasswordPrompt& reason) const noexcept
        -> PaymentCode;
    /// The sender's code of `version` from its masked form (version 3 notification); blank on failure.
    [[nodiscard]] auto UnblindV3(std::uint8_t version, std::string_view blinded,
                                 const crypto::asymmetric::key::EllipticCurve& publicKey,
                                 const PasswordPrompt& reason) const noexcept -> PaymentCode;
    [[nodiscard]] auto Valid() const noexcept -> bool;
    [[nodiscard]] auto Version() const noexcept -> std::uint8_t;

    [[nodiscard]] auto Internal() noexcept -> internal::PaymentCode&;
    auto swap(PaymentCode& rhs) noexcept -> void;

    /// Takes ownership; a null pointer is a broken invariant.
    PaymentCode(Imp* imp) noexcept;
    PaymentCode() noexcept;
    PaymentCode(const PaymentCode& rhs) noexcept;
    /// The source is left blank.
    PaymentCode(PaymentCode&& rhs) noexcept;
    auto operator=(const PaymentCode& rhs) noexcept -> PaymentCode&;
    auto operator=(PaymentCode&& rhs) noexcept -> PaymentCode&;

    ~PaymentCode();

private:
    Imp* imp_;
};

/// Equal when the identifiers are: the version and the Bitmessage fields take no part.
[[nodiscard]] auto operator==(const PaymentCode& lhs, const PaymentCode& rhs) noexcept -> bool;
[[nodiscard]] auto operator<=>(const PaymentCode& lhs, const PaymentCode& rhs) noexcept
    -> std::strong_ordering;
auto swap(PaymentCode& lhs, PaymentCode& rhs) noexcept -> void;
} // namespace kessal
