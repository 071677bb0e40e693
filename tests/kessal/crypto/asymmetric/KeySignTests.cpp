#include <gtest/gtest.h>
#include <secp256k1.h>
#include <sodium.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "kessal/api/crypto/Hash.hpp"
#include "kessal/api/crypto/Symmetric.hpp"
#include "kessal/base/ByteArray.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/crypto/AsymmetricProvider.hpp"
#include "kessal/crypto/Types.hpp"
#include "kessal/crypto/asymmetric/Key.hpp"
#include "kessal/crypto/asymmetric/Key.imp.hpp"
#include "kessal/crypto/asymmetric/Key.internal.hpp"
#include "kessal/crypto/asymmetric/KeyPrivate.hpp"
#include "kessal/crypto/hasher/Basic.hpp"
#include "kessal/crypto/symmetric/Key.hpp"
#include "kessal/identifier/Generic.hpp"
#include "kessal/identifier/Identifier.internal.hpp"
#include "kessal/protobuf/AsymmetricKey.pb.h"
#include "kessal/protobuf/Enums.pb.h"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/Signature.pb.h"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/log/Buffer.hpp"
#include "kessal/util/pmr/Construct.hpp"
#include "kessal/util/pmr/Deleter.hpp"
#include "tests/kessal/crypto/Helpers.hpp"
#include "tests/kessal/crypto/asymmetric/TestKey.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/session/Session.hpp"

namespace kessal::crypto::asymmetric
{
namespace
{
namespace crypto_asymmetric_key_sign_tests
{
using test::Ed25519TestKey;
using ::test::logged;
using test::TestKey;

// A copy of any test key with the sender's side of an envelope tag opened: what CalculateTag() does once an
// authority has named the recipient key and the master credential.
class TagSender final : public implementation::Key
{
public:
    [[nodiscard]] auto clone(allocator_type alloc) const noexcept -> KeyPrivate* final
    {
        return util::pmr::construct<TagSender>(alloc, *this);
    }
    [[nodiscard]] auto get_deleter() noexcept -> delete_function final
    {
        return util::pmr::Deleter::Factory(this);
    }

    auto Tag(const asymmetric::Key& recipient, const identifier::Generic& master,
             const PasswordPrompt& reason, std::uint32_t& tag, base::Secret& password) const -> bool
    {
        auto lock = Lock{lock_};

        return get_tag_and_password(lock, recipient, master, reason, tag, password);
    }

    TagSender(const implementation::Key& rhs, allocator_type alloc)
        : KeyPrivate(alloc)
        , implementation::Key(rhs, alloc)
    {}
    TagSender(const TagSender& rhs, allocator_type alloc)
        : KeyPrivate(alloc)
        , implementation::Key(rhs, alloc)
    {}
};

auto imp(const asymmetric::Key& key) -> const implementation::Key&
{
    return dynamic_cast<const implementation::Key&>(key.Internal());
}

auto contains(const std::string& log, std::string_view text) -> bool
{
    return std::string::npos != log.find(text);
}

class KeySigning : public ::testing::Test
{
protected:
    static constexpr auto password_ = std::string_view{"correct horse"};

    // Three keys of each curve: two that agree with each other and a third that must not share their
    // agreement. One session key encrypts them all, so only its derivation costs a password run.
    struct Trio
    {
        std::optional<asymmetric::Key> alice_;
        std::optional<asymmetric::Key> bob_;
        std::optional<asymmetric::Key> carol_;
    };

    static std::optional<::test::Session> session_;
    static Trio secp_;
    static Trio ed_;

    static auto SetUpTestSuite() -> void
    {
        session_.emplace();
        const auto reason = session_->Prompt("make keys", password_);
        auto sessionKey = session_->Crypto().Symmetric().Key(reason);
        ASSERT_TRUE(sessionKey.IsValid());

        for (auto* key : {&secp_.alice_, &secp_.bob_, &secp_.carol_}) {
            key->emplace(util::pmr::construct<TestKey>({}, *session_, sessionKey, reason));
        }

        for (auto* key : {&ed_.alice_, &ed_.bob_, &ed_.carol_}) {
            key->emplace(util::pmr::construct<Ed25519TestKey>({}, *session_, sessionKey, reason));
        }
    }
    static auto TearDownTestSuite() -> void
    {
        secp_ = {};
        ed_ = {};
        session_.reset();
    }

