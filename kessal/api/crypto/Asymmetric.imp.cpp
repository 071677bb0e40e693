#include "kessal/api/crypto/Asymmetric.imp.hpp"

#include <exception>
#include <map>
#include <memory>
#include <source_location>
#include <utility>

#include "kessal/api/Crypto.internal.hpp"
#include "kessal/api/Session.hpp"
#include "kessal/api/Session.internal.hpp"
#include "kessal/api/crypto/Asymmetric.factory.hpp"
#include "kessal/api/session/Crypto.hpp"
#include "kessal/api/session/Factory.hpp"
#include "kessal/base/ByteArray.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/crypto/Bip32.hpp"
#include "kessal/crypto/EcdsaProvider.hpp"
#include "kessal/crypto/Parameters.hpp"
#include "kessal/crypto/asymmetric/key/Ed25519.factory.hpp"
#include "kessal/crypto/asymmetric/key/Secp256k1.factory.hpp"
#include "kessal/identifier/HDSeed.hpp"
#include "kessal/identifier/Identifier.internal.hpp"
#include "kessal/protobuf/AsymmetricKey.pb.h"
#include "kessal/protobuf/Enums.pb.h"
#include "kessal/protobuf/HDPath.pb.h"
#include "kessal/protobuf/KeyTranslations.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::api::crypto::imp
{
using kessal::crypto::EcdsaCurve;

namespace
{
constexpr auto default_role_ = Asymmetric::Role::Sign;
constexpr auto default_version_ = std::uint32_t{2};

const auto curve_to_key_type_ = std::map<EcdsaCurve, Asymmetric::Algorithm>{
    {EcdsaCurve::invalid, Asymmetric::Algorithm::Error},
    {EcdsaCurve::secp256k1, Asymmetric::Algorithm::Secp256k1},
    {EcdsaCurve::ed25519, Asymmetric::Algorithm::ED25519},
};

auto invalid_type(Asymmetric::Algorithm type,
                  const std::source_location& location = std::source_location::current()) -> void
{
    util::LogError()(location)("Invalid key type: ")(kessal::crypto::asymmetric::print(type)).Flush();
}
} // namespace

Asymmetric::Asymmetric(const api::internal::Session& api) noexcept
    : api_(api)
{}

auto Asymmetric::API() const noexcept -> const api::Session&
{
    return api_.Self();
}

auto Asymmetric::serialize_path(const identifier::HDSeed& seedID,
                                const kessal::crypto::Bip32Path& path) noexcept(false) -> protobuf::HDPath
{
    auto out = protobuf::HDPath{};
    out.set_version(1);

    if (false == seedID.Internal().Serialize(*out.mutable_seed())) {
        util::LogError()(std::source_location::current())("Failed to serialize seed identifier").Flush();
    }

    for (const auto index : path) {
        out.add_child(index);
    }

    return out;
}

template <typename T>
auto Asymmetric::instantiate_curve_key(const protobuf::AsymmetricKey& serialized,
                                       allocator_type alloc) const noexcept -> T
{
    switch (serialized.type()) {
    case protobuf::AKEYTYPE_SECP256K1:
    case protobuf::AKEYTYPE_ED25519: {
        const auto type = protobuf::translate(serialized.type());
        const auto& ecdsa = api_.Crypto().Internal().EllipticProvider(type);

        if (Algorithm::Secp256k1 == type) { return factory::Secp256k1Key(API(), ecdsa, serialized, alloc); }

        return factory::Ed25519Key(API(), ecdsa, serialized, alloc);
    }
    case protobuf::AKEYTYPE_LEGACY: {
        util::LogError()(std::source_location::current())("Wrong key type (RSA)").Flush();

        return T{alloc};
    }
    default: {
        return T{alloc};
    }
    }
}

auto Asymmetric::InstantiateECKey(const protobuf::AsymmetricKey& serialized,
                                  allocator_type alloc) const noexcept -> EllipticCurve
{
    return instantiate_curve_key<EllipticCurve>(serialized, alloc);
}

auto Asymmetric::InstantiateHDKey(const protobuf::AsymmetricKey& serialized,
                                  allocator_type alloc) const noexcept -> HD
{
    return instantiate_curve_key<HD>(serialized, alloc);
}

auto Asymmetric::InstantiateKey(const protobuf::AsymmetricKey& serialized,
                                allocator_type alloc) const noexcept -> Key
{
    const auto type = protobuf::translate(serialized.type());

    switch (type) {
    case Algorithm::Secp256k1:
    case Algorithm::ED25519: {
        return instantiate_curve_key<HD>(serialized, alloc);
    }
    case Algorithm::Legacy: {
        // RSA keys are not part of this library build.
        util::LogError()(std::source_location::current())("Unsupported key type: ")(
            kessal::crypto::asymmetric::print(type))
            .Flush();

        return Key{alloc};
    }
    default: {
        invalid_type(type);

        return Key{alloc};
    }
    }
}

auto Asymmetric::InstantiateKey(Algorithm type, const identifier::HDSeed& seedID,
                                const kessal::crypto::Bip32Key& material, Role role, std::uint32_t version,
                                const PasswordPrompt& reason, allocator_type alloc) const noexcept -> HD
{
    try {
        const auto& [privateKey, chainCode, publicKey, path, parent] = material;

        switch (type) {
        case Algorithm::Secp256k1: {
            return factory::Secp256k1Key(API(), api_.Crypto().Internal().EllipticProvider(type), privateKey,
                                         chainCode, publicKey, serialize_path(seedID, path), parent, role,
                                         version, reason, alloc);
        }
        case Algorithm::ED25519: {
            return factory::Ed25519Key(API(), api_.Crypto().Internal().EllipticProvider(type), privateKey,
                                       chainCode, publicKey, serialize_path(seedID, path), parent, role,
                                       version, reason, alloc);
        }
        default: {
            invalid_type(type);

            return HD{alloc};
        }
        }
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return HD{alloc};
    }
}

auto Asymmetric::InstantiateSecp256k1Key(std::string_view publicKey, Role role, std::uint32_t version,
                                         const PasswordPrompt& reason, allocator_type alloc) const noexcept
    -> Secp256k1
{
    static const auto blank = api_.Factory().Secret(0);
    const auto type = Algorithm::Secp256k1;

    return factory::Secp256k1Key(API(), api_.Crypto().Internal().EllipticProvider(type), blank,
                                 api_.Factory().DataFromBytes(publicKey), role, version, reason, alloc);
}

auto Asymmetric::InstantiateSecp256k1Key(const base::Secret& privateKey, Role role, std::uint32_t version,
                                         const PasswordPrompt& reason, allocator_type alloc) const noexcept
    -> Secp256k1
{
    const auto& ecdsa = api_.Crypto().Internal().EllipticProvider(Algorithm::Secp256k1);
    auto publicKey = api_.Factory().Data();

    if (false == ecdsa.ScalarMultiplyBase(privateKey.Bytes(), publicKey.WriteInto())) {
        util::LogError()(std::source_location::current())("Failed to calculate public key").Flush();

        return Secp256k1{alloc};
    }

    return factory::Secp256k1Key(API(), ecdsa, privateKey, publicKey, role, version, reason, alloc);
}

auto Asymmetric::NewHDKey(const identifier::HDSeed& seedID, const base::Secret& seed, EcdsaCurve curve,
                          const kessal::crypto::Bip32Path& path, Role role, std::uint32_t version,
                          const PasswordPrompt& reason, allocator_type alloc) const noexcept(false) -> HD
{
    const auto type = curve_to_key_type_.at(curve);

    return InstantiateKey(type, seedID, api_.Crypto().BIP32().DeriveKey(curve, seed, path), role, version,
                          reason, alloc);
}

auto Asymmetric::NewKey(const kessal::crypto::Parameters& parameters, Role role, std::uint32_t version,
                        const PasswordPrompt& reason, allocator_type alloc) const noexcept -> Key
{
    const auto type = parameters.Algorithm();

    switch (type) {
    case Algorithm::Secp256k1: {
        return factory::Secp256k1Key(API(), api_.Crypto().Internal().EllipticProvider(type), role, version,
                                     reason, alloc);
    }
    case Algorithm::ED25519: {
        return factory::Ed25519Key(API(), api_.Crypto().Internal().EllipticProvider(type), role, version,
                                   reason, alloc);
    }
    case Algorithm::Legacy: {
        // RSA keys are not part of this library build.
        util::LogError()(std::source_location::current())("Unsupported key type: ")(
            kessal::crypto::asymmetric::print(type))
            .Flush();

        return Key{alloc};
    }
    default: {
        invalid_type(type);

        return Key{alloc};
    }
    }
}

auto Asymmetric::NewSecp256k1Key(const identifier::HDSeed& seedID, const base::Secret& seed,
                                 const kessal::crypto::Bip32Path& path, Role role, std::uint32_t version,
                                 const PasswordPrompt& reason, allocator_type alloc) const noexcept
    -> Secp256k1
{
    try {
        const auto [privateKey, chainCode, publicKey, derived, parent] =
            api_.Crypto().BIP32().DeriveKey(EcdsaCurve::secp256k1, seed, path);

        return factory::Secp256k1Key(API(), api_.Crypto().Internal().EllipticProvider(Algorithm::Secp256k1),
                                     privateKey, chainCode, publicKey, serialize_path(seedID, derived),
                                     parent, role, version, reason, alloc);
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return Secp256k1{alloc};
    }
}

auto Asymmetric::InstantiateKey(Algorithm type, const identifier::HDSeed& seedID,
                                const kessal::crypto::Bip32Key& material, const PasswordPrompt& reason,
                                allocator_type alloc) const noexcept -> HD
{
    return InstantiateKey(type, seedID, material, default_role_, default_version_, reason, alloc);
}

auto Asymmetric::InstantiateKey(Algorithm type, const identifier::HDSeed& seedID,
                                const kessal::crypto::Bip32Key& material, Role role,
                                const PasswordPrompt& reason, allocator_type alloc) const noexcept -> HD
{
    return InstantiateKey(type, seedID, material, role, default_version_, reason, alloc);
}

auto Asymmetric::InstantiateKey(Algorithm type, const identifier::HDSeed& seedID,
                                const kessal::crypto::Bip32Key& material, std::uint32_t version,
                                const PasswordPrompt& reason, allocator_type alloc) const noexcept -> HD
{
    return InstantiateKey(type, seedID, material, default_role_, version, reason, alloc);
}

auto Asymmetric::InstantiateSecp256k1Key(std::string_view publicKey, const PasswordPrompt& reason,
                                         allocator_type alloc) const noexcept -> Secp256k1
{
    return InstantiateSecp256k1Key(publicKey, default_role_, default_version_, reason, alloc);
}

auto Asymmetric::InstantiateSecp256k1Key(std::string_view publicKey, Role role, const PasswordPrompt& reason,
                                         allocator_type alloc) const noexcept -> Secp256k1
{
    return InstantiateSecp256k1Key(publicKey, role, default_version_, reason, alloc);
}

auto Asymmetric::InstantiateSecp256k1Key(std::string_view publicKey, std::uint32_t version,
                                         const PasswordPrompt& reason, allocator_type alloc) const noexcept
    -> Secp256k1
{
    return InstantiateSecp256k1Key(publicKey, default_role_, version, reason, alloc);
}

auto Asymmetric::InstantiateSecp256k1Key(const base::Secret& privateKey, const PasswordPrompt& reason,
                                         allocator_type alloc) const noexcept -> Secp256k1
{
    return InstantiateSecp256k1Key(privateKey, default_role_, default_version_, reason, alloc);
}

auto Asymmetric::InstantiateSecp256k1Key(const base::Secret& privateKey, Role role,
                                         const PasswordPrompt& reason, allocator_type alloc) const noexcept
    -> Secp256k1
{
    return InstantiateSecp256k1Key(privateKey, role, default_version_, reason, alloc);
}

auto Asymmetric::InstantiateSecp256k1Key(const base::Secret& privateKey, std::uint32_t version,
                                         const PasswordPrompt& reason, allocator_type alloc) const noexcept
    -> Secp256k1
{
    return InstantiateSecp256k1Key(privateKey, default_role_, version, reason, alloc);
}

auto Asymmetric::NewHDKey(const identifier::HDSeed& seedID, const base::Secret& seed,
                          kessal::crypto::EcdsaCurve curve, const kessal::crypto::Bip32Path& path,
                          const PasswordPrompt& reason, allocator_type alloc) const noexcept(false) -> HD
{
    return NewHDKey(seedID, seed, curve, path, default_role_, default_version_, reason, alloc);
}

auto Asymmetric::NewHDKey(const identifier::HDSeed& seedID, const base::Secret& seed,
                          kessal::crypto::EcdsaCurve curve, const kessal::crypto::Bip32Path& path, Role role,
                          const PasswordPrompt& reason, allocator_type alloc) const noexcept(false) -> HD
{
    return NewHDKey(seedID, seed, curve, path, role, default_version_, reason, alloc);
}

auto Asymmetric::NewHDKey(const identifier::HDSeed& seedID, const base::Secret& seed,
                          kessal::crypto::EcdsaCurve curve, const kessal::crypto::Bip32Path& path,
                          std::uint32_t version, const PasswordPrompt& reason, allocator_type alloc) const
    noexcept(false) -> HD
{
    return NewHDKey(seedID, seed, curve, path, default_role_, version, reason, alloc);
}

auto Asymmetric::NewKey(const kessal::crypto::Parameters& parameters, const PasswordPrompt& reason,
                        allocator_type alloc) const noexcept -> Key
{
    return NewKey(parameters, default_role_, default_version_, reason, alloc);
}

auto Asymmetric::NewKey(const kessal::crypto::Parameters& parameters, Role role, const PasswordPrompt& reason,
                        allocator_type alloc) const noexcept -> Key
{
    return NewKey(parameters, role, default_version_, reason, alloc);
}

auto Asymmetric::NewKey(const kessal::crypto::Parameters& parameters, std::uint32_t version,
                        const PasswordPrompt& reason, allocator_type alloc) const noexcept -> Key
{
    return NewKey(parameters, default_role_, version, reason, alloc);
}

auto Asymmetric::NewSecp256k1Key(const identifier::HDSeed& seedID, const base::Secret& seed,
                                 const kessal::crypto::Bip32Path& path, const PasswordPrompt& reason,
                                 allocator_type alloc) const noexcept -> Secp256k1
{
    return NewSecp256k1Key(seedID, seed, path, default_role_, default_version_, reason, alloc);
}

auto Asymmetric::NewSecp256k1Key(const identifier::HDSeed& seedID, const base::Secret& seed,
                                 const kessal::crypto::Bip32Path& path, Role role,
                                 const PasswordPrompt& reason, allocator_type alloc) const noexcept
    -> Secp256k1
{
    return NewSecp256k1Key(seedID, seed, path, role, default_version_, reason, alloc);
}

auto Asymmetric::NewSecp256k1Key(const identifier::HDSeed& seedID, const base::Secret& seed,
                                 const kessal::crypto::Bip32Path& path, std::uint32_t version,
                                 const PasswordPrompt& reason, allocator_type alloc) const noexcept
    -> Secp256k1
{
    return NewSecp256k1Key(seedID, seed, path, default_role_, version, reason, alloc);
}
} // namespace kessal::api::crypto::imp

namespace kessal::factory
{
auto AsymmetricAPI(const api::internal::Session& api) noexcept -> std::unique_ptr<api::crypto::Asymmetric>
{
    return std::make_unique<api::crypto::imp::Asymmetric>(api);
}
} // namespace kessal::factory
