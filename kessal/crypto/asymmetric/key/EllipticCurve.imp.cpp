#include "kessal/crypto/asymmetric/key/EllipticCurve.imp.hpp"

#include <exception>
#include <memory>
#include <source_location>
#include <stdexcept>
#include <utility>

#include "kessal/api/Factory.hpp"
#include "kessal/api/Session.hpp"
#include "kessal/api/session/Factory.hpp"
#include "kessal/base/Data.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/crypto/EcdsaProvider.hpp"
#include "kessal/crypto/Parameters.hpp"
#include "kessal/protobuf/AsymmetricKey.pb.h"
#include "kessal/protobuf/Ciphertext.pb.h"
#include "kessal/protobuf/Enums.pb.h"
#include "kessal/util/Logger.hpp"

namespace kessal::crypto::asymmetric::key::implementation
{
namespace
{
using util::log_error;

// A private key that should now be held encrypted must be: a missing one fails the construction by
// exception, before the base's invariant check would end the process over it.
auto require(asymmetric::implementation::Key::EncryptedKey key) noexcept(false)
    -> asymmetric::implementation::Key::EncryptedKey
{
    if (false == bool(key)) { throw std::runtime_error{"Failed to instantiate encrypted_key_"}; }

    return key;
}
} // namespace

EllipticCurve::EllipticCurve(const api::Session& api, const crypto::EcdsaProvider& ecdsa,
                             const protobuf::AsymmetricKey& serializedKey,
                             allocator_type alloc) noexcept(false)
    : asymmetric::KeyPrivate(alloc)
    , EllipticCurvePrivate(alloc)
    , asymmetric::implementation::Key(
          api, ecdsa, serializedKey,
          [&](base::Data& pubkey, base::Secret&) -> EncryptedKey {
              return extract_key(api, ecdsa, serializedKey, pubkey);
          },
          alloc)
    , ecdsa_(ecdsa)
{}

EllipticCurve::EllipticCurve(const api::Session& api, const crypto::EcdsaProvider& ecdsa,
                             asymmetric::Algorithm keyType, asymmetric::Role role, std::uint32_t version,
                             symmetric::Key& sessionKey, const PasswordPrompt& reason,
                             allocator_type alloc) noexcept(false)
    : asymmetric::KeyPrivate(alloc)
    , EllipticCurvePrivate(alloc)
    , asymmetric::implementation::Key(
          api, ecdsa, keyType, role, version,
          [&](base::Data& pubkey, base::Secret& prvkey) -> EncryptedKey {
              const auto params = crypto::Parameters{
                  static_cast<const api::Factory&>(api.Factory()).Internal(),
                  crypto::Parameters::DefaultType(), crypto::Parameters::DefaultCredential(),
                  crypto::Parameters::DefaultSource(), 0};

              return require(create_key(sessionKey, ecdsa, params, role, pubkey.WriteInto(),
                                        prvkey.WriteInto(base::Secret::Mode::Binary), prvkey, Writer{},
                                        reason));
          },
          alloc)
    , ecdsa_(ecdsa)
{}

EllipticCurve::EllipticCurve(const api::Session& api, const crypto::EcdsaProvider& ecdsa,
                             asymmetric::Algorithm keyType, const base::Secret& privateKey,
                             const base::Data& publicKey, asymmetric::Role role, std::uint32_t version,
                             symmetric::Key& sessionKey, const PasswordPrompt& reason,
                             allocator_type alloc) noexcept(false)
    : asymmetric::KeyPrivate(alloc)
    , EllipticCurvePrivate(alloc)
    , asymmetric::implementation::Key(
          api, ecdsa, keyType, role, true, false == privateKey.empty(), version,
          api.Factory().DataFromBytes(publicKey.Bytes()),
          [&](base::Data&, base::Secret&) -> EncryptedKey {
              return require(encrypt_key(privateKey.Bytes(), true, sessionKey, reason));
          },
          {}, alloc)
    , ecdsa_(ecdsa)
{}

EllipticCurve::EllipticCurve(const api::Session& api, const crypto::EcdsaProvider& ecdsa,
                             asymmetric::Algorithm keyType, const base::Secret& privateKey,
                             const base::Data& publicKey, asymmetric::Role role, std::uint32_t version,
                             allocator_type alloc) noexcept(false)
    : asymmetric::KeyPrivate(alloc)
    , EllipticCurvePrivate(alloc)
    , asymmetric::implementation::Key(api, ecdsa, keyType, role, true, false == privateKey.empty(), version,
                                      api.Factory().DataFromBytes(publicKey.Bytes()), {},
                                      privateKey.empty() ? PlaintextExtractor{} : PlaintextExtractor{[&] {
                                          return base::Secret{privateKey};
                                      }},
                                      alloc)
    , ecdsa_(ecdsa)
{}

EllipticCurve::EllipticCurve(const EllipticCurve& rhs, allocator_type alloc) noexcept(false)
    : asymmetric::KeyPrivate(alloc)
    , EllipticCurvePrivate(alloc)
    , asymmetric::implementation::Key(rhs, alloc)
    , ecdsa_(rhs.ecdsa_)
{}

EllipticCurve::EllipticCurve(const EllipticCurve& rhs, std::string_view newPublic,
                             allocator_type alloc) noexcept(false)
    : asymmetric::KeyPrivate(alloc)
    , EllipticCurvePrivate(alloc)
    , asymmetric::implementation::Key(rhs, newPublic, alloc)
    , ecdsa_(rhs.ecdsa_)
{}

EllipticCurve::EllipticCurve(const EllipticCurve& rhs, base::Secret&& newSecretKey,
                             allocator_type alloc) noexcept(false)
    : asymmetric::KeyPrivate(alloc)
    , EllipticCurvePrivate(alloc)
    , asymmetric::implementation::Key(rhs, calculate_public(rhs, newSecretKey), std::move(newSecretKey),
                                      alloc)
    , ecdsa_(rhs.ecdsa_)
{}

auto EllipticCurve::calculate_public(const EllipticCurve& rhs, const base::Secret& secretKey) noexcept
    -> base::ByteArray
{
    auto out = rhs.api_.Factory().Data();

    if (false == rhs.ecdsa_.ScalarMultiplyBase(secretKey.Bytes(), out.WriteInto())) {
        log_error("Failed to calculate public key");

        return rhs.api_.Factory().Data();
    }

    return out;
}

auto EllipticCurve::extract_key(const api::Session&, const crypto::EcdsaProvider&,
                                const protobuf::AsymmetricKey& serialized, base::Data& publicKey) noexcept
    -> EncryptedKey
{
    publicKey.Assign(serialized.key());

    if ((protobuf::KEYMODE_PRIVATE != serialized.mode()) || (false == serialized.has_encryptedkey())) {
        return {};
    }

    try {
        return std::make_unique<const protobuf::Ciphertext>(serialized.encryptedkey());
    } catch (...) {
        return {};
    }
}

auto EllipticCurve::IncrementPrivate(const base::Secret& scalar, const PasswordPrompt& reason,
                                     allocator_type alloc) const noexcept -> key::EllipticCurve
{
    try {
        auto lock = Lock{lock_};
        const base::Secret* current = nullptr;

        try {
            current = &get_private_key(lock, reason);
        } catch (const std::exception& e) {
            log_error(e.what());

            return key::EllipticCurve{alloc};
        }

        auto sum = api_.Factory().Secret(0);

        if (false ==
            ecdsa_.ScalarAdd(current->Bytes(), scalar.Bytes(), sum.WriteInto(base::Secret::Mode::Binary))) {
            throw std::runtime_error{"Failed to increment private key"};
        }

        auto* const out = replace_secret_key(std::move(sum), alloc);

        if (nullptr == out) { throw std::runtime_error{"Failed to increment private key"}; }

        return key::EllipticCurve{out};
    } catch (const std::exception& e) {
        log_error(e.what());

        return key::EllipticCurve{alloc};
    }
}

auto EllipticCurve::IncrementPublic(const base::Secret& scalar, allocator_type alloc) const noexcept
    -> key::EllipticCurve
{
    // key_ is fixed once the key is built, so no lock is needed.
    try {
        auto sum = api_.Factory().Data();

        if (false == ecdsa_.PubkeyAdd(key_.Bytes(), scalar.Bytes(), sum.WriteInto())) {
            throw std::runtime_error{"Failed to increment public key"};
        }

        auto* const out = replace_public_key(sum.Bytes(), alloc);

        if (nullptr == out) { throw std::runtime_error{"Failed to increment public key"}; }

        return key::EllipticCurve{out};
    } catch (const std::exception& e) {
        log_error(e.what());

        return key::EllipticCurve{alloc};
    }
}

auto EllipticCurve::SignDER(std::string_view preimage, crypto::HashType hash, Writer&& signature,
                            const PasswordPrompt& reason) const noexcept -> bool
{
    auto lock = Lock{lock_};

    if (false == has_private(lock)) {
        log_error("Missing private key");

        return false;
    }

    const auto secret = private_key(lock, reason);

    if (ecdsa_.SignDER(preimage, secret, hash, std::move(signature))) { return true; }

    log_error("Failed to sign preimage");

    return false;
}

EllipticCurve::~EllipticCurve() = default;
} // namespace kessal::crypto::asymmetric::key::implementation