    static auto reason() -> PasswordPrompt { return session_->Prompt("use a key", password_); }
    static auto id(std::string_view preimage) -> identifier::Generic
    {
        return session_->Factory().IdentifierFromPreimage(preimage);
    }
    static auto data(std::string_view bytes) -> base::ByteArray
    {
        return session_->Factory().DataFromBytes(bytes);
    }
    static auto secret() -> base::Secret { return session_->Factory().Secret(0); }
    static auto digest(HashType type, std::string_view input) -> std::string
    {
        auto out = std::string{};
        auto hasher = session_->Crypto().Hash().HasherBasic(type);
        EXPECT_TRUE(hasher(input, util::writer(out)));

        return out;
    }
    static auto serialized(const protobuf::Signature& signature) -> std::string
    {
        auto out = std::string{};
        EXPECT_TRUE(signature.SerializeToString(&out));

        return out;
    }
    static auto sign_bytes(const asymmetric::Key& key, std::string_view preimage, HashType hash)
        -> std::string
    {
        auto out = std::string{};
        EXPECT_TRUE(imp(key).Sign(preimage, util::writer(out), hash, reason()));

        return out;
    }
};

std::optional<::test::Session> KeySigning::session_{};
KeySigning::Trio KeySigning::secp_{};
KeySigning::Trio KeySigning::ed_{};

// The record is filled in before the preimage is asked for, so the signed bytes can cover its fields.
TEST_F(KeySigning, RecordFieldsFollowTheRole)
{
    const struct
    {
        SignatureRole role;
        HashType hash;
        std::uint32_t version;
        protobuf::SignatureRole record_role;
        protobuf::HashType record_hash;
    } cases[] = {
        // no hash type named: the key's preferred one
        {SignatureRole::PublicCredential, HashType::Error, 1, protobuf::SIGROLE_PUBCREDENTIAL,
         protobuf::HASHTYPE_BLAKE2B256},
        {SignatureRole::PeerReply, HashType::Sha512, 1, protobuf::SIGROLE_PEERREPLY,
         protobuf::HASHTYPE_SHA512},
        {SignatureRole::Context, HashType::Sha256, 2, protobuf::SIGROLE_CONTEXT, protobuf::HASHTYPE_SHA256},
        {SignatureRole::Account, HashType::Blake2b256, 2, protobuf::SIGROLE_ACCOUNT,
         protobuf::HASHTYPE_BLAKE2B256},
        {SignatureRole::ServerRequest, HashType::Sha256, 3, protobuf::SIGROLE_SERVERREQUEST,
         protobuf::HASHTYPE_SHA256},
        {SignatureRole::ServerReply, HashType::Blake2b256, 3, protobuf::SIGROLE_SERVERREPLY,
         protobuf::HASHTYPE_BLAKE2B256},
    };
    const auto credential = id("credential");
    auto expected_id = protobuf::Identifier{};
    ASSERT_TRUE(credential.Internal().Serialize(expected_id));
    const auto& key = *secp_.alice_;

    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.role));
        auto signature = protobuf::Signature{};
        signature.set_signature("stale");
        auto seen = protobuf::Signature{};
        const auto preimage = [&] {
            seen = signature;

            return serialized(signature);
        };

        ASSERT_TRUE(key.Internal().Sign(preimage, c.role, signature, credential, c.hash, reason()));

        EXPECT_EQ(seen.version(), c.version);
        EXPECT_EQ(seen.role(), c.record_role);
        EXPECT_EQ(seen.hashtype(), c.record_hash);
        EXPECT_EQ(seen.credentialid().SerializeAsString(), expected_id.SerializeAsString());
        EXPECT_FALSE(seen.has_signature());

