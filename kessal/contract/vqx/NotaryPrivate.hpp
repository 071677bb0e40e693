#pragma once

#include <span>
#include <string>

#include "kessal/base/Signable.internal.hpp"
#include "kessal/contract/vqx/Notary.internal.hpp"

namespace kessal::contract::vqx
{
class NotaryPrivate final : virtual public internal::Notary,
                            public base::internal::Signable<identifier::Notary>
{
public:
    using Signable = base::internal::Signable<identifier::Notary>;

    [[nodiscard]] auto EffectiveName() const noexcept -> std::string final;
    [[nodiscard]] auto Endpoints(std::optional<network::AddressType> type) const noexcept
        -> internal::Notary::EndpointList final;
    [[nodiscard]] auto IsValid() const noexcept -> bool final { return true; }
    [[nodiscard]] auto Serialize(Writer&& destination) const noexcept -> bool final;
    [[nodiscard]] auto Serialize(protobuf::ServerContract& output, bool includeNym) const noexcept
        -> bool final;
    [[nodiscard]] auto Serialize(Writer&& destination, bool includeNym) const noexcept -> bool final;
    [[nodiscard]] auto Statistics(kessal::vqx::String& output) const noexcept -> bool final;
    [[nodiscard]] auto TransportKey() const noexcept -> std::string_view final { return transport_key_; }
    [[nodiscard]] auto TransportKey(base::Data& publicKey, const PasswordPrompt& reason) const noexcept
        -> base::Secret final;

    /// Signs the new contract: false, after "failed to create signature.", when the signer cannot.
    [[nodiscard]] auto Init(const PasswordPrompt& reason) noexcept -> bool;
    auto InitAlias(std::string_view alias) noexcept -> void final;
    [[nodiscard]] auto SetAlias(std::string_view alias) noexcept -> bool final;

    /// A new contract: its identifier is computed here, its signature comes with Init().
    NotaryPrivate(const api::Session& api, const identity::Nym& signer, std::span<const Endpoint> endpoints,
                  std::string_view terms, std::string_view name, VersionNumber version,
                  std::string_view transportKey) noexcept(false);
    /// A contract from its record; throws when the record's identifier is not the computed one.
    NotaryPrivate(const api::Session& api, const identity::Nym& signer,
                  const protobuf::ServerContract& serialized) noexcept(false);
    NotaryPrivate(const NotaryPrivate&) = delete;
    NotaryPrivate(NotaryPrivate&&) = delete;
    auto operator=(const NotaryPrivate&) -> NotaryPrivate& = delete;
    auto operator=(NotaryPrivate&&) -> NotaryPrivate& = delete;

    ~NotaryPrivate() final;

private:
    const internal::Notary::EndpointList endpoints_;
    const std::string name_;
    const std::string transport_key_;

    [[nodiscard]] auto calculate_id() const noexcept(false) -> identifier::Notary final;
    /// The identifier's preimage: everything but identifier, signature and public nym.
    [[nodiscard]] auto id_form() const noexcept(false) -> protobuf::ServerContract;
    [[nodiscard]] auto signature_form() const noexcept(false) -> protobuf::ServerContract;
    [[nodiscard]] auto update_signature(const PasswordPrompt& reason) noexcept -> bool final;
    [[nodiscard]] auto validate() const noexcept -> bool final;
    [[nodiscard]] auto verify_signature(const protobuf::Signature& signature) const noexcept -> bool final;
};
} // namespace kessal::contract::vqx
