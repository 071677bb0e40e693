#pragma once

#include <cstddef>
#include <cstdint>
#include <source_location>
#include <string>
#include <string_view>

#include "kessal/base/ByteArray.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/core/crypto/PaymentCode.hpp"
#include "kessal/core/crypto/PaymentCode.internal.hpp"
#include "kessal/crypto/asymmetric/key/Secp256k1.hpp"
#include "kessal/identifier/Nym.hpp"

namespace kessal::api
{
class Session;
} // namespace kessal::api

namespace kessal
{
/// The payment-code interface and, as it stands, the blank code: every operation fails or answers empty.
class PaymentCode::Imp : public internal::PaymentCode
{
public:
    [[nodiscard]] auto operator==(const protobuf::PaymentCode& rhs) const noexcept -> bool override;
    [[nodiscard]] auto AddPrivateKeys(const identifier::HDSeed& seed, crypto::Bip32Index index,
                                      const PasswordPrompt& reason) noexcept -> bool override;
    [[nodiscard]] auto Sign(const protobuf::Credential& credential, protobuf::Signature& signature,
                            const PasswordPrompt& reason) const noexcept -> bool override;
    [[nodiscard]] auto Verify(const protobuf::Credential& credential,
                              const protobuf::Signature& signature) const noexcept -> bool override;
    [[nodiscard]] auto Serialize(protobuf::PaymentCode& output) const noexcept -> bool override;
    [[nodiscard]] auto IncomingForCoin(const kessal::PaymentCode& sender, crypto::Bip32Index index,
                                       std::uint32_t coinType, const PasswordPrompt& reason,
                                       std::uint8_t version) const noexcept
        -> crypto::asymmetric::key::EllipticCurve override;
    [[nodiscard]] auto OutgoingForCoin(const kessal::PaymentCode& recipient, crypto::Bip32Index index,
                                       std::uint32_t coinType, const PasswordPrompt& reason,
                                       std::uint8_t version) const noexcept
        -> crypto::asymmetric::key::EllipticCurve override;

    ~Imp() override = default;

    [[nodiscard]] virtual operator const crypto::asymmetric::Key&() const noexcept;
    [[nodiscard]] virtual auto asBase58() const noexcept -> std::string;
    [[nodiscard]] virtual auto Blind(const kessal::PaymentCode& recipient,
                                     const crypto::asymmetric::key::EllipticCurve& blind,
                                     std::string_view outpoint, Writer&& destination,
                                     const PasswordPrompt& reason) const noexcept -> bool;
    [[nodiscard]] virtual auto BlindV3(const kessal::PaymentCode& recipient,
                                       const crypto::asymmetric::key::EllipticCurve& blind,
                                       Writer&& destination, const PasswordPrompt& reason) const noexcept
        -> bool;
    [[nodiscard]] virtual auto clone() const noexcept -> Imp*;
    [[nodiscard]] virtual auto DecodeNotificationElements(std::uint8_t version, const Elements& elements,
                                                          const PasswordPrompt& reason,
                                                          util::alloc::Default alloc) const noexcept
        -> kessal::PaymentCode;
    [[nodiscard]] virtual auto GenerateNotificationElements(
        const kessal::PaymentCode& recipient, const crypto::asymmetric::key::EllipticCurve& blind,
        const PasswordPrompt& reason, util::alloc::Strategy alloc) const noexcept -> Elements;
    [[nodiscard]] virtual auto ID() const noexcept -> const identifier::Nym&;
    [[nodiscard]] virtual auto Incoming(const kessal::PaymentCode& sender, crypto::Bip32Index index,
                                        blockchain::Type chain, const PasswordPrompt& reason,
                                        std::uint8_t version) const noexcept
        -> crypto::asymmetric::key::EllipticCurve;
    [[nodiscard]] virtual auto Key() const noexcept -> const crypto::asymmetric::key::Secp256k1&;
    [[nodiscard]] virtual auto Locator(Writer&& destination, std::uint8_t version) const noexcept -> bool;
    [[nodiscard]] virtual auto Outgoing(const kessal::PaymentCode& recipient, crypto::Bip32Index index,
                                        blockchain::Type chain, const PasswordPrompt& reason,
                                        std::uint8_t version) const noexcept
        -> crypto::asymmetric::key::EllipticCurve;
    [[nodiscard]] virtual auto Serialize(Writer&& destination) const noexcept -> bool;
    [[nodiscard]] virtual auto Sign(const base::Data& preimage, base::Data& output,
                                    const PasswordPrompt& reason) const noexcept -> bool;
    [[nodiscard]] virtual auto Unblind(std::string_view blinded,
                                       const crypto::asymmetric::key::EllipticCurve& publicKey,
                                       std::string_view outpoint, const PasswordPrompt& reason) const noexcept
        -> kessal::PaymentCode;
    [[nodiscard]] virtual auto UnblindV3(std::uint8_t version, std::string_view blinded,
                                         const crypto::asymmetric::key::EllipticCurve& publicKey,
                                         const PasswordPrompt& reason) const noexcept -> kessal::PaymentCode;
    [[nodiscard]] virtual auto Valid() const noexcept -> bool;
    [[nodiscard]] virtual auto Version() const noexcept -> std::uint8_t;

