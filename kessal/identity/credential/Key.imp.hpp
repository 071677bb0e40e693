#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "kessal/identity/credential/Base.imp.hpp"
#include "kessal/identity/credential/Primary.internal.hpp"
#include "kessal/identity/credential/Secondary.internal.hpp"

namespace kessal::protobuf
{
class KeyCredential;
} // namespace kessal::protobuf

namespace kessal::identity::credential::implementation
{
/// What master and child key credentials share: three key pairs, their records and self-signatures.
class Key : virtual public internal::Key, public Base
{
public:
    [[nodiscard]] auto asKey() const noexcept -> const internal::Key& final { return *this; }
    [[nodiscard]] auto GetKeypair(Algorithm type, KeyRole role) const noexcept(false)
        -> const crypto::key::Keypair& final;
    [[nodiscard]] auto GetKeypair(KeyRole role) const noexcept(false) -> const crypto::key::Keypair& final;
    [[nodiscard]] auto GetPublicKeysBySignature(crypto::key::Keypair::Keys& output,
                                                const kessal::Signature& signature, char type) const noexcept
        -> std::int32_t final;
    [[nodiscard]] auto hasCapability(NymCapability capability) const noexcept -> bool override;
    [[nodiscard]] auto Sign(const GetPreimage& preimage, crypto::SignatureRole role,
                            protobuf::Signature& signature, const PasswordPrompt& reason, KeyRole key,
                            crypto::HashType hash) const noexcept -> bool final;
    [[nodiscard]] auto TransportKey(base::Data& publicKey, base::Secret& privateKey,
                                    const PasswordPrompt& reason) const noexcept -> bool final;
    using Base::Verify;
    [[nodiscard]] auto Verify(std::string_view data, const protobuf::Signature& signature,
                              KeyRole key) const noexcept -> bool final;

    ~Key() override;

protected:
    const std::uint32_t subversion_;
    const std::unique_ptr<crypto::key::Keypair> signing_pair_;
    const std::unique_ptr<crypto::key::Keypair> auth_pair_;
    const std::unique_ptr<crypto::key::Keypair> encryption_pair_;

    [[nodiscard]] auto id_form() const noexcept(false) -> SerializedType override;
    [[nodiscard]] auto serialize(bool asPrivate, bool asSigned) const noexcept -> SerializedType override;
    auto sign(const internal::Primary& master, const PasswordPrompt& reason,
              Signatures& signatures) noexcept(false) -> void override;
    [[nodiscard]] auto verify_internally() const noexcept -> bool override;

    /// A new key credential; `useProvided` takes the parameters' key pair as the signing pair.
    Key(const api::Session& api, const identity::internal::Authority& owner, const identity::Source& source,
        const crypto::Parameters& parameters, VersionNumber version, CredentialRole role,
        const identifier::Generic& master, bool useProvided, const PasswordPrompt& reason) noexcept(false);
    Key(const api::Session& api, const identity::internal::Authority& owner, const identity::Source& source,
        const protobuf::Credential& serialized, const identifier::Generic& master) noexcept(false);
    Key(const identity::internal::Authority& owner, const identity::Source& source,
        const Key& rhs) noexcept(false);

private:
    /// Adds the KeyCredential of the public or private keys; nothing when a key cannot be written.
    auto add_key_credential(protobuf::Credential& output, bool privateKeys) const noexcept -> void;
    [[nodiscard]] auto pair(KeyRole role) const noexcept(false) -> const crypto::key::Keypair&;
    /// The pair that signs for `role`: authentication or signing; null for the others.
    [[nodiscard]] auto signing(KeyRole role) const noexcept -> const crypto::key::Keypair*;
    [[nodiscard]] auto verify_self_signatures() const noexcept -> bool;
};

class Primary final : virtual public internal::Primary, public Key
{
public:
    [[nodiscard]] auto clone_base(const identity::internal::Authority& owner,
                                  const identity::Source& source) const noexcept(false)
        -> std::unique_ptr<internal::Base> final;
    [[nodiscard]] auto hasCapability(NymCapability capability) const noexcept -> bool final;
    [[nodiscard]] auto Path(protobuf::HDPath& output) const noexcept -> bool final;
    [[nodiscard]] auto Path() const noexcept -> std::string final;
    using Key::Verify;
    [[nodiscard]] auto Verify(const protobuf::Credential& credential, CredentialRole role,
                              const identifier::Generic& master,
                              const protobuf::Signature& signature) const noexcept -> bool final;

    Primary(const api::Session& api, const identity::internal::Authority& owner,
            const identity::Source& source, const crypto::Parameters& parameters, VersionNumber version,
            const PasswordPrompt& reason) noexcept(false);
    Primary(const api::Session& api, const identity::internal::Authority& owner,
            const identity::Source& source, const protobuf::Credential& serialized) noexcept(false);
    Primary(const identity::internal::Authority& owner, const identity::Source& source,
            const Primary& rhs) noexcept(false);
    Primary(const Primary&) = delete;
    Primary(Primary&&) = delete;
    auto operator=(const Primary&) -> Primary& = delete;
    auto operator=(Primary&&) -> Primary& = delete;

    ~Primary() final;

private:
    // The source proof: its record version and type, as the record numbers them.
    const std::uint32_t proof_version_;
    const int proof_type_;

    [[nodiscard]] auto serialize(bool asPrivate, bool asSigned) const noexcept -> SerializedType final;
    auto sign(const internal::Primary& master, const PasswordPrompt& reason,
              Signatures& signatures) noexcept(false) -> void final;
    [[nodiscard]] auto verify_against_source() const noexcept -> bool;
    [[nodiscard]] auto verify_internally() const noexcept -> bool final;
};

class Secondary final : virtual public internal::Secondary, public Key
{
public:
    [[nodiscard]] auto clone(const identity::internal::Authority& owner, const identity::Source& source) const
        noexcept(false) -> std::unique_ptr<internal::Secondary> final;
    [[nodiscard]] auto clone_base(const identity::internal::Authority& owner,
                                  const identity::Source& source) const noexcept(false)
        -> std::unique_ptr<internal::Base> final;

    Secondary(const api::Session& api, const identity::internal::Authority& owner,
              const identity::Source& source, const internal::Primary& master,
              const crypto::Parameters& parameters, VersionNumber version,
              const PasswordPrompt& reason) noexcept(false);
    Secondary(const api::Session& api, const identity::internal::Authority& owner,
              const identity::Source& source, const internal::Primary& master,
              const protobuf::Credential& serialized) noexcept(false);
    Secondary(const identity::internal::Authority& owner, const identity::Source& source,
              const Secondary& rhs) noexcept(false);
    Secondary(const Secondary&) = delete;
    Secondary(Secondary&&) = delete;
    auto operator=(const Secondary&) -> Secondary& = delete;
    auto operator=(Secondary&&) -> Secondary& = delete;

    ~Secondary() final;

private:
    [[nodiscard]] auto serialize(bool asPrivate, bool asSigned) const noexcept -> SerializedType final;
};
} // namespace kessal::identity::credential::implementation
