#pragma once

#include "kessal/api/crypto/Seed.hpp"

namespace kessal::protobuf
{
class HDPath;
} // namespace kessal::protobuf

namespace kessal::api::crypto::internal
{
/// The seed-manager operations of the library's own code: account keys and nym creation.
class Seed : virtual public crypto::Seed
{
public:
    using crypto::Seed::AccountChildKey;

    /// The key of subchain `subchain`, child `index`, of the account at `path`.
    [[nodiscard]] virtual auto
    AccountChildKey(const protobuf::HDPath& path, kessal::crypto::Bip32Index subchain,
                    kessal::crypto::Bip32Index index, const PasswordPrompt& reason) const noexcept
        -> kessal::crypto::asymmetric::key::HD = 0;
    /// The key of subchain `subchain` of the account at `path` (the path's indices, then the subchain).
    [[nodiscard]] virtual auto AccountKey(const protobuf::HDPath& path, kessal::crypto::Bip32Index subchain,
                                          const PasswordPrompt& reason) const noexcept
        -> kessal::crypto::asymmetric::key::HD = 0;
    [[nodiscard]] auto Internal() const noexcept -> const internal::Seed& final { return *this; }
    /// The default seed, created (with `style`, `lang` and `strength`) when there is none: `seed` becomes
    /// its identifier. Returns its entropy; empty on failure.
    [[nodiscard]] virtual auto
    GetOrCreateDefaultSeed(identifier::HDSeed& seed, kessal::crypto::SeedStyle& style,
                           kessal::crypto::Language& lang, kessal::crypto::Bip32Index& index,
                           kessal::crypto::SeedStrength strength, const PasswordPrompt& reason) const noexcept
        -> base::Secret = 0;
    /// Raises the seed's next free nym index to `index` and stores the seed; a lower index is refused.
    [[nodiscard]] virtual auto UpdateIndex(const identifier::HDSeed& seed, kessal::crypto::Bip32Index index,
                                           const PasswordPrompt& reason) const noexcept -> bool = 0;

    ~Seed() override = default;

protected:
    Seed() noexcept = default;
};
} // namespace kessal::api::crypto::internal
