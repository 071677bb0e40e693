#include "kessal/crypto/asymmetric/key/Ed25519.imp.hpp"

#include <array>
#include <cstddef>
#include <exception>
#include <memory_resource>
#include <source_location>
#include <stdexcept>
#include <utility>

#include "kessal/api/Session.hpp"
#include "kessal/api/crypto/Symmetric.hpp"
#include "kessal/api/session/Crypto.hpp"
#include "kessal/base/Data.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/crypto/EcdsaProvider.hpp"
#include "kessal/crypto/asymmetric/key/Ed25519.factory.hpp"
#include "kessal/crypto/asymmetric/key/Factory.imp.hpp"
#include "kessal/crypto/sodium/Sodium.hpp"
#include "kessal/crypto/symmetric/Key.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/pmr/Construct.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal::crypto::asymmetric::key::implementation
{
namespace
{
constexpr auto ed25519_algorithm_ = asymmetric::Algorithm::ED25519;
} // namespace

Ed25519::Ed25519(const api::Session& api, const crypto::EcdsaProvider& ecdsa,
                 const protobuf::AsymmetricKey& serializedKey, allocator_type alloc) noexcept(false)
    : asymmetric::KeyPrivate(alloc)
    , EllipticCurvePrivate(alloc)
    , HDPrivate(alloc)
    , CurveKey(alloc, api, ecdsa, serializedKey, alloc)
{}

Ed25519::Ed25519(const api::Session& api, const crypto::EcdsaProvider& ecdsa, asymmetric::Role role,
                 std::uint32_t version, symmetric::Key& sessionKey, const PasswordPrompt& reason,
                 allocator_type alloc) noexcept(false)
    : asymmetric::KeyPrivate(alloc)
    , EllipticCurvePrivate(alloc)
    , HDPrivate(alloc)
    , CurveKey(alloc, api, ecdsa, ed25519_algorithm_, role, version, sessionKey, reason, alloc)
{
    require_generated();
}

Ed25519::Ed25519(const api::Session& api, const crypto::EcdsaProvider& ecdsa, const base::Secret& privateKey,
                 const base::Secret& chainCode, const base::Data& publicKey, const protobuf::HDPath& path,
                 Bip32Fingerprint parent, asymmetric::Role role, std::uint32_t version,
                 symmetric::Key& sessionKey, const PasswordPrompt& reason,
                 allocator_type alloc) noexcept(false)
    : asymmetric::KeyPrivate(alloc)
    , EllipticCurvePrivate(alloc)
    , HDPrivate(alloc)
    , CurveKey(alloc, api, ecdsa, ed25519_algorithm_, privateKey, chainCode, publicKey, path, parent, role,
               version, sessionKey, reason, alloc)
{}

Ed25519::Ed25519(const Ed25519& rhs, allocator_type alloc) noexcept(false)
    : asymmetric::KeyPrivate(alloc)
    , EllipticCurvePrivate(alloc)
    , HDPrivate(alloc)
    , CurveKey(alloc, rhs, alloc)
{}

Ed25519::Ed25519(const Ed25519& rhs, std::string_view newPublic, allocator_type alloc) noexcept(false)
    : asymmetric::KeyPrivate(alloc)
    , EllipticCurvePrivate(alloc)
    , HDPrivate(alloc)
    , CurveKey(alloc, rhs, newPublic, alloc)
{}

Ed25519::Ed25519(const Ed25519& rhs, base::Secret&& newSecretKey, allocator_type alloc) noexcept(false)
    : asymmetric::KeyPrivate(alloc)
    , EllipticCurvePrivate(alloc)
    , HDPrivate(alloc)
    , CurveKey(alloc, rhs, std::move(newSecretKey), alloc)
{}

auto Ed25519::TransportKey(base::Data& publicKey, base::Secret& privateKey,
                           const PasswordPrompt& reason) const noexcept -> bool
{
    auto lock = Lock{lock_};

    if ((false == has_public_) || (false == has_private(lock))) { return false; }

    const auto secret = private_key(lock, reason);

    try {
        return sodium::ToCurveKeypair(secret, key_.Bytes(), privateKey.WriteInto(base::Secret::Mode::Binary),
                                      publicKey.WriteInto());
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return false;
    }
}

Ed25519::~Ed25519() = default;
} // namespace kessal::crypto::asymmetric::key::implementation

namespace kessal::factory
{
namespace
{
namespace ed25519_key
{
using Implementation = crypto::asymmetric::key::implementation::Ed25519;
using ReturnType = crypto::asymmetric::key::Ed25519;

template <typename... Args>
auto make(util::alloc::Default alloc, Args&&... args) noexcept -> ReturnType
{
    return crypto::asymmetric::key::implementation::make_key<Implementation, ReturnType>(
        alloc, std::forward<Args>(args)...);
}

// A key protected by a session key of its own; see protected_key.
template <typename... Args>
auto make_protected(util::alloc::Default alloc, const api::Session& api, const PasswordPrompt& reason,
                    Args&&... args) noexcept -> ReturnType
{
    return crypto::asymmetric::key::implementation::protected_key<Implementation, ReturnType>(
        alloc, api, reason, std::forward<Args>(args)...);
}
} // namespace ed25519_key
} // namespace

auto Ed25519Key(const api::Session& api, const crypto::EcdsaProvider& ecdsa,
                const protobuf::AsymmetricKey& serialized, util::alloc::Default alloc) noexcept
    -> crypto::asymmetric::key::Ed25519
{
    return ed25519_key::make(alloc, api, ecdsa, serialized);
}

auto Ed25519Key(const api::Session& api, const crypto::EcdsaProvider& ecdsa, crypto::asymmetric::Role role,
                std::uint32_t version, const PasswordPrompt& reason, util::alloc::Default alloc) noexcept
    -> crypto::asymmetric::key::Ed25519
{
    return ed25519_key::make_protected(alloc, api, reason, ecdsa, role, version);
}

auto Ed25519Key(const api::Session& api, const crypto::EcdsaProvider& ecdsa, const base::Secret& privateKey,
                const base::Secret& chainCode, const base::Data& publicKey, const protobuf::HDPath& path,
                crypto::Bip32Fingerprint parent, crypto::asymmetric::Role role, std::uint32_t version,
                const PasswordPrompt& reason, util::alloc::Default alloc) noexcept
    -> crypto::asymmetric::key::Ed25519
{
    return ed25519_key::make_protected(alloc, api, reason, ecdsa, privateKey, chainCode, publicKey, path,
                                       parent, role, version);
}
} // namespace kessal::factory
