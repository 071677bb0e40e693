#pragma once

#include "kessal/crypto/Bip32.hpp"
#include "kessal/crypto/Types.hpp"

namespace kessal::crypto::internal
{
/// What the library asks of a seed beyond its public handle. The answers here are those of the blank seed.
class Seed
{
public:
    /// The style a stored `SeedType` number stands for; a number without one gives SeedStyle::Error.
    [[nodiscard]] static auto Translate(int type) noexcept -> SeedStyle;

    /// Advances the next free index to `index` and stores the seed. A lower index than the current one is
    /// refused; an equal one is stored again.
    [[nodiscard]] virtual auto IncrementIndex(Bip32Index) noexcept -> bool { return false; }

    virtual ~Seed() = default;

protected:
    Seed() noexcept = default;
    Seed(const Seed&) noexcept = default;
    Seed(Seed&&) = delete;
    auto operator=(const Seed&) -> Seed& = delete;
    auto operator=(Seed&&) -> Seed& = delete;
};
} // namespace kessal::crypto::internal
