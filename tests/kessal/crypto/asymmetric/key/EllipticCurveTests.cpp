#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory_resource>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "kessal/base/ByteArray.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/crypto/EcdsaProvider.hpp"
#include "kessal/crypto/asymmetric/key/EllipticCurve.hpp"
#include "kessal/crypto/asymmetric/key/EllipticCurve.internal.hpp"
#include "kessal/crypto/asymmetric/key/EllipticCurvePrivate.hpp"
#include "kessal/crypto/symmetric/Key.hpp"
#include "kessal/protobuf/AsymmetricKey.pb.h"
#include "kessal/protobuf/Ciphertext.pb.h"
#include "kessal/protobuf/Enums.pb.h"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/pmr/Construct.hpp"
#include "tests/kessal/crypto/Helpers.hpp"
#include "tests/kessal/crypto/asymmetric/key/TestCurveKey.hpp"
#include "tests/support/Command.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/session/Session.hpp"

namespace kessal::crypto::asymmetric
{
namespace
{
namespace crypto_asymmetric_key_elliptic_curve_tests
{
using test::TestCurveKey;

static_assert(key::EllipticCurve::DefaultVersion() == 2u);
static_assert(key::EllipticCurve::MaxVersion() == 2u);

// Published secp256k1 points: k·G for the private keys 1, 2 and n - 1.
constexpr auto one_ = std::string_view{"0000000000000000000000000000000000000000000000000000000000000001"};
constexpr auto order_less_one_ =
    std::string_view{"fffffffffffffffffffffffffffffffebaaedce6af48a03bbfd25e8cd0364140"};
constexpr auto g_ = std::string_view{"0279be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798"};
constexpr auto two_g_ =
    std::string_view{"02c6047f9441ed7d6d3045406e95c07cd85c778e4b8cef3ca7abac09b95c709ee5"};
constexpr auto minus_g_ =
    std::string_view{"0379be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798"};

auto serialize(const asymmetric::Key& key) -> protobuf::AsymmetricKey
{
    auto out = protobuf::AsymmetricKey{};
    EXPECT_TRUE(key.Internal().Serialize(out));

    return out;
}

auto curve(const asymmetric::Key& key) -> const key::EllipticCurvePrivate&
{
    return dynamic_cast<const key::EllipticCurvePrivate&>(key.Internal());
}

class EllipticCurveKey : public ::testing::Test
{
protected:
    static constexpr auto password_ = std::string_view{"correct horse"};

    static std::optional<::test::Session> session_;
    static std::optional<symmetric::Key> session_key_;
    // One fresh key for the suite: making one costs a password derivation.
    static std::optional<key::EllipticCurve> fresh_;
    static std::string fresh_private_;

    static auto SetUpTestSuite() -> void
    {
        session_.emplace();
        const auto reason = right();
        session_key_.emplace(session_->Crypto().Symmetric().Key(reason));
        ASSERT_TRUE(session_key_->IsValid());
        fresh_.emplace(util::pmr::construct<TestCurveKey>({}, *session_, *session_key_, reason));
        fresh_private_ = std::string{fresh_->PrivateKey(reason)};
    }
    static auto TearDownTestSuite() -> void
    {
        fresh_.reset();
        session_key_.reset();
        session_.reset();
    }