        auto unsigned_part = signature;
        unsigned_part.clear_signature();
        EXPECT_EQ(unsigned_part.SerializeAsString(), seen.SerializeAsString());
        EXPECT_TRUE(key.Internal().Verify(data(serialized(seen)), signature));
    }

    // The form without a hash type is the preferred hash.
    auto signature = protobuf::Signature{};
    ASSERT_TRUE(key.Internal().Sign([] { return std::string{"abc"}; }, SignatureRole::Claim, signature,
                                    credential, reason()));
    EXPECT_EQ(signature.hashtype(), protobuf::HASHTYPE_BLAKE2B256);
    EXPECT_EQ(signature.role(), protobuf::SIGROLE_CLAIM);
}

TEST_F(KeySigning, SignatureVerifiesOnlyItsOwnDataAndKey)
{
    const auto credential = id("credential");

    for (const auto* trio : {&secp_, &ed_}) {
        const auto& signer = *trio->alice_;
        const auto& other = *trio->bob_;
        SCOPED_TRACE(print(signer.Type()));
        auto signature = protobuf::Signature{};
        ASSERT_TRUE(signer.Internal().Sign([] { return std::string{"the signed text"}; },
                                           SignatureRole::ServerContract, signature, credential, reason()));

        EXPECT_TRUE(signer.Internal().Verify(data("the signed text"), signature));
        EXPECT_TRUE(signer.asPublic().Internal().Verify(data("the signed text"), signature));
        EXPECT_TRUE(imp(signer).Verify("the signed text", serialized(signature)));

        auto ok = true;
        EXPECT_TRUE(
            contains(logged([&] { ok = signer.Internal().Verify(data("the signed text!"), signature); }),
                     "Invalid signature"));
        EXPECT_FALSE(ok);
        EXPECT_FALSE(other.Internal().Verify(data("the signed text"), signature));

        auto changed = signature;
        changed.mutable_signature()->back() ^= 0x01;
        EXPECT_FALSE(signer.Internal().Verify(data("the signed text"), changed));

        // Unreadable serialised bytes are no signature at all.
        EXPECT_FALSE(imp(signer).Verify("the signed text", "\xff\xff\xff"));
        EXPECT_FALSE(imp(signer).Verify("the signed text", {}));
    }
}

// The stored secp256k1 signature is the compact form (r and s big-endian) with each half reversed.
TEST_F(KeySigning, Secp256k1SignatureIsTheCompactFormWithHalvesReversed)
{
    const auto& key = *secp_.alice_;
    const auto preimage = std::string_view{"compact layout"};
    const auto stored = sign_bytes(key, preimage, HashType::Blake2b256);
    ASSERT_EQ(stored.size(), 64u);

    // Deterministic nonces: the key asks the provider exactly once, with its own private key.
    auto direct = std::string{};
    ASSERT_TRUE(key.Internal().Provider().Sign(preimage, key.PrivateKey(reason()), HashType::Blake2b256,
                                               util::writer(direct)));
    EXPECT_EQ(::test::hex(stored), ::test::hex(direct));

    auto compact = std::array<unsigned char, 64>{};
    std::copy(stored.rbegin() + 32, stored.rend(), compact.begin());
    std::copy(stored.rbegin(), stored.rbegin() + 32, compact.begin() + 32);
    const auto hash = digest(HashType::Blake2b256, preimage);
    const auto pub = key.PublicKey();
    auto* const context = ::secp256k1_context_create(SECP256K1_CONTEXT_NONE);
    auto parsed = ::secp256k1_ecdsa_signature{};
    auto pubkey = ::secp256k1_pubkey{};
    ASSERT_EQ(1, ::secp256k1_ecdsa_signature_parse_compact(context, &parsed, compact.data()));
    ASSERT_EQ(1, ::secp256k1_ec_pubkey_parse(context, &pubkey,
                                             reinterpret_cast<const unsigned char*>(pub.data()), pub.size()));
    EXPECT_EQ(1, ::secp256k1_ecdsa_verify(context, &parsed,
                                          reinterpret_cast<const unsigned char*>(hash.data()), &pubkey));
    ::secp256k1_context_destroy(context);
}

