#pragma once

#include <memory>
#include <string>
#include <utility>

#include "kessal/api/Crypto.internal.hpp"
#include "kessal/base/ByteArray.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/crypto/AsymmetricProvider.hpp"
#include "kessal/crypto/EcdsaProvider.hpp"
#include "kessal/crypto/Parameters.hpp"
#include "kessal/crypto/asymmetric/Key.hpp"
#include "kessal/crypto/asymmetric/Key.imp.hpp"
#include "kessal/crypto/asymmetric/KeyPrivate.hpp"
#include "kessal/crypto/symmetric/Key.hpp"
#include "kessal/protobuf/AsymmetricKey.pb.h"
#include "kessal/protobuf/Ciphertext.pb.h"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/pmr/Construct.hpp"
#include "kessal/util/pmr/Deleter.hpp"
#include "tests/kessal/crypto/Helpers.hpp"
#include "tests/support/session/Session.hpp"

namespace kessal::crypto::asymmetric::test
{
// A key of `type` as the key kinds are built on the base: a new pair through the session's provider for the
// algorithm and a session key, or the encrypted private key read back from a record.
template <Algorithm type>
class CurveTestKey final : public implementation::Key
{
public:
    static auto provider(const ::test::Session& session) -> const crypto::AsymmetricProvider&
    {
        return session.Crypto().Internal().EllipticProvider(type);
    }

    [[nodiscard]] auto clone(allocator_type alloc) const noexcept -> KeyPrivate* final
    {
        return util::pmr::construct<CurveTestKey>(alloc, *this);
    }
    [[nodiscard]] auto get_deleter() noexcept -> delete_function final
    {
        return util::pmr::Deleter::Factory(this);
    }

    // A new key pair whose private key `sessionKey` encrypts.
    CurveTestKey(const ::test::Session& session, symmetric::Key& sessionKey, const PasswordPrompt& reason,
                 allocator_type alloc = {})
        : KeyPrivate(alloc)
        , implementation::Key(
              session.Self(), provider(session), type, asymmetric::Role::Sign,
              asymmetric::Key::DefaultVersion(),
              [&](base::Data& pubkey, base::Secret& prvkey) {
                  const auto factory = ::test::TestFactory{};
                  auto params = std::string{};

                  return create_key(sessionKey, provider(session), Parameters{factory},
                                    asymmetric::Role::Sign, pubkey.WriteInto(),
                                    prvkey.WriteInto(base::Secret::Mode::Binary), prvkey,
                                    util::writer(params), reason);
              },
              alloc)
    {}
    // A stored key.
    CurveTestKey(const ::test::Session& session, const protobuf::AsymmetricKey& record,
                 allocator_type alloc = {})
        : KeyPrivate(alloc)
        , implementation::Key(
              session.Self(), provider(session), record,
              [&](base::Data&, base::Secret&) -> EncryptedKey {
                  if (false == record.has_encryptedkey()) { return {}; }

                  return std::make_unique<const protobuf::Ciphertext>(record.encryptedkey());
              },
              alloc)
    {}
    // Other key material, in the clear only.
    CurveTestKey(const CurveTestKey& rhs, base::ByteArray&& pubkey, base::Secret&& prvkey,
                 allocator_type alloc = {})
        : KeyPrivate(alloc)
        , implementation::Key(rhs, std::move(pubkey), std::move(prvkey), alloc)
    {}
    CurveTestKey(const CurveTestKey& rhs, allocator_type alloc)
        : KeyPrivate(alloc)
        , implementation::Key(rhs, alloc)
    {}
};

using TestKey = CurveTestKey<Algorithm::Secp256k1>;
using Ed25519TestKey = CurveTestKey<Algorithm::ED25519>;
} // namespace kessal::crypto::asymmetric::test
