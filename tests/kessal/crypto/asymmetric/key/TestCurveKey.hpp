#pragma once

#include <string_view>
#include <utility>

#include "kessal/api/Crypto.internal.hpp"
#include "kessal/base/ByteArray.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/crypto/EcdsaProvider.hpp"
#include "kessal/crypto/asymmetric/key/EllipticCurve.imp.hpp"
#include "kessal/crypto/symmetric/Key.hpp"
#include "kessal/protobuf/AsymmetricKey.pb.h"
#include "kessal/util/pmr/Construct.hpp"
#include "kessal/util/pmr/Deleter.hpp"
#include "tests/support/session/Session.hpp"

namespace kessal::crypto::asymmetric::test
{
// A secp256k1 key as the concrete curve kinds are built on the elliptic-curve layer: every constructor of
// that layer, and the replacements its tweaks ask for, made as objects of this same class.
class TestCurveKey final : public key::implementation::EllipticCurve
{
public:
    static auto provider(const ::test::Session& session) -> const crypto::EcdsaProvider&
    {
        return session.Crypto().Internal().EllipticProvider(Algorithm::Secp256k1);
    }

    [[nodiscard]] auto clone(allocator_type alloc) const noexcept -> KeyPrivate* final
    {
        return util::pmr::construct<TestCurveKey>(alloc, *this);
    }
    [[nodiscard]] auto get_deleter() noexcept -> delete_function final
    {
        return util::pmr::Deleter::Factory(this);
    }

    // A stored key.
    TestCurveKey(const ::test::Session& session, const protobuf::AsymmetricKey& record,
                 allocator_type alloc = {})
        : KeyPrivate(alloc)
        , EllipticCurvePrivate(alloc)
        , key::implementation::EllipticCurve(session.Self(), provider(session), record, alloc)
    {}
    // A new key pair.
    TestCurveKey(const ::test::Session& session, symmetric::Key& sessionKey, const PasswordPrompt& reason,
                 allocator_type alloc = {})
        : KeyPrivate(alloc)
        , EllipticCurvePrivate(alloc)
        , key::implementation::EllipticCurve(session.Self(), provider(session), Algorithm::Secp256k1,
                                             asymmetric::Role::Sign, 2u, sessionKey, reason, alloc)
    {}
    // A given pair whose private key `sessionKey` encrypts.
    TestCurveKey(const ::test::Session& session, const base::Secret& prv, const base::Data& pub,
                 symmetric::Key& sessionKey, const PasswordPrompt& reason, allocator_type alloc = {})
        : KeyPrivate(alloc)
        , EllipticCurvePrivate(alloc)
        , key::implementation::EllipticCurve(session.Self(), provider(session), Algorithm::Secp256k1, prv,
                                             pub, asymmetric::Role::Sign, 2u, sessionKey, reason, alloc)
    {}
    // A given key without a session key.
    TestCurveKey(const ::test::Session& session, const base::Secret& prv, const base::Data& pub,
                 allocator_type alloc = {})
        : KeyPrivate(alloc)
        , EllipticCurvePrivate(alloc)
        , key::implementation::EllipticCurve(session.Self(), provider(session), Algorithm::Secp256k1, prv,
                                             pub, asymmetric::Role::Sign, 2u, alloc)
    {}
    TestCurveKey(const TestCurveKey& rhs, allocator_type alloc)
        : KeyPrivate(alloc)
        , EllipticCurvePrivate(alloc)
        , key::implementation::EllipticCurve(rhs, alloc)
    {}
    TestCurveKey(const TestCurveKey& rhs, std::string_view pub, allocator_type alloc)
        : KeyPrivate(alloc)
        , EllipticCurvePrivate(alloc)
        , key::implementation::EllipticCurve(rhs, pub, alloc)
    {}
    TestCurveKey(const TestCurveKey& rhs, base::Secret&& prv, allocator_type alloc)
        : KeyPrivate(alloc)
        , EllipticCurvePrivate(alloc)
        , key::implementation::EllipticCurve(rhs, std::move(prv), alloc)
    {}

private:
    [[nodiscard]] auto replace_public_key(std::string_view pub, allocator_type alloc) const noexcept(false)
        -> EllipticCurvePrivate* final
    {
        return util::pmr::construct<TestCurveKey>(alloc, *this, pub);
    }
    [[nodiscard]] auto replace_secret_key(base::Secret&& prv, allocator_type alloc) const noexcept(false)
        -> EllipticCurvePrivate* final
    {
        return util::pmr::construct<TestCurveKey>(alloc, *this, std::move(prv));
    }
};
} // namespace kessal::crypto::asymmetric::test
