#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "kessal/base/ByteArray.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/crypto/Types.hpp"
#include "kessal/identifier/HDSeed.hpp"

namespace kessal
{
class Writer;
} // namespace kessal

namespace kessal::crypto::internal
{
class Bip32;
} // namespace kessal::crypto::internal

namespace kessal::protobuf
{
class HDPath;
} // namespace kessal::protobuf

namespace kessal::crypto
{
/// A child index; an index with bit 31 set is hardened.
using Bip32Index = std::uint32_t;
using Bip32Depth = std::uint8_t;
/// The first four bytes of Hash160 of a compressed public key, read big-endian.
using Bip32Fingerprint = std::uint32_t;
/// The version prefix of an extended key.
using Bip32Network = std::uint32_t;
/// Child indexes, from the root down.
using Bip32Path = std::vector<Bip32Index>;
/// What a derivation gives: private key, chain code, public key, the path from the root and the fingerprint
/// of the last step's parent. A failed derivation leaves the three key parts empty.
using Bip32Key = std::tuple<base::Secret, base::Secret, base::ByteArray, Bip32Path, Bip32Fingerprint>;

/// The lowest hardened index.
inline constexpr auto bip32_hardened_ = Bip32Index{0x80000000};

/// "m" (or the lower-case hex of the seed identifier's hash when `showSeed`), then " / " and each child index
/// in decimal; a hardened index shows its low 31 bits followed by "'".
[[nodiscard]] auto Print(const protobuf::HDPath& path, bool showSeed = true) -> std::string;

/// BIP-32 key derivation and extended keys. One per library crypto facade, made before the library factory
/// and usable once the facade's Init has handed that factory on: derivations wait for it. Every operation is
/// const and may run on any number of threads at once.
class Bip32
{
public:
    class Imp;

    /// The key at `path` below the root made from the seed entropy (16 to 64 bytes). On `EcdsaCurve::ed25519`
    /// every step still uses the secp256k1 arithmetic; only the final private key is expanded as an Ed25519
    /// seed, so these keys are not those of SLIP-0010.
    [[nodiscard]] auto DeriveKey(EcdsaCurve curve, const base::Secret& seed,
                                 std::span<const Bip32Index> path) const noexcept -> Bip32Key;
    [[nodiscard]] auto Internal() const noexcept -> internal::Bip32&;
    /// The identifier of the seed whose entropy is `preimage`. Needs the library factory.
    [[nodiscard]] auto SeedID(std::string_view preimage) const noexcept -> identifier::HDSeed;
    /// The Base58Check text of an extended private key; `key` must be 32 bytes and `chainCode` 32.
    [[nodiscard]] auto SerializePrivate(Bip32Network version, Bip32Depth depth, Bip32Fingerprint parent,
                                        Bip32Index index, std::string_view chainCode, std::string_view key,
                                        Writer&& out) const noexcept -> bool;
    /// The Base58Check text of an extended public key; `key` must be 33 bytes and `chainCode` 32.
    [[nodiscard]] auto SerializePublic(Bip32Network version, Bip32Depth depth, Bip32Fingerprint parent,
                                       Bip32Index index, std::string_view chainCode, std::string_view key,
                                       Writer&& out) const noexcept -> bool;

    /// An empty pointer is a broken invariant.
    explicit Bip32(std::unique_ptr<Imp> imp) noexcept;
    Bip32(Bip32&&) noexcept;
    Bip32(const Bip32&) = delete;
    auto operator=(const Bip32&) -> Bip32& = delete;
    auto operator=(Bip32&&) -> Bip32& = delete;

    ~Bip32();

private:
    std::unique_ptr<Imp> imp_;
};
} // namespace kessal::crypto