// A record names its own hash type; a short one would let a signature stand for many other messages.
TEST_F(KeySigning, VerifyRefusesWeakHashTypesNamedByTheRecord)
{
    const auto& key = *secp_.alice_;
    const auto text = std::string_view{"weak"};

    const struct
    {
        HashType hash;
        protobuf::HashType record;
    } cases[] = {
        {HashType::Ripemd160, protobuf::HASHTYPE_RIPEMD160},
        {HashType::Sha256DC, protobuf::HASHTYPE_SHA256DC},
        {HashType::Sha1, protobuf::HASHTYPE_SHA1},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(print(c.hash));
        auto signature = protobuf::Signature{};
        signature.set_signature(sign_bytes(key, text, c.hash));
        signature.set_hashtype(c.record);
        // the provider alone would accept it
        ASSERT_TRUE(key.Internal().Provider().Verify(text, key.PublicKey(), signature.signature(), c.hash));

        auto ok = true;
        EXPECT_TRUE(contains(logged([&] { ok = key.Internal().Verify(data(text), signature); }),
                             "Invalid signature"));
        EXPECT_FALSE(ok);
    }

    // A hash type the record cannot name is written as the error value, which never verifies.
    auto signature = protobuf::Signature{};
    static_cast<void>(key.Internal().Sign([] { return std::string{"murmur"}; }, SignatureRole::Claim,
                                          signature, id("credential"), HashType::MurmurHash3_32, reason()));
    EXPECT_EQ(signature.hashtype(), protobuf::HASHTYPE_ERROR);
    EXPECT_FALSE(key.Internal().Verify(data("murmur"), signature));
}

TEST_F(KeySigning, RefusalsAreLoggedAndChangeNothing)
{
    const auto& key = *secp_.alice_;
    const auto credential = id("credential");
    const auto publicOnly = key.asPublic();
    ASSERT_TRUE(publicOnly.IsValid());
    ASSERT_FALSE(publicOnly.HasPrivate());
    auto bytes = std::string{};
    auto tag = std::uint32_t{7};
    auto password = secret();
    auto transportPublic = data({});
    auto transportPrivate = secret();

    const struct
    {
        std::string_view name;
        std::function<bool()> call;
        std::string_view line;
    } cases[] = {
        {"role 12",
         [&] {
             auto signature = protobuf::Signature{};
             signature.set_version(99);
             const auto out = key.Internal().Sign([] { return std::string{"x"}; }, SignatureRole{12},
                                                  signature, credential, reason());
             EXPECT_EQ(signature.version(), 99u);
             EXPECT_FALSE(signature.has_role());

             return out;
         },
         "Invalid signature role."},
        {"role 65535",
         [&] {
             auto signature = protobuf::Signature{};

             return key.Internal().Sign([] { return std::string{"x"}; }, SignatureRole{0xffff}, signature,
                                        credential, HashType::Sha256, reason());
         },
         "Invalid signature role."},
        {"sign without private key",
         [&] { return imp(publicOnly).Sign("x", util::writer(bytes), HashType::Blake2b256, reason()); },
         "Missing private key"},
        {"tag without private key",
         [&] { return publicOnly.Internal().CalculateTag(*secp_.bob_, credential, reason(), tag); },
         "Not a private key."},
        {"session password without private key",
         [&] { return publicOnly.Internal().CalculateSessionPassword(*secp_.bob_, reason(), password); },
         "Not a private key."},
        {"tag with an unusable other key",
         [&] {
             // logged at the verbose level
             const auto previous = util::log::Buffer::SetVerbosity(2);
             const auto out =
                 key.Internal().CalculateTag(asymmetric::Key::Blank(), credential, reason(), tag);
             util::log::Buffer::SetVerbosity(previous);

             return out;
         },
         "Failed to calculate shared secret"},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto ok = true;
        const auto log = logged([&] { ok = c.call(); });
        EXPECT_FALSE(ok);
        EXPECT_TRUE(contains(log, c.line)) << log;
    }

    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(tag, 7u);
    EXPECT_TRUE(password.empty());

    auto ok = true;
    EXPECT_EQ(
        logged([&] { ok = publicOnly.Internal().TransportKey(transportPublic, transportPrivate, reason()); }),
        "");
    EXPECT_FALSE(ok);

    // A key without public key has nothing to verify with.
    auto signature = protobuf::Signature{};
    ASSERT_TRUE(key.Internal().Sign([] { return std::string{"x"}; }, SignatureRole::Claim, signature,
                                    credential, reason()));
    const auto noPublic = asymmetric::Key{
        util::pmr::construct<TestKey>({}, dynamic_cast<const TestKey&>(imp(key)), data({}),
                                      session_->Factory().SecretFromBytes(key.PrivateKey(reason())))};
    EXPECT_TRUE(contains(logged([&] { ok = noPublic.Internal().Verify(data("x"), signature); }),
                         "Missing public key"));
    EXPECT_FALSE(ok);
}

