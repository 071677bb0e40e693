#include "kessal/crypto/asymmetric/key/Secp256k1.imp.hpp"

#include <array>
#include <cstddef>
#include <exception>
#include <memory_resource>
#include <source_location>
#include <stdexcept>
#include <utility>

#include "kessal/api/Crypto.internal.hpp"
#include "kessal/api/Session.hpp"
#include "kessal/api/crypto/Symmetric.hpp"
#include "kessal/api/session/Crypto.hpp"
#include "kessal/api/session/Factory.hpp"
#include "kessal/base/Data.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/crypto/EcdsaProvider.hpp"
#include "kessal/crypto/Secp256k1.hpp"
#include "kessal/crypto/asymmetric/key/Factory.imp.hpp"
#include "kessal/crypto/asymmetric/key/Secp256k1.factory.hpp"
#include "kessal/crypto/symmetric/Key.hpp"
#include "kessal/protobuf/HDPath.pb.h"
#include "kessal/util/Logger.hpp"
#include "kessal/util/pmr/Construct.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal::crypto::asymmetric::key::implementation
{
namespace
{
constexpr auto secp256k1_algorithm_ = asymmetric::Algorithm::Secp256k1;
} // namespace

Secp256k1::Secp256k1(const api::Session& api, const crypto::EcdsaProvider& ecdsa,
                     const protobuf::AsymmetricKey& serializedKey, allocator_type alloc) noexcept(false)
    : asymmetric::KeyPrivate(alloc)
    , EllipticCurvePrivate(alloc)
    , HDPrivate(alloc)
    , CurveKey(alloc, api, ecdsa, serializedKey, alloc)
    , uncompressed_()
{}

Secp256k1::Secp256k1(const api::Session& api, const crypto::EcdsaProvider& ecdsa, asymmetric::Role role,
                     std::uint32_t version, symmetric::Key& sessionKey, const PasswordPrompt& reason,
                     allocator_type alloc) noexcept(false)
    : asymmetric::KeyPrivate(alloc)
    , EllipticCurvePrivate(alloc)
    , HDPrivate(alloc)
    , CurveKey(alloc, api, ecdsa, secp256k1_algorithm_, role, version, sessionKey, reason, alloc)
    , uncompressed_()
{
    require_generated();
}

Secp256k1::Secp256k1(const api::Session& api, const crypto::EcdsaProvider& ecdsa,
                     const base::Secret& privateKey, const base::Data& publicKey, asymmetric::Role role,
                     std::uint32_t version, symmetric::Key& sessionKey, const PasswordPrompt& reason,
                     allocator_type alloc) noexcept(false)
    : asymmetric::KeyPrivate(alloc)
    , EllipticCurvePrivate(alloc)
    , HDPrivate(alloc)
    , CurveKey(alloc, api, ecdsa, secp256k1_algorithm_, privateKey, publicKey, role, version, sessionKey,
               reason, alloc)
    , uncompressed_()
{}

Secp256k1::Secp256k1(const api::Session& api, const crypto::EcdsaProvider& ecdsa,
                     const base::Secret& privateKey, const base::Secret& chainCode,
                     const base::Data& publicKey, const protobuf::HDPath& path, Bip32Fingerprint parent,
                     asymmetric::Role role, std::uint32_t version, symmetric::Key& sessionKey,
                     const PasswordPrompt& reason, allocator_type alloc) noexcept(false)
    : asymmetric::KeyPrivate(alloc)
    , EllipticCurvePrivate(alloc)
    , HDPrivate(alloc)
    , CurveKey(alloc, api, ecdsa, secp256k1_algorithm_, privateKey, chainCode, publicKey, path, parent, role,
               version, sessionKey, reason, alloc)
    , uncompressed_()
{}

Secp256k1::Secp256k1(const api::Session& api, const crypto::EcdsaProvider& ecdsa,
                     const base::Secret& privateKey, const base::Secret& chainCode,
                     const base::Data& publicKey, const protobuf::HDPath& path, Bip32Fingerprint parent,
                     asymmetric::Role role, std::uint32_t version, allocator_type alloc) noexcept(false)
    : asymmetric::KeyPrivate(alloc)
    , EllipticCurvePrivate(alloc)
    , HDPrivate(alloc)
    , CurveKey(alloc, api, ecdsa, secp256k1_algorithm_, privateKey, chainCode, publicKey, path, parent, role,
               version, alloc)
    , uncompressed_()
{}

Secp256k1::Secp256k1(const Secp256k1& rhs, allocator_type alloc) noexcept(false)
    : asymmetric::KeyPrivate(alloc)
    , EllipticCurvePrivate(alloc)
    , HDPrivate(alloc)
    , CurveKey(alloc, rhs, alloc)
    , uncompressed_([&] {
        auto lock = Lock{rhs.lock_};

        return rhs.uncompressed_;
    }())
{}

Secp256k1::Secp256k1(const Secp256k1& rhs, std::string_view newPublic, allocator_type alloc) noexcept(false)
    : asymmetric::KeyPrivate(alloc)
    , EllipticCurvePrivate(alloc)
    , HDPrivate(alloc)
    , CurveKey(alloc, rhs, newPublic, alloc)
    , uncompressed_()
{}

Secp256k1::Secp256k1(const Secp256k1& rhs, base::Secret&& newSecretKey, allocator_type alloc) noexcept(false)
    : asymmetric::KeyPrivate(alloc)
    , EllipticCurvePrivate(alloc)
    , HDPrivate(alloc)
    , CurveKey(alloc, rhs, std::move(newSecretKey), alloc)
    , uncompressed_()
{}

auto Secp256k1::UncompressedPubkey() const noexcept -> std::string_view
{
    auto lock = Lock{lock_};

    if (false == uncompressed_.has_value()) {
        try {
            auto& out = uncompressed_.emplace();

            if (false == api_.Crypto().Internal().Libsecp256k1().Uncompress(key_.Bytes(), out.WriteInto())) {
                out.clear();
            }
        } catch (const std::exception& e) {
            util::LogError()(std::source_location::current())(e.what()).Flush();

            return {};
        }
    }

    return uncompressed_->Bytes();
}

Secp256k1::~Secp256k1() = default;
} // namespace kessal::crypto::asymmetric::key::implementation

