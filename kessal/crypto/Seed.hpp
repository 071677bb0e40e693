#pragma once

#include <memory>

#include "kessal/crypto/Bip32.hpp"
#include "kessal/crypto/Types.hpp"
#include "kessal/util/Types.hpp"

namespace kessal::base
{
class Secret;
} // namespace kessal::base

namespace kessal::identifier
{
class HDSeed;
} // namespace kessal::identifier

namespace kessal::crypto::internal
{
class Seed;
} // namespace kessal::crypto::internal

namespace kessal::crypto
{
/// A wallet's HD seed: the recovery phrase, its passphrase and the entropy BIP-32 derivation starts from,
/// with the seed's identifier, creation time and next free index. The secrets are held in clear in memory
/// and stored only encrypted under the wallet password. The handle owns one implementation and is never
/// empty; the index may be read and advanced from any thread.
class Seed
{
public:
    class Imp;

    [[nodiscard]] auto CreatedTime() const noexcept -> util::Time;
    /// The secret derivation starts from: the 64-byte BIP-39 seed, the 19-byte keepstone payload or the
    /// imported raw bytes.
    [[nodiscard]] auto Entropy() const noexcept -> const base::Secret&;
    [[nodiscard]] auto ID() const noexcept -> const identifier::HDSeed&;
    [[nodiscard]] auto Index() const noexcept -> Bip32Index;
    [[nodiscard]] auto Internal() const noexcept -> const internal::Seed&;
    /// The passphrase; empty when there is none.
    [[nodiscard]] auto Phrase() const noexcept -> const base::Secret&;
    [[nodiscard]] auto Type() const noexcept -> SeedStyle;
    /// The recovery phrase; empty for a raw seed.
    [[nodiscard]] auto Words() const noexcept -> const base::Secret&;

    [[nodiscard]] auto Internal() noexcept -> internal::Seed&;

    /// Takes ownership; an empty pointer is a broken invariant.
    explicit Seed(std::unique_ptr<Imp> imp) noexcept;
    /// A deep copy.
    Seed(const Seed& rhs) noexcept(false);
    /// Moving from a handle that was already moved from is a broken invariant.
    Seed(Seed&& rhs) noexcept;
    auto operator=(const Seed& rhs) noexcept(false) -> Seed&;
    auto operator=(Seed&& rhs) noexcept -> Seed&;

    ~Seed();

private:
    std::unique_ptr<Imp> imp_;
};
} // namespace kessal::crypto