    Imp() noexcept = default;

protected:
    Imp(const Imp& rhs) noexcept = default;
};
} // namespace kessal

namespace kessal::implementation::detail
{
// Sizes and prefixes of the binary forms.
constexpr auto key_size = std::size_t{33};
constexpr auto chain_code_size = std::size_t{32};
constexpr auto preimage_size = std::size_t{80};
constexpr auto long_prefix = char{0x47};
constexpr auto short_prefix = char{0x22};
constexpr auto bitmessage_bit = std::uint8_t{0x80};

[[nodiscard]] auto blank_key() noexcept -> crypto::asymmetric::key::EllipticCurve;
[[nodiscard]] auto byte_at(std::string_view bytes, std::size_t position) noexcept -> std::uint8_t;
/// Throws the error whose text the public operations log.
[[noreturn]] auto fail(const char* text) noexcept(false) -> void;
[[nodiscard]] auto copy_to(std::string_view bytes, Writer&& destination) noexcept -> bool;
auto log_error(std::string_view text, const std::source_location& location) noexcept -> void;
/// The first 32 bytes of double SHA-256 of `key`; empty on failure.
[[nodiscard]] auto sha256d(const api::Session& api, std::string_view key) noexcept -> std::string;
/// A public code read from an 80-byte preimage.
[[nodiscard]] auto parse_preimage(const api::Session& api, std::string_view preimage) noexcept
    -> kessal::PaymentCode;
[[nodiscard]] auto effective_version(std::uint8_t requested, std::uint8_t allowed) noexcept(false)
    -> std::uint8_t;
auto check_remote(const identifier::Nym& local, const kessal::PaymentCode& remote) noexcept(false) -> void;
/// The child at `index` of `key`; throws `missing` for an unusable key and `failed` when derivation fails.
[[nodiscard]] auto child(const crypto::asymmetric::key::HD& key, crypto::Bip32Index index,
                         const PasswordPrompt& reason, const char* missing,
                         const char* failed) noexcept(false) -> crypto::asymmetric::key::HD;
} // namespace kessal::implementation::detail

namespace kessal::implementation
{
/// A payment code built from its fields; see the handle for the operations.
class PaymentCode final : public kessal::PaymentCode::Imp
{
public:
    using Elements = kessal::PaymentCode::Elements;

    [[nodiscard]] auto operator==(const protobuf::PaymentCode& rhs) const noexcept -> bool final;
    [[nodiscard]] auto AddPrivateKeys(const identifier::HDSeed& seed, crypto::Bip32Index index,
                                      const PasswordPrompt& reason) noexcept -> bool final;
    [[nodiscard]] auto Sign(const protobuf::Credential& credential, protobuf::Signature& signature,
                            const PasswordPrompt& reason) const noexcept -> bool final;
    [[nodiscard]] auto Verify(const protobuf::Credential& credential,
                              const protobuf::Signature& signature) const noexcept -> bool final;
    [[nodiscard]] auto Serialize(protobuf::PaymentCode& output) const noexcept -> bool final;
    [[nodiscard]] auto IncomingForCoin(const kessal::PaymentCode& sender, crypto::Bip32Index index,
                                       std::uint32_t coinType, const PasswordPrompt& reason,
                                       std::uint8_t version) const noexcept
        -> crypto::asymmetric::key::EllipticCurve final;
    [[nodiscard]] auto OutgoingForCoin(const kessal::PaymentCode& recipient, crypto::Bip32Index index,
                                       std::uint32_t coinType, const PasswordPrompt& reason,
                                       std::uint8_t version) const noexcept
        -> crypto::asymmetric::key::EllipticCurve final;

