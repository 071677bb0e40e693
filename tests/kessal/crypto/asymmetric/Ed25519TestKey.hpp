#pragma once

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
#include "kessal/util/Bytes.hpp"
#include "kessal/util/pmr/Construct.hpp"
#include "kessal/util/pmr/Deleter.hpp"
#include "tests/kessal/crypto/Helpers.hpp"
#include "tests/support/session/Session.hpp"

namespace kessal::crypto::asymmetric::test
{
// An Ed25519 key on the base, through libsodium: a new pair whose private key a session key encrypts.
class Ed25519TestKey final : public implementation::Key
{
public:
    static auto provider(const ::test::Session& session) -> const crypto::AsymmetricProvider&
    {
        return session.Crypto().Internal().EllipticProvider(Algorithm::ED25519);
    }

    [[nodiscard]] auto clone(allocator_type alloc) const noexcept -> KeyPrivate* final
    {
        return util::pmr::construct<Ed25519TestKey>(alloc, *this);
    }
    [[nodiscard]] auto get_deleter() noexcept -> delete_function final
    {
        return util::pmr::Deleter::Factory(this);
    }

    Ed25519TestKey(const ::test::Session& session, symmetric::Key& sessionKey, const PasswordPrompt& reason,
                   allocator_type alloc = {})
        : KeyPrivate(alloc)
        , implementation::Key(
              session.Self(), provider(session), Algorithm::ED25519, asymmetric::Role::Sign,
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
    Ed25519TestKey(const Ed25519TestKey& rhs, allocator_type alloc)
        : KeyPrivate(alloc)
        , implementation::Key(rhs, alloc)
    {}
};
} // namespace kessal::crypto::asymmetric::test