    static auto right() -> PasswordPrompt { return session_->Prompt("key", password_); }
    static auto wrong() -> PasswordPrompt { return session_->Prompt("key", "wrong password"); }
    static auto provider() -> const crypto::EcdsaProvider& { return TestCurveKey::provider(*session_); }
    static auto secret(std::string_view hex) -> base::Secret
    {
        return session_->Factory().SecretFromBytes(::test::bytes(hex));
    }
    static auto data(std::string_view hex) -> base::ByteArray
    {
        return session_->Factory().DataFromBytes(::test::bytes(hex));
    }
    static auto source() -> const TestCurveKey&
    {
        return dynamic_cast<const TestCurveKey&>(fresh_->Internal());
    }
    // A key holding `prv` in the clear only, its public key computed from it.
    static auto clear_key(std::string_view prv) -> key::EllipticCurve
    {
        return key::EllipticCurve{util::pmr::construct<TestCurveKey>({}, source(), secret(prv))};
    }
    static auto public_key(std::string_view pub) -> key::EllipticCurve
    {
        return key::EllipticCurve{
            util::pmr::construct<TestCurveKey>({}, source(), std::string_view{::test::bytes(pub)})};
    }
    static auto restore(const protobuf::AsymmetricKey& record) -> key::EllipticCurve
    {
        return key::EllipticCurve{util::pmr::construct<TestCurveKey>({}, *session_, record)};
    }
};

std::optional<::test::Session> EllipticCurveKey::session_{};
std::optional<symmetric::Key> EllipticCurveKey::session_key_{};
std::optional<key::EllipticCurve> EllipticCurveKey::fresh_{};
std::string EllipticCurveKey::fresh_private_{};

TEST_F(EllipticCurveKey, BlankKeysAnswerBlank)
{
    auto resource = std::pmr::unsynchronized_pool_resource{};
    const auto alloc = util::alloc::Default{&resource};
    const auto scalar = secret(one_);
    // A blank key of this kind, and a handle of this kind over a key of no kind.
    const auto other = key::EllipticCurve{make_blank<KeyPrivate>(alloc)};

    for (const key::EllipticCurve* key : {&std::as_const(key::EllipticCurve::Blank()), &other}) {
        auto signature = std::string{};
        const auto tweaked = key->IncrementPrivate(scalar, right(), alloc);
        const auto moved = key->IncrementPublic(scalar, alloc);

        EXPECT_FALSE(tweaked.IsValid());
        EXPECT_EQ(tweaked.get_allocator().resource(), &resource);
        EXPECT_NE(dynamic_cast<const key::EllipticCurvePrivate*>(&tweaked.Internal()), nullptr);
        EXPECT_FALSE(moved.IsValid());
        EXPECT_EQ(moved.get_allocator().resource(), &resource);
        EXPECT_FALSE(key->SignDER("x", HashType::Sha256, util::writer(signature), right()));
        EXPECT_TRUE(signature.empty());
    }

    // The curve engine of a key without one is blank.
    auto out = std::string{};
    const auto& engine = key::EllipticCurve::Blank().Internal().asEllipticCurve().ECDSA();
    EXPECT_EQ(&engine, &internal::key::EllipticCurve::Blank().ECDSA());
    EXPECT_FALSE(engine.ScalarMultiplyBase(::test::bytes(one_), util::writer(out)));
    EXPECT_EQ(&other.Internal().asEllipticCurve(), &internal::key::EllipticCurve::Blank());
}

TEST_F(EllipticCurveKey, FreshKeyHoldsItsPairInTheClearAndEncrypted)
{
    const auto& imp = source();
    EXPECT_EQ(&imp.ECDSA(), &provider());
    EXPECT_EQ(&imp.Provider(), static_cast<const crypto::AsymmetricProvider*>(&provider()));
    EXPECT_EQ(&fresh_->Internal().asEllipticCurve(), static_cast<const internal::key::EllipticCurve*>(&imp));
    EXPECT_EQ(&imp.asEllipticCurvePrivate(), static_cast<const key::EllipticCurvePrivate*>(&imp));

    // Held in the clear: a wrong password is not even asked for.
    EXPECT_EQ(fresh_->PrivateKey(wrong()), fresh_private_);
    ASSERT_EQ(fresh_private_.size(), 32u);
    auto pub = std::string{};
    ASSERT_TRUE(provider().ScalarMultiplyBase(fresh_private_, util::writer(pub)));
    EXPECT_EQ(fresh_->PublicKey(), pub);

    const auto record = serialize(*fresh_);
    EXPECT_EQ(record.version(), 2u);
    EXPECT_EQ(record.type(), protobuf::AKEYTYPE_SECP256K1);
    EXPECT_EQ(record.mode(), protobuf::KEYMODE_PRIVATE);
    EXPECT_EQ(record.role(), protobuf::KEYROLE_SIGN);
    ASSERT_TRUE(record.has_encryptedkey());
    EXPECT_TRUE(record.encryptedkey().has_key());
    EXPECT_EQ(record.encryptedkey().data().find(fresh_private_), std::string::npos);
}

// A stored key reads its public key at once and keeps its private key encrypted until a password unlocks it;
// a public record carries no private key whatever else it holds.
TEST_F(EllipticCurveKey, StoredKeysRoundTrip)
{
    const auto full = serialize(*fresh_);
    auto public_with_ciphertext = full;
    public_with_ciphertext.set_mode(protobuf::KEYMODE_PUBLIC);

    const auto stored = restore(full);
    EXPECT_TRUE(stored.HasPrivate());
    EXPECT_EQ(stored.PublicKey(), fresh_->PublicKey());
    EXPECT_TRUE(stored.Internal() == full);
    EXPECT_TRUE(stored.PrivateKey(wrong()).empty());
    EXPECT_EQ(stored.PrivateKey(right()), fresh_private_);

    const auto public_only = restore(public_with_ciphertext);
    EXPECT_FALSE(public_only.HasPrivate());
    EXPECT_EQ(public_only.PublicKey(), fresh_->PublicKey());
    EXPECT_TRUE(public_only.PrivateKey(right()).empty());
    const auto rewritten = serialize(public_only);
    EXPECT_EQ(rewritten.mode(), protobuf::KEYMODE_PUBLIC);
    EXPECT_FALSE(rewritten.has_encryptedkey());

    auto missing = full;
    missing.clear_encryptedkey();
    EXPECT_THROW((void)TestCurveKey(*session_, missing), std::runtime_error);

    // The record reader on its own: the public key always, the ciphertext only for a private record.
    for (const auto* record : {&full, &std::as_const(public_with_ciphertext), &std::as_const(missing)}) {
        auto pub = session_->Factory().Data();
        const auto encrypted = TestCurveKey::extract_key(session_->Self(), provider(), *record, pub);
        EXPECT_EQ(pub.Bytes(), fresh_->PublicKey());
        ASSERT_EQ(bool(encrypted), record == &full);
        if (encrypted) { EXPECT_EQ(encrypted->SerializeAsString(), full.encryptedkey().SerializeAsString()); }
    }
}

TEST_F(EllipticCurveKey, GivenPairIsHeldEncryptedUntilAPasswordUnlocksIt)
{
    const auto prv = session_->Factory().SecretFromBytes(fresh_private_);
    const auto pub = session_->Factory().DataFromBytes(fresh_->PublicKey());
    const auto key = key::EllipticCurve{
        util::pmr::construct<TestCurveKey>({}, *session_, prv, pub, *session_key_, right())};
    const auto record = serialize(key);
    ASSERT_TRUE(record.has_encryptedkey());
    EXPECT_TRUE(record.encryptedkey().has_key());
    EXPECT_EQ(record.key(), fresh_->PublicKey());

    // Not in the clear yet: signing with a wrong password fails after the unlock does.
    auto signature = std::string{};
    const auto log = ::test::errors_of(
        [&] { EXPECT_FALSE(key.SignDER("x", HashType::Sha256, util::writer(signature), wrong())); });
    EXPECT_NE(log.find("Failed to decrypt private key"), std::string::npos) << log;
    EXPECT_NE(log.find("Failed to sign preimage"), std::string::npos) << log;
    EXPECT_TRUE(key.SignDER("x", HashType::Sha256, util::writer(signature), right()));
    EXPECT_EQ(key.PrivateKey(wrong()), fresh_private_);

    // Without a private key the session key is not used: a public-only key.
    const auto none = session_->Factory().Secret(0);
    auto blank_session = symmetric::Key{};
    const auto public_only = key::EllipticCurve{
        util::pmr::construct<TestCurveKey>({}, *session_, none, pub, blank_session, right())};
    EXPECT_FALSE(public_only.HasPrivate());
    EXPECT_EQ(public_only.PublicKey(), fresh_->PublicKey());
    const auto without_session =
        key::EllipticCurve{util::pmr::construct<TestCurveKey>({}, *session_, none, pub)};
    EXPECT_FALSE(without_session.HasPrivate());
    EXPECT_TRUE(without_session.IsValid());
    EXPECT_FALSE(serialize(without_session).has_encryptedkey());
    // A private key given without a session key anyway is kept, in the clear only.
    const auto clear = key::EllipticCurve{util::pmr::construct<TestCurveKey>({}, *session_, prv, pub)};
    EXPECT_EQ(clear.PrivateKey(wrong()), fresh_private_);
    EXPECT_FALSE(serialize(clear).has_encryptedkey());

    // A private key that cannot be encrypted fails the construction; nothing ends the process.
    try {
        (void)TestCurveKey(*session_, prv, pub, blank_session, right());
        ADD_FAILURE() << "constructed";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string_view{e.what()}, "Failed to instantiate encrypted_key_");
    }
    EXPECT_THROW((void)TestCurveKey(*session_, blank_session, right()), std::runtime_error);
}

// Published points check the arithmetic; the results are new keys of the source's class in the requested
// resource, and the source does not change.
TEST_F(EllipticCurveKey, TweaksAddAScalar)
{
    auto resource = std::pmr::unsynchronized_pool_resource{};
    const auto alloc = util::alloc::Default{&resource};
    const auto one = clear_key(one_);
    ASSERT_EQ(::test::hex(one.PublicKey()), g_);

    const auto two = one.IncrementPrivate(secret(one_), wrong(), alloc);
    EXPECT_NE(dynamic_cast<const TestCurveKey*>(&two.Internal()), nullptr);
    EXPECT_EQ(two.get_allocator().resource(), &resource);
    EXPECT_EQ(::test::hex(two.PrivateKey(wrong())), std::string(62u, '0') + "02");
    EXPECT_EQ(::test::hex(two.PublicKey()), two_g_);
    EXPECT_EQ(two.Type(), Algorithm::Secp256k1);
    EXPECT_EQ(two.Role(), asymmetric::Role::Sign);
    EXPECT_EQ(two.Version(), 2u);
    // In the clear only.
    const auto record = serialize(two);
    EXPECT_EQ(record.mode(), protobuf::KEYMODE_PRIVATE);
    EXPECT_FALSE(record.has_encryptedkey());

    const auto moved = public_key(g_).IncrementPublic(secret(one_), alloc);
    EXPECT_NE(dynamic_cast<const TestCurveKey*>(&moved.Internal()), nullptr);
    EXPECT_EQ(moved.get_allocator().resource(), &resource);
    EXPECT_EQ(::test::hex(moved.PublicKey()), two_g_);
    EXPECT_FALSE(moved.HasPrivate());
    EXPECT_EQ(::test::hex(one.PublicKey()), g_);
    EXPECT_EQ(::test::hex(one.PrivateKey(wrong())), one_);
}

// The private tweak of a stored key, unlocked by its password, and the public tweak of its public key land
// on the same point.
TEST_F(EllipticCurveKey, PrivateAndPublicTweaksAgree)
{
    const auto stored = restore(serialize(*fresh_));
    const auto scalar = session_->Factory().SecretFromBytes(std::string(32u, '\x5a'));

    const auto log =
        ::test::errors_of([&] { EXPECT_FALSE(stored.IncrementPrivate(scalar, wrong()).IsValid()); });
    EXPECT_NE(log.find("Failed to decrypt private key"), std::string::npos) << log;

    const auto tweaked = stored.IncrementPrivate(scalar, right());
    ASSERT_TRUE(tweaked.HasPrivate());
    auto expected = std::string{};
    ASSERT_TRUE(provider().ScalarAdd(fresh_private_, scalar.Bytes(), util::writer(expected)));
    EXPECT_EQ(tweaked.PrivateKey(wrong()), expected);

    const auto moved = asymmetric::Key{fresh_->asPublic()};
    const auto& pub = dynamic_cast<const key::EllipticCurvePrivate&>(moved.Internal());
    const auto from_public = pub.IncrementPublic(scalar, {});
    EXPECT_EQ(from_public.PublicKey(), tweaked.PublicKey());
    EXPECT_NE(from_public.PublicKey(), fresh_->PublicKey());
}

TEST_F(EllipticCurveKey, TweaksThatFailGiveBlankKeys)
{
    struct Case
    {
        const char* name_;
        std::function<key::EllipticCurve()> tweak_;
        std::string_view log_;
    };
    const auto cases = {
        // n - 1 + 1 is zero, no private key; -G + G is the point at infinity.
        Case{"private sum zero",
             [] { return clear_key(order_less_one_).IncrementPrivate(secret(one_), right()); },
             "Failed to increment private key"},
        Case{"public sum infinity", [] { return public_key(minus_g_).IncrementPublic(secret(one_)); },
             "Failed to increment public key"},
        Case{"no private key", [] { return public_key(g_).IncrementPrivate(secret(one_), right()); },
             "Missing encrypted private key"},
        Case{"no public key", [] { return public_key("").IncrementPublic(secret(one_)); },
             "Failed to increment public key"},
        Case{"short scalar", [] { return fresh_->IncrementPublic(secret("01")); },
             "Failed to increment public key"},
    };

    for (const auto& c : cases) {
        auto result = std::optional<key::EllipticCurve>{};
        const auto log = ::test::errors_of([&] { result.emplace(c.tweak_()); });
        EXPECT_FALSE(result->IsValid()) << c.name_;
        EXPECT_NE(dynamic_cast<const key::EllipticCurvePrivate*>(&result->Internal()), nullptr) << c.name_;
        EXPECT_NE(log.find(c.log_), std::string::npos) << c.name_ << ": " << log;
    }
}

// A key made from a private key computes its public key; one that has none to compute keeps an empty one.
TEST_F(EllipticCurveKey, ClearPrivateKeyComputesItsPublicKey)
{
    EXPECT_EQ(::test::hex(clear_key(order_less_one_).PublicKey()), minus_g_);

    auto invalid = std::optional<key::EllipticCurve>{};
    const auto log = ::test::errors_of([&] { invalid.emplace(clear_key(std::string(64u, '0'))); });
    EXPECT_NE(log.find("Failed to calculate public key"), std::string::npos) << log;
    EXPECT_TRUE(invalid->PublicKey().empty());
    EXPECT_TRUE(invalid->HasPrivate());
}

TEST_F(EllipticCurveKey, SignsDerOnlyWithAPrivateKey)
{
    auto signature = std::string{};
    const auto public_only = asymmetric::Key{fresh_->asPublic()};
    const auto log = ::test::errors_of([&] {
        EXPECT_FALSE(curve(public_only).SignDER("x", HashType::Sha256, util::writer(signature), right()));
    });
    EXPECT_NE(log.find("Missing private key"), std::string::npos) << log;
    EXPECT_TRUE(signature.empty());

    ASSERT_TRUE(fresh_->SignDER("message", HashType::Sha256, util::writer(signature), wrong()));
    // SEQUENCE of two INTEGERs whose lengths fill it exactly.
    ASSERT_GE(signature.size(), 8u);
    ASSERT_LE(signature.size(), 72u);
    EXPECT_EQ(signature[0], '\x30');
    EXPECT_EQ(static_cast<std::size_t>(signature[1]), signature.size() - 2u);
    EXPECT_EQ(signature[2], '\x02');
}

// An independent ECDSA implementation accepts the signature, and refuses it for another message.
TEST_F(EllipticCurveKey, DerSignatureVerifiesElsewhere)
{
    if (false == ::test::python_has("ecdsa")) { GTEST_SKIP() << "python3-ecdsa is not installed"; }

    const auto message = std::string{"pay to the order of"};
    auto signature = std::string{};
    ASSERT_TRUE(fresh_->SignDER(message, HashType::Sha256, util::writer(signature), right()));

    // Exits with 1 for a signature that does not verify.
    const auto verify = [&](std::string_view signed_message) {
        return 0 == ::test::run({"/usr/bin/python3", "-c",
                                 "import sys, hashlib, ecdsa\n"
                                 "from ecdsa.util import sigdecode_der\n"
                                 "key = ecdsa.VerifyingKey.from_string(bytes.fromhex(sys.argv[1]), "
                                 "curve=ecdsa.SECP256k1, hashfunc=hashlib.sha256)\n"
                                 "try:\n"
                                 "    key.verify(bytes.fromhex(sys.argv[2]), bytes.fromhex(sys.argv[3]), "
                                 "sigdecode=sigdecode_der)\n"
                                 "except ecdsa.BadSignatureError:\n"
                                 "    sys.exit(1)\n",
                                 ::test::hex(fresh_->PublicKey()), ::test::hex(signature),
                                 ::test::hex(signed_message)})
                        .status_;
    };

    EXPECT_TRUE(verify(message));
    EXPECT_FALSE(verify("pay to the order of me"));
}
} // namespace crypto_asymmetric_key_elliptic_curve_tests
} // namespace
} // namespace kessal::crypto::asymmetric