namespace kessal::factory
{
namespace
{
namespace secp256k1_key
{
using Implementation = crypto::asymmetric::key::implementation::Secp256k1;
using ReturnType = crypto::asymmetric::key::Secp256k1;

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
} // namespace secp256k1_key
} // namespace

auto Secp256k1Key(const api::Session& api, const crypto::EcdsaProvider& ecdsa,
                  const protobuf::AsymmetricKey& serialized, util::alloc::Default alloc) noexcept
    -> crypto::asymmetric::key::Secp256k1
{
    return secp256k1_key::make(alloc, api, ecdsa, serialized);
}

auto Secp256k1Key(const api::Session& api, const crypto::EcdsaProvider& ecdsa, crypto::asymmetric::Role role,
                  std::uint32_t version, const PasswordPrompt& reason, util::alloc::Default alloc) noexcept
    -> crypto::asymmetric::key::Secp256k1
{
    return secp256k1_key::make_protected(alloc, api, reason, ecdsa, role, version);
}

auto Secp256k1Key(const api::Session& api, const crypto::EcdsaProvider& ecdsa, const base::Secret& privateKey,
                  const base::Data& publicKey, crypto::asymmetric::Role role, std::uint32_t version,
                  const PasswordPrompt& reason, util::alloc::Default alloc) noexcept
    -> crypto::asymmetric::key::Secp256k1
{
    return secp256k1_key::make_protected(alloc, api, reason, ecdsa, privateKey, publicKey, role, version);
}

auto Secp256k1Key(const api::Session& api, const crypto::EcdsaProvider& ecdsa, const base::Secret& privateKey,
                  const base::Secret& chainCode, const base::Data& publicKey, const protobuf::HDPath& path,
                  crypto::Bip32Fingerprint parent, crypto::asymmetric::Role role, std::uint32_t version,
                  const PasswordPrompt& reason, util::alloc::Default alloc) noexcept
    -> crypto::asymmetric::key::Secp256k1
{
    return secp256k1_key::make_protected(alloc, api, reason, ecdsa, privateKey, chainCode, publicKey, path,
                                         parent, role, version);
}

auto Secp256k1Key(const api::Session& api, std::string_view publicKey, std::string_view chainCode,
                  util::alloc::Default alloc) noexcept -> crypto::asymmetric::key::Secp256k1
{
    try {
        static const auto blank = api.Factory().Secret(0);
        static const auto path = protobuf::HDPath{};
        const auto& ecdsa =
            api.Crypto().Internal().EllipticProvider(crypto::asymmetric::Algorithm::Secp256k1);
        const auto code = api.Factory().SecretFromBytes(chainCode);
        const auto key = api.Factory().DataFromBytes(publicKey);

        return secp256k1_key::make(alloc, api, ecdsa, blank, code, key, path, crypto::Bip32Fingerprint{0},
                                   crypto::asymmetric::Role::Sign, std::uint32_t{2});
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return crypto::asymmetric::key::Secp256k1{alloc};
    }
}
} // namespace kessal::factory
