#pragma once

#include <string>

#include "kessal/base/Signable.hpp"
#include "kessal/crypto/Types.hpp"
#include "kessal/identifier/Generic.hpp"
#include "kessal/identity/Types.hpp"

namespace kessal
{
class PasswordPrompt;
} // namespace kessal

namespace kessal::base
{
class Data;
class Secret;
} // namespace kessal::base

namespace kessal::identity::credential::internal
{
class Base;
} // namespace kessal::identity::credential::internal

namespace kessal::identity::credential
{
/// One signed credential of a nym's authority: the master key credential, a child key credential, a contact
/// credential or a verification credential. Its identifier is the hash of its public content. Immutable;
/// any thread.
class Base : virtual public base::Signable<identifier::Generic>
{
public:
    using Algorithm = crypto::asymmetric::Algorithm;
    using KeyRole = crypto::asymmetric::Role;

    /// The armoured record, signed; empty when it cannot be made.
    [[nodiscard]] virtual auto asString(bool asPrivate = false) const noexcept -> std::string = 0;
    [[nodiscard]] virtual auto CredentialID() const noexcept -> const identifier::Generic& = 0;
    [[nodiscard]] virtual auto hasCapability(NymCapability capability) const noexcept -> bool = 0;
    [[nodiscard]] virtual auto Internal() const noexcept -> const internal::Base& = 0;
    [[nodiscard]] virtual auto Mode() const noexcept -> crypto::asymmetric::Mode = 0;
    /// True when the credential holds private keys.
    [[nodiscard]] virtual auto Private() const noexcept -> bool = 0;
    [[nodiscard]] virtual auto Role() const noexcept -> CredentialRole = 0;
    /// Stores the credential in the session's wallet.
    [[nodiscard]] virtual auto Save() const noexcept -> bool = 0;
    /// The Curve25519 pair of the authentication key; false for credentials without keys.
    [[nodiscard]] virtual auto TransportKey(base::Data& publicKey, base::Secret& privateKey,
                                            const PasswordPrompt& reason) const noexcept -> bool = 0;
    [[nodiscard]] virtual auto Type() const noexcept -> CredentialType = 0;

    [[nodiscard]] virtual auto Internal() noexcept -> internal::Base& = 0;

    ~Base() override = default;

protected:
    Base() noexcept = default;
};
} // namespace kessal::identity::credential
