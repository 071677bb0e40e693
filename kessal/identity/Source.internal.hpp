#pragma once

#include <string>

#include "kessal/identity/Source.hpp"

namespace kessal
{
class PasswordPrompt;
} // namespace kessal

namespace kessal::identity::credential
{
class Primary;
} // namespace kessal::identity::credential

namespace kessal::protobuf
{
class Credential;
class NymIDSource;
class Signature;
} // namespace kessal::protobuf

namespace kessal::identity::internal
{
/// The source as the library uses it. The bodies here are those of the blank source.
class Source : virtual public identity::Source
{
public:
    /// The armoured text of the record.
    [[nodiscard]] virtual auto asString() const noexcept -> std::string;
    /// The payment code's text, or the text of the source key's identifier.
    [[nodiscard]] virtual auto Description() const noexcept -> std::string;
    [[nodiscard]] auto Internal() const noexcept -> const internal::Source& final { return *this; }
    [[nodiscard]] auto NymID() const noexcept -> const identifier::Nym& override;
    [[nodiscard]] virtual auto Serialize(protobuf::NymIDSource& output) const noexcept -> bool;
    /// The source proof signature over a master credential; a payment code signs, a key does not.
    [[nodiscard]] virtual auto Sign(const credential::Primary& credential, protobuf::Signature& signature,
                                    const PasswordPrompt& reason) const noexcept -> bool;
    [[nodiscard]] auto Type() const noexcept -> SourceType override { return SourceType::Error; }
    /// Whether the master credential `credential` was made by this source: for a key source its signing key
    /// must be the source key; a payment code must have made `signature`.
    [[nodiscard]] virtual auto Verify(const protobuf::Credential& credential,
                                      const protobuf::Signature& signature) const noexcept -> bool;

    [[nodiscard]] auto Internal() noexcept -> internal::Source& final { return *this; }

    Source() noexcept = default;

    ~Source() override = default;
};
} // namespace kessal::identity::internal
