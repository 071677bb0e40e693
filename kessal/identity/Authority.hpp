#pragma once

#include <cstdint>
#include <string_view>

#include "kessal/crypto/Types.hpp"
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

namespace kessal::crypto::asymmetric
{
class Key;
} // namespace kessal::crypto::asymmetric

namespace kessal::crypto::symmetric
{
class Key;
} // namespace kessal::crypto::symmetric

namespace kessal::identity
{
class Source;

namespace credential
{
class Key;
class Primary;
} // namespace credential

namespace internal
{
class Authority;
} // namespace internal

/// One master credential of a nym with the credentials it has signed. An authority belongs to its nym, which
/// locks it; read it only through the nym.
class Authority
{
public:
    using VersionNumber = std::uint32_t;

    /// The authority that holds nothing, for lookups that find none.
    [[nodiscard]] static auto Blank() noexcept -> const Authority&;

    [[nodiscard]] virtual auto ContactCredentialVersion() const noexcept -> VersionNumber = 0;
    /// The first child key credential that can encrypt with a key of `type`; throws std::out_of_range "No
    /// matching credential" when there is none.
    [[nodiscard]] virtual auto GetTagCredential(crypto::asymmetric::Algorithm type) const noexcept(false)
        -> const credential::Key& = 0;
    [[nodiscard]] virtual auto hasCapability(NymCapability capability) const noexcept -> bool = 0;
    [[nodiscard]] virtual auto Internal() const noexcept -> const internal::Authority& = 0;
    /// The parameters of the encryption key of `type` (the Diffie-Hellman parameters of legacy keys).
    [[nodiscard]] virtual auto Params(crypto::asymmetric::Algorithm type) const noexcept
        -> std::string_view = 0;
    [[nodiscard]] virtual auto PrimaryCredential() const noexcept -> const credential::Primary& = 0;
    [[nodiscard]] virtual auto Source() const noexcept -> const identity::Source& = 0;
    [[nodiscard]] virtual auto TransportKey(base::Data& publicKey, base::Secret& privateKey,
                                            const PasswordPrompt& reason) const noexcept -> bool = 0;
    /// Unlocks `key` with the session password agreed between `dhKey` and this authority's encryption key of
    /// `type`, when `tag` shows the key was addressed to it; the password is left in `reason`.
    [[nodiscard]] virtual auto Unlock(const crypto::asymmetric::Key& dhKey, std::uint32_t tag,
                                      crypto::asymmetric::Algorithm type, const crypto::symmetric::Key& key,
                                      PasswordPrompt& reason) const noexcept -> bool = 0;
    [[nodiscard]] virtual auto VerificationCredentialVersion() const noexcept -> VersionNumber = 0;

    [[nodiscard]] virtual auto Internal() noexcept -> internal::Authority& = 0;

    virtual ~Authority() = default;

protected:
    Authority() noexcept = default;
    Authority(const Authority&) = delete;
    Authority(Authority&&) = delete;
    auto operator=(const Authority&) -> Authority& = delete;
    auto operator=(Authority&&) -> Authority& = delete;
};
} // namespace kessal::identity