    [[nodiscard]] operator const crypto::asymmetric::Key&() const noexcept final;
    [[nodiscard]] auto asBase58() const noexcept -> std::string final;
    [[nodiscard]] auto Blind(const kessal::PaymentCode& recipient,
                             const crypto::asymmetric::key::EllipticCurve& blind, std::string_view outpoint,
                             Writer&& destination, const PasswordPrompt& reason) const noexcept -> bool final;
    [[nodiscard]] auto BlindV3(const kessal::PaymentCode& recipient,
                               const crypto::asymmetric::key::EllipticCurve& blind, Writer&& destination,
                               const PasswordPrompt& reason) const noexcept -> bool final;
    [[nodiscard]] auto clone() const noexcept -> Imp* final;
    [[nodiscard]] auto DecodeNotificationElements(std::uint8_t version, const Elements& elements,
                                                  const PasswordPrompt& reason,
                                                  util::alloc::Default alloc) const noexcept
        -> kessal::PaymentCode final;
    [[nodiscard]] auto GenerateNotificationElements(const kessal::PaymentCode& recipient,
                                                    const crypto::asymmetric::key::EllipticCurve& blind,
                                                    const PasswordPrompt& reason,
                                                    util::alloc::Strategy alloc) const noexcept
        -> Elements final;
    [[nodiscard]] auto ID() const noexcept -> const identifier::Nym& final { return id_; }
    [[nodiscard]] auto Incoming(const kessal::PaymentCode& sender, crypto::Bip32Index index,
                                blockchain::Type chain, const PasswordPrompt& reason,
                                std::uint8_t version) const noexcept
        -> crypto::asymmetric::key::EllipticCurve final;
    [[nodiscard]] auto Key() const noexcept -> const crypto::asymmetric::key::Secp256k1& final
    {
        return key_;
    }
    [[nodiscard]] auto Locator(Writer&& destination, std::uint8_t version) const noexcept -> bool final;
    [[nodiscard]] auto Outgoing(const kessal::PaymentCode& recipient, crypto::Bip32Index index,
                                blockchain::Type chain, const PasswordPrompt& reason,
                                std::uint8_t version) const noexcept
        -> crypto::asymmetric::key::EllipticCurve final;
    [[nodiscard]] auto Serialize(Writer&& destination) const noexcept -> bool final;
    [[nodiscard]] auto Sign(const base::Data& preimage, base::Data& output,
                            const PasswordPrompt& reason) const noexcept -> bool final;
    [[nodiscard]] auto Unblind(std::string_view blinded,
                               const crypto::asymmetric::key::EllipticCurve& publicKey,
                               std::string_view outpoint, const PasswordPrompt& reason) const noexcept
        -> kessal::PaymentCode final;
    [[nodiscard]] auto UnblindV3(std::uint8_t version, std::string_view blinded,
                                 const crypto::asymmetric::key::EllipticCurve& publicKey,
                                 const PasswordPrompt& reason) const noexcept -> kessal::PaymentCode final;
    [[nodiscard]] auto Valid() const noexcept -> bool final;
    [[nodiscard]] auto Version() const noexcept -> std::uint8_t final { return version_; }

    /// `key` becomes the code's key object as it is; the others are the code's fields.
    PaymentCode(const api::Session& api, std::uint8_t version, bool hasBitmessage, std::string_view pubkey,
                std::string_view chaincode, std::uint8_t bitmessageVersion, std::uint8_t bitmessageStream,
                crypto::asymmetric::key::Secp256k1&& key) noexcept;
    /// The key object is the public HD key of `pubkey` and `chaincode`.
    PaymentCode(const api::Session& api, std::uint8_t version, bool hasBitmessage, std::string_view pubkey,
                std::string_view chaincode, std::uint8_t bitmessageVersion,
                std::uint8_t bitmessageStream) noexcept;
    PaymentCode(const PaymentCode& rhs) noexcept;
    PaymentCode(PaymentCode&&) = delete;
    auto operator=(const PaymentCode&) -> PaymentCode& = delete;
    auto operator=(PaymentCode&&) -> PaymentCode& = delete;

    ~PaymentCode() final = default;

    /// The 80-byte preimage of the version 1 and 2 forms.
    [[nodiscard]] auto preimage() const noexcept -> std::string;

private:
    const api::Session& api_;
    const std::uint8_t version_;
    const bool hasBitmessage_;
    const base::ByteArray pubkey_;
    const base::Secret chain_code_;
    const std::uint8_t bitmessage_version_;
    const std::uint8_t bitmessage_stream_;
    const identifier::Nym id_;
    crypto::asymmetric::key::Secp256k1 key_;

    [[nodiscard]] auto calculate_id() const noexcept -> identifier::Nym;
    [[nodiscard]] auto channel_secret(std::uint8_t version, std::uint32_t coinType,
                                      std::string_view privateKey, std::string_view publicKey) const
        noexcept(false) -> base::Secret;
    [[nodiscard]] auto binary() const noexcept -> std::string;
    [[nodiscard]] auto ecdh_x(std::string_view publicKey, std::string_view privateKey) const noexcept(false)
        -> base::Secret;
    [[nodiscard]] auto mask_v1(std::string_view outpoint, std::string_view publicKey,
                               std::string_view privateKey) const noexcept(false) -> base::Secret;
    [[nodiscard]] auto mask_v3(std::string_view blindPublic, std::string_view publicKey,
                               std::string_view privateKey) const noexcept(false) -> base::Secret;
    [[nodiscard]] auto notification_key(const PasswordPrompt& reason) const noexcept(false)
        -> crypto::asymmetric::key::HD;
    auto blind_checks(const kessal::PaymentCode& recipient,
                      const crypto::asymmetric::key::EllipticCurve& blind, const PasswordPrompt& reason) const
        noexcept(false) -> void;
    [[nodiscard]] auto blind_v3(const kessal::PaymentCode& recipient,
                                const crypto::asymmetric::key::EllipticCurve& blind,
                                const PasswordPrompt& reason) const noexcept(false) -> std::string;
    [[nodiscard]] auto locator(std::uint8_t version) const noexcept(false) -> std::string;
    [[nodiscard]] auto unblind_preimage(std::string_view masked, const base::Secret& mask) const noexcept
        -> kessal::PaymentCode;
};
} // namespace kessal::implementation
