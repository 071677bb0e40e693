#pragma once

#include <cstdint>
#include <string>

#include "kessal/core/crypto/PaymentCode.hpp"
#include "kessal/crypto/asymmetric/Key.hpp"
#include "kessal/identifier/Nym.hpp"
#include "kessal/identity/Source.internal.hpp"

namespace kessal::api
{
class Session;
} // namespace kessal::api

namespace kessal::crypto
{
class Parameters;
} // namespace kessal::crypto

namespace kessal::identity::implementation
{
/// A key or payment-code source. Fixed at construction.
class Source final : public internal::Source
{
public:
    [[nodiscard]] auto asString() const noexcept -> std::string final;
    [[nodiscard]] auto Description() const noexcept -> std::string final;
    [[nodiscard]] auto NymID() const noexcept -> const identifier::Nym& final { return nym_id_; }
    [[nodiscard]] auto Serialize(protobuf::NymIDSource& output) const noexcept -> bool final;
    [[nodiscard]] auto Sign(const credential::Primary& credential, protobuf::Signature& signature,
                            const PasswordPrompt& reason) const noexcept -> bool final;
    [[nodiscard]] auto Type() const noexcept -> SourceType final { return type_; }
    [[nodiscard]] auto Verify(const protobuf::Credential& credential,
                              const protobuf::Signature& signature) const noexcept -> bool final;

    /// A payment-code source.
    Source(const api::Session& api, const kessal::PaymentCode& code) noexcept(false);
    /// A key source: the public key of the parameters' key pair. Throws "Invalid pubkey" when it is not
    /// valid.
    Source(const api::Session& api, const crypto::Parameters& parameters) noexcept(false);
    Source(const api::Session& api, const protobuf::NymIDSource& serialized) noexcept(false);
    Source(const Source&) = delete;
    Source(Source&&) = delete;
    auto operator=(const Source&) -> Source& = delete;
    auto operator=(Source&&) -> Source& = delete;

    ~Source() final;

private:
    const api::Session& api_;
    const SourceType type_;
    const crypto::asymmetric::Key key_;
    const kessal::PaymentCode payment_code_;
    const std::uint32_t version_;
    const identifier::Nym nym_id_;

    [[nodiscard]] auto as_data() const noexcept -> std::string;
    [[nodiscard]] auto calculate_id() const noexcept -> identifier::Nym;
};
} // namespace kessal::identity::implementation
