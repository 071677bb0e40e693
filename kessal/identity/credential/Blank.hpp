#pragma once

#include <memory>
#include <string>

#include "kessal/identity/credential/Primary.internal.hpp"

namespace kessal::identity::credential::blank
{
/// The credential that holds nothing: empty or false answers, standing in where a credential is missing.
class Base : virtual public internal::Base
{
public:
    [[nodiscard]] auto Alias() const noexcept -> std::string final { return {}; }
    [[nodiscard]] auto Alias(util::alloc::Strategy alloc) const noexcept -> std::pmr::string final
    {
        return std::pmr::string{alloc.result};
    }
    [[nodiscard]] auto asKey() const noexcept -> const internal::Key& override;
    [[nodiscard]] auto asString(bool) const noexcept -> std::string final { return {}; }
    [[nodiscard]] auto clone_base(const identity::internal::Authority&, const identity::Source&) const
        noexcept(false) -> std::unique_ptr<internal::Base> override;
    [[nodiscard]] auto CredentialID() const noexcept -> const identifier::Generic& final { return ID(); }
    [[nodiscard]] auto GetContactData(protobuf::ContactData&) const noexcept -> bool final { return false; }
    [[nodiscard]] auto GetVerificationSet(protobuf::VerificationSet&) const noexcept -> bool final
    {
        return false;
    }
    [[nodiscard]] auto hasCapability(NymCapability) const noexcept -> bool override { return false; }
    [[nodiscard]] auto ID() const noexcept -> const identifier::Generic& final;
    [[nodiscard]] auto MasterSignature() const noexcept -> contract::Signature final { return {}; }
    [[nodiscard]] auto Mode() const noexcept -> crypto::asymmetric::Mode final { return {}; }
    [[nodiscard]] auto Name() const noexcept -> std::string_view final { return {}; }
    [[nodiscard]] auto Private() const noexcept -> bool final { return false; }
    [[nodiscard]] auto Role() const noexcept -> CredentialRole final { return {}; }
    [[nodiscard]] auto Save() const noexcept -> bool final { return false; }
    [[nodiscard]] auto SelfSignature(bool) const noexcept -> contract::Signature final { return {}; }
    [[nodiscard]] auto Serialize(Writer&&) const noexcept -> bool final { return false; }
    [[nodiscard]] auto Serialize(protobuf::Credential&, bool, bool) const noexcept -> bool final
    {
        return false;
    }
    [[nodiscard]] auto Signer() const noexcept -> const identity::Nym& final;
    [[nodiscard]] auto SourceSignature() const noexcept -> contract::Signature final { return {}; }
    [[nodiscard]] auto Terms() const noexcept -> std::string_view final { return {}; }
    [[nodiscard]] auto TransportKey(base::Data&, base::Secret&, const PasswordPrompt&) const noexcept
        -> bool final
    {
        return false;
    }
    [[nodiscard]] auto Type() const noexcept -> CredentialType final { return {}; }
    [[nodiscard]] auto Validate() const noexcept -> bool final { return false; }
    [[nodiscard]] auto Verify(std::string_view, const protobuf::Signature&, KeyRole) const noexcept
        -> bool final
    {
        return false;
    }
    [[nodiscard]] auto Verify(const protobuf::Credential&, CredentialRole, const identifier::Generic&,
                              const protobuf::Signature&) const noexcept -> bool final
    {
        return false;
    }
    [[nodiscard]] auto Version() const noexcept -> VersionNumber final { return 0; }

    Base() noexcept = default;

    ~Base() override = default;
};

/// The key credential that holds nothing: blank key pairs, no signatures.
class Key : public Base, virtual public internal::Key
{
public:
    /// One blank key credential for the whole process.
    [[nodiscard]] static auto Get() noexcept -> const Key&;

    [[nodiscard]] auto GetKeypair(Algorithm, KeyRole) const noexcept(false)
        -> const crypto::key::Keypair& final;
    [[nodiscard]] auto GetKeypair(KeyRole) const noexcept(false) -> const crypto::key::Keypair& final;
    [[nodiscard]] auto GetPublicKeysBySignature(crypto::key::Keypair::Keys&, const kessal::Signature&,
                                                char) const noexcept -> std::int32_t final
    {
        return 0;
    }
    [[nodiscard]] auto Sign(const GetPreimage&, crypto::SignatureRole, protobuf::Signature&,
                            const PasswordPrompt&, KeyRole, crypto::HashType) const noexcept -> bool final
    {
        return false;
    }

    Key() noexcept = default;

    ~Key() override = default;
};

/// The master credential that holds nothing.
class Primary final : public Key, virtual public internal::Primary
{
public:
    /// One blank master credential for the whole process.
    [[nodiscard]] static auto Get() noexcept -> const Primary&;

    [[nodiscard]] auto Path(protobuf::HDPath&) const noexcept -> bool final { return false; }
    [[nodiscard]] auto Path() const noexcept -> std::string final { return {}; }

    Primary() noexcept = default;

    ~Primary() final = default;
};
} // namespace kessal::identity::credential::blank
