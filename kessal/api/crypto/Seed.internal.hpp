#pragma once

#include "kessal/api/crypto/Seed.hpp"

namespace kessal::api::crypto::internal
{
/// The seed-manager operations of nym creation.
class Seed : virtual public crypto::Seed
{
public:
    [[nodiscard]] auto Internal() const noexcept -> const internal::Seed& final { return *this; }
    /// The default seed, created (with `style`, `lang` and `strength`) when there is none: `seed`, `style`,
    /// `lang` and `index` become the default seed's. Returns its entropy; empty on failure.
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
