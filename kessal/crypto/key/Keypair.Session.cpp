// Key pairs made through the session's key services: fresh, restored from records, or derived from a seed.

#include <exception>
#include <source_location>
#include <utility>

#include "kessal/api/Session.hpp"
#include "kessal/api/crypto/Asymmetric.internal.hpp"
#include "kessal/api/crypto/Seed.hpp"
#include "kessal/api/session/Crypto.hpp"
#include "kessal/crypto/Bip32.hpp"
#include "kessal/crypto/asymmetric/key/HD.hpp"
#include "kessal/crypto/key/Keypair.factory.hpp"
#include "kessal/crypto/key/Keypair.imp.hpp"
#include "kessal/protobuf/AsymmetricKey.pb.h"
#include "kessal/protobuf/KeyTranslations.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::factory
{
namespace
{
constexpr auto hardened = std::uint32_t{0x80000000};

auto failed(std::string_view text,
            const std::source_location& location = std::source_location::current()) noexcept
    -> std::unique_ptr<crypto::key::Keypair>
{
    util::LogError()(location)(text).Flush();

    return Keypair();
}

auto pair_of(const api::Session& api, crypto::asymmetric::Role role, crypto::asymmetric::Key&& key) noexcept
    -> std::unique_ptr<crypto::key::Keypair>
{
    if (false == key.IsValid()) { return failed("Failed to instantiate key"); }

    auto publicKey = key.asPublic();

    return Keypair(api, role, std::move(publicKey), std::move(key));
}

auto role_tag(crypto::asymmetric::Role role) noexcept -> std::uint32_t
{
    switch (role) {
    case crypto::asymmetric::Role::Auth:
        return nym_key_auth;
    case crypto::asymmetric::Role::Encrypt:
        return nym_key_encrypt;
    case crypto::asymmetric::Role::Sign:
        return nym_key_sign;
    case crypto::asymmetric::Role::Error:
    default:
        return 0u;
    }
}
} // namespace

auto Keypair(const api::Session& api, const crypto::Parameters& parameters, std::uint32_t version,
             crypto::asymmetric::Role role, const PasswordPrompt& reason) noexcept
    -> std::unique_ptr<crypto::key::Keypair>
{
    return pair_of(api, role, api.Crypto().Asymmetric().NewKey(parameters, role, version, reason));
}

auto Keypair(const api::Session& api, const protobuf::AsymmetricKey& publicKey) noexcept
    -> std::unique_ptr<crypto::key::Keypair>
{
    auto key = api.Crypto().Asymmetric().Internal().InstantiateKey(publicKey);

    if (false == key.IsValid()) { return failed("Failed to instantiate public key"); }

    return Keypair(api, protobuf::translate(publicKey.role()), std::move(key),
                   crypto::asymmetric::Key{crypto::asymmetric::Key::allocator_type{}});
}

auto Keypair(const api::Session& api, const protobuf::AsymmetricKey& publicKey,
             const protobuf::AsymmetricKey& privateKey) noexcept -> std::unique_ptr<crypto::key::Keypair>
{
    const auto& asymmetric = api.Crypto().Asymmetric().Internal();
    auto pub = asymmetric.InstantiateKey(publicKey);
    auto key = asymmetric.InstantiateKey(privateKey);

    if ((false == pub.IsValid()) || (false == key.IsValid())) {
        return failed("Failed to instantiate keypair");
    }

    // A private record of another key would let this pair sign for a public key it does not hold.
    if (pub.PublicKey() != key.PublicKey()) { return failed("Private key does not match public key"); }

    return Keypair(api, protobuf::translate(publicKey.role()), std::move(pub), std::move(key));
}

auto Keypair(const api::Session& api, const identifier::HDSeed& seed, std::uint32_t nym,
             std::uint32_t credentialSet, std::uint32_t credential, crypto::EcdsaCurve curve,
             crypto::asymmetric::Role role, std::uint32_t version, const PasswordPrompt& reason) noexcept
    -> std::unique_ptr<crypto::key::Keypair>
{
    const auto tag = role_tag(role);

    if (0u == tag) { return failed("Invalid key role"); }

    const auto path = crypto::Bip32Path{nym_key_purpose, nym | hardened, credentialSet | hardened,
                                        credential | hardened, tag};

    return pair_of(api, role, api.Crypto().Seed().GetHDKey(seed, curve, path, role, version, reason));
}
} // namespace kessal::factory