// A stored key holds its private key encrypted: a wrong password fails the operation and leaves the key as
// it was, and the right one then works.
TEST_F(KeySigning, WrongPasswordFailsCleanlyAndTheRightOneUnlocks)
{
    auto record = protobuf::AsymmetricKey{};
    ASSERT_TRUE(secp_.alice_->Internal().Serialize(record));
    const auto locked = asymmetric::Key{util::pmr::construct<TestKey>({}, *session_, record)};
    const auto wrong = session_->Prompt("use a key", "wrong horse");
    auto out = std::string{};

    auto ok = true;
    const auto log =
        logged([&] { ok = imp(locked).Sign("unlock me", util::writer(out), HashType::Blake2b256, wrong); });
    EXPECT_FALSE(ok);
    EXPECT_TRUE(contains(log, "Failed to decrypt private key")) << log;
    EXPECT_TRUE(contains(log, "Failed to sign preimage")) << log;
    EXPECT_TRUE(out.empty());

    ASSERT_TRUE(imp(locked).Sign("unlock me", util::writer(out), HashType::Blake2b256, reason()));
    EXPECT_EQ(::test::hex(out), ::test::hex(sign_bytes(*secp_.alice_, "unlock me", HashType::Blake2b256)));
}

// Sender and recipient reach the same tag and session password, each with its own private key.
TEST_F(KeySigning, TagsAndSessionPasswordsAgreeBetweenTwoKeysOnly)
{
    const auto master = id("recipient master credential");

    for (const auto* trio : {&secp_, &ed_}) {
        const auto& alice = *trio->alice_;
        const auto& bob = *trio->bob_;
        const auto& carol = *trio->carol_;
        SCOPED_TRACE(print(alice.Type()));
        const auto tag = [&](const asymmetric::Key& self, const asymmetric::Key& other,
                             const identifier::Generic& credential) {
            auto out = std::uint32_t{};
            EXPECT_TRUE(self.Internal().CalculateTag(other, credential, reason(), out));

            return out;
        };
        const auto password = [&](const asymmetric::Key& self, const asymmetric::Key& other) {
            auto out = secret();
            EXPECT_TRUE(self.Internal().CalculateSessionPassword(other, reason(), out));

            return std::string{out.Bytes()};
        };

        const auto ab = tag(alice, bob, master);
        EXPECT_EQ(ab, tag(bob, alice, master));
        EXPECT_NE(ab, tag(carol, alice, master));
        EXPECT_NE(ab, tag(alice, bob, id("another credential")));

        // The first four bytes of HMAC-SHA256 under the agreed secret, little-endian.
        auto shared = secret();
        ASSERT_TRUE(alice.Internal().Provider().SharedSecret(bob.PublicKey(), alice.PrivateKey(reason()),
                                                             SecretStyle::Default, shared));
        auto mac = std::array<unsigned char, crypto_auth_hmacsha256_BYTES>{};
        auto state = ::crypto_auth_hmacsha256_state{};
        ::crypto_auth_hmacsha256_init(&state, reinterpret_cast<const unsigned char*>(shared.Bytes().data()),
                                      shared.size());
        ::crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char*>(master.Bytes().data()),
                                        master.size());
        ::crypto_auth_hmacsha256_final(&state, mac.data());
        EXPECT_EQ(ab, std::uint32_t{mac[0]} | (std::uint32_t{mac[1]} << 8) | (std::uint32_t{mac[2]} << 16) |
                          (std::uint32_t{mac[3]} << 24));

        const auto secret_ab = password(alice, bob);
        EXPECT_EQ(secret_ab.size(), 32u);
        EXPECT_EQ(::test::hex(secret_ab), ::test::hex(password(bob, alice)));
        EXPECT_EQ(::test::hex(secret_ab), ::test::hex(shared.Bytes()));
        EXPECT_NE(::test::hex(secret_ab), ::test::hex(password(carol, alice)));

        // The sender's side gives the recipient's tag and session password in one step.
        const auto sender = TagSender{imp(alice), {}};
        auto senderTag = std::uint32_t{};
        auto senderPassword = secret();
        ASSERT_TRUE(sender.Tag(bob, master, reason(), senderTag, senderPassword));
        EXPECT_EQ(senderTag, tag(bob, alice, master));
        EXPECT_EQ(::test::hex(senderPassword.Bytes()), ::test::hex(password(bob, alice)));

        auto ok = true;
        const auto log = logged(
            [&] { ok = sender.Tag(asymmetric::Key::Blank(), master, reason(), senderTag, senderPassword); });
        EXPECT_FALSE(ok);
        EXPECT_TRUE(contains(log, "Failed to calculate tag.")) << log;
    }
}

