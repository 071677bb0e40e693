#pragma once

#include <cstdint>
#include <memory>

#include "kessal/crypto/Types.hpp"
#include "kessal/identity/Types.hpp"

namespace kessal
{
class PasswordPrompt;
} // namespace kessal

namespace kessal::api
{
class Session;
} // namespace kessal::api

namespace kessal::crypto
{
class Parameters;
} // namespace kessal::crypto

namespace kessal::identity
{
class Source;
} // namespace kessal::identity

namespace kessal::identity::internal
{
class Authority;
} // namespace kessal::identity::internal

namespace kessal::identity::credential::internal
{
class Contact;
class Primary;
class Secondary;
class Verification;
} // namespace kessal::identity::credential::internal

namespace kessal::protobuf
{
class Credential;
} // namespace kessal::protobuf

// Credentials of an authority. A credential that cannot be made or loaded is logged ("Failed to create
// credential: " or "Failed to deserialize credential: " and the reason) and answered with null.
namespace kessal::factory
{
/// A new master credential: signed by itself (and its source when that is a payment code) and saved.
[[nodiscard]] auto PrimaryCredential(const api::Session& api, const identity::internal::Authority& owner,
                                     const identity::Source& source, const crypto::Parameters& parameters,
                                     std::uint32_t version, const PasswordPrompt& reason) noexcept
    -> std::unique_ptr<identity::credential::internal::Primary>;
/// A master credential from its record; its identifier is checked, its signatures are not.
[[nodiscard]] auto PrimaryCredential(const api::Session& api, const identity::internal::Authority& owner,
                                     const identity::Source& source,
                                     const protobuf::Credential& serialized) noexcept
    -> std::unique_ptr<identity::credential::internal::Primary>;

/// A new child, contact or verification credential (T is its internal interface), signed by `master` and
/// saved; null when it cannot be made or its role is not `role`.
template <typename T>
[[nodiscard]] auto Credential(const api::Session& api, const identity::internal::Authority& owner,
                              const identity::Source& source,
                              const identity::credential::internal::Primary& master, std::uint32_t version,
                              const crypto::Parameters& parameters, identity::CredentialRole role,
                              const PasswordPrompt& reason) noexcept -> std::unique_ptr<T>;
/// Such a credential from its record: the record's syntax (for `mode` and `role`), identifier, master and
/// signatures are checked.
template <typename T>
[[nodiscard]] auto Credential(const api::Session& api, const identity::internal::Authority& owner,
                              const identity::Source& source,
                              const identity::credential::internal::Primary& master,
                              const protobuf::Credential& serialized, crypto::asymmetric::Mode mode,
                              identity::CredentialRole role) noexcept -> std::unique_ptr<T>;
} // namespace kessal::factory
