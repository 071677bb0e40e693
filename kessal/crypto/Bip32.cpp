#include "kessal/crypto/Bip32.hpp"

#include <source_location>
#include <string>
#include <utility>

#include "kessal/core/Hex.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/crypto/Bip32.imp.hpp"
#include "kessal/crypto/Bip32.internal.hpp"
#include "kessal/crypto/asymmetric/key/HDPrivate.hpp"
#include "kessal/protobuf/HDPath.pb.h"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::crypto::internal
{
auto Bip32::blank_key() noexcept -> Bip32Key
{
    return {base::Secret::Blank(base::Secret::Mode::Binary), base::Secret::Blank(base::Secret::Mode::Binary),
            base::ByteArray{}, Bip32Path{}, Bip32Fingerprint{0}};
}

namespace
{
// An Ed25519 secret key in libsodium's form is its 32-byte seed followed by its public key.
constexpr auto node_key_size_ = std::size_t{32};

auto node_path(const asymmetric::key::HDPrivate& key) noexcept -> protobuf::HDPath
{
    auto out = protobuf::HDPath{};

    try {
        // A key without a path derives from an empty record; its children have only the new indexes.
        if (false == key.Path(out)) { out.Clear(); }
    } catch (...) {
        out.Clear();
    }

    return out;
}
} // namespace

auto Bip32::DerivePrivateKey(const asymmetric::key::HDPrivate& parent, std::span<const Bip32Index> path,
                             const PasswordPrompt& reason) const noexcept -> Bip32Key
{
    const auto type = parent.Type();
    const auto record = node_path(parent);
    auto privateKey = parent.PrivateKey(reason);

    if ((asymmetric::Algorithm::ED25519 == type) && (node_key_size_ < privateKey.size())) {
        privateKey = privateKey.substr(0, node_key_size_);
    }

    return DerivePrivateKey(type, record, privateKey, parent.Chaincode(reason), parent.PublicKey(), path);
}

auto Bip32::DerivePublicKey(const asymmetric::key::HDPrivate& parent, std::span<const Bip32Index> path,
                            const PasswordPrompt& reason) const noexcept -> Bip32Key
{
    const auto record = node_path(parent);

    return DerivePublicKey(parent.Type(), record, parent.Chaincode(reason), parent.PublicKey(), path);
}

auto Bip32::Init(const std::shared_ptr<const api::internal::Factory>& factory) noexcept -> void
{
    if (false == bool(factory)) { util::broken_invariant("the BIP-32 service has the library factory"); }
}
} // namespace kessal::crypto::internal

namespace kessal::crypto
{
auto Print(const protobuf::HDPath& path, bool showSeed) -> std::string
{
    auto out = std::string{};

    if (showSeed) {
        const auto& hash = path.seed().hash();
        out = to_hex(reinterpret_cast<const std::byte*>(hash.data()), hash.size());
    } else {
        out = "m";
    }

    for (const auto child : path.child()) {
        out.append(" / ");

        if (bip32_hardened_ <= child) {
            out.append(std::to_string(child & ~bip32_hardened_)).append("'");
        } else {
            out.append(std::to_string(child));
        }
    }

    return out;
}

Bip32::Bip32(std::unique_ptr<Imp> imp) noexcept
    : imp_(std::move(imp))
{
    if (false == bool(imp_)) { util::broken_invariant("the handle holds its implementation"); }
}

Bip32::Bip32(Bip32&&) noexcept = default;

auto Bip32::DeriveKey(EcdsaCurve curve, const base::Secret& seed,
                      std::span<const Bip32Index> path) const noexcept -> Bip32Key
{
    return imp_->DeriveKey(curve, seed, path);
}

auto Bip32::Internal() const noexcept -> internal::Bip32&
{
    return *imp_;
}

auto Bip32::SeedID(std::string_view preimage) const noexcept -> identifier::HDSeed
{
    return imp_->SeedID(preimage);
}

auto Bip32::SerializePrivate(Bip32Network version, Bip32Depth depth, Bip32Fingerprint parent,
                             Bip32Index index, std::string_view chainCode, std::string_view key,
                             Writer&& out) const noexcept -> bool
{
    return imp_->SerializePrivate(version, depth, parent, index, chainCode, key, std::move(out));
}

auto Bip32::SerializePublic(Bip32Network version, Bip32Depth depth, Bip32Fingerprint parent, Bip32Index index,
                            std::string_view chainCode, std::string_view key, Writer&& out) const noexcept
    -> bool
{
    return imp_->SerializePublic(version, depth, parent, index, chainCode, key, std::move(out));
}

Bip32::~Bip32() = default;
} // namespace kessal::crypto