// The transport key is the Curve25519 pair of the private key used as a seed.
TEST_F(KeySigning, TransportKeyIsACurve25519PairOfThePrivateKey)
{
    for (const auto* trio : {&secp_, &ed_}) {
        const auto& key = *trio->alice_;
        SCOPED_TRACE(print(key.Type()));
        auto pub = data({});
        auto prv = secret();
        ASSERT_TRUE(key.Internal().TransportKey(pub, prv, reason()));
        ASSERT_EQ(pub.size(), crypto_scalarmult_BYTES);
        ASSERT_EQ(prv.size(), crypto_scalarmult_SCALARBYTES);

        auto derived = std::array<unsigned char, crypto_scalarmult_BYTES>{};
        ASSERT_EQ(0, ::crypto_scalarmult_base(derived.data(),
                                              reinterpret_cast<const unsigned char*>(prv.Bytes().data())));
        EXPECT_EQ(::test::hex(pub.Bytes()),
                  ::test::hex({reinterpret_cast<const char*>(derived.data()), derived.size()}));

        auto directPublic = std::string{};
        auto directPrivate = secret();
        ASSERT_TRUE(key.Internal().Provider().SeedToCurveKey(
            key.PrivateKey(reason()), directPrivate.WriteInto(base::Secret::Mode::Binary),
            util::writer(directPublic)));
        EXPECT_EQ(::test::hex(pub.Bytes()), ::test::hex(directPublic));
        EXPECT_EQ(::test::hex(prv.Bytes()), ::test::hex(directPrivate.Bytes()));

        auto otherPub = data({});
        auto otherPrv = secret();
        ASSERT_TRUE(trio->bob_->Internal().TransportKey(otherPub, otherPrv, reason()));
        EXPECT_NE(::test::hex(pub.Bytes()), ::test::hex(otherPub.Bytes()));
    }
}
} // namespace crypto_asymmetric_key_sign_tests
} // namespace
} // namespace kessal::crypto::asymmetric
