#pragma once

#include <memory>
#include <string>
#include <utility>

#include "kessal/base/ByteArray.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/crypto/AsymmetricProvider.hpp"
#include "kessal/crypto/EcdsaProvider.hpp"
#include "kessal/api/Crypto.internal.hpp"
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
// A secp256k1 key as later key kinds are built on the base: a new pair through the provider and a session
// key, or the encrypted private key read back from a record.
class TestKey final : public implementation::Key
{
public:
    static auto provider(const ::test::Session& session) -> const crypto::AsymmetricProvider&
    {
        return session.Crypto().Internal().EllipticProvider(Algorithm::Secp256k1);
    }

    [[nodiscard]] auto clone(allocator_type alloc) const noexcept -> KeyPrivate* final
    {
        return util::pmr::construct<TestKey>(alloc, *this);
    }
    [[nodiscard]] auto get_deleter() noexcept -> delete_function final
    {
        return util::pmr::Deleter::Factory(this);
    }

    // A new key pair whose private key `sessionKey` encrypts.
    TestKey(const ::test::Session& session, symmetric::Key& sessionKey, const PasswordPrompt& reason,
            allocator_type alloc = {})
        : KeyPrivate(alloc)
        , implementation::Key(
              session.Self(), provider(session), Algorithm::Secp256k1, asymmetric::Role::Sign,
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
    TestKey(const ::test::Session& session, const protobuf::AsymmetricKey& record, allocator_type alloc = {})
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
    TestKey(const TestKey& rhs, base::ByteArray&& pubkey, base::Secret&& prvkey, allocator_type alloc = {})
        : KeyPrivate(alloc)
        , implementation::Key(rhs, std::move(pubkey), std::move(prvkey), alloc)
    {}
    TestKey(const TestKey& rhs, allocator_type alloc)
        : KeyPrivate(alloc)
        , implementation::Key(rhs, alloc)
    {}
};

} // namespace kessal::crypto::asymmetric::test
