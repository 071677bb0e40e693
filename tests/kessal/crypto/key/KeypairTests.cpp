#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <memory_resource>
#include <optional>
#include <stdexcept>
#include <string>

#include "kessal/api/crypto/Symmetric.hpp"
#include "kessal/core/crypto/Signature.hpp"
#include "kessal/core/crypto/VQSignatureMetadata.hpp"
#include "kessal/crypto/asymmetric/Key.hpp"
#include "kessal/crypto/asymmetric/Key.internal.hpp"
#include "kessal/crypto/key/Keypair.factory.hpp"
#include "kessal/crypto/key/Keypair.hpp"
#include "kessal/crypto/symmetric/Key.hpp"
#include "kessal/protobuf/AsymmetricKey.pb.h"
#include "kessal/protobuf/Enums.pb.h"
#include "kessal/util/pmr/Construct.hpp"
#include "tests/kessal/crypto/asymmetric/TestKey.hpp"
#include "tests/support/session/Session.hpp"

namespace kessal::crypto::key
{
namespace
{
namespace crypto_key_keypair_tests
{
auto filled_record() -> protobuf::AsymmetricKey
{
    auto out = protobuf::AsymmetricKey{};
    out.set_version(2);
    out.set_key("key bytes");

    return out;
}

// Both key accessors throw std::runtime_error with an empty text.
auto expect_no_keys(const Keypair& pair) -> void
{
    for (const auto& get : {std::function<void()>{[&] { (void)pair.GetPrivateKey(); }},
                            std::function<void()>{[&] { (void)pair.GetPublicKey(); }}}) {
        try {
            get();
            ADD_FAILURE() << "a key was returned";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string{e.what()}, "");
        }
    }
}

auto expect_no_capability(const Keypair& pair) -> void
{
    EXPECT_FALSE(pair);

    for (auto capability = 0; capability < 5; ++capability) {
        EXPECT_FALSE(pair.CheckCapability(static_cast<identity::NymCapability>(capability))) << capability;
    }
}

// Serialising the blank pair empties the record.
auto expect_blank_serialize(const Keypair& pair) -> void
{
    for (const auto asPrivate : {false, true}) {
        auto record = filled_record();
        EXPECT_FALSE(pair.Serialize(record, asPrivate));
        EXPECT_EQ(record.ByteSizeLong(), 0u);
    }
}

TEST(CryptoKeypair, BlankPair)
{
    const auto pair = factory::Keypair();
    ASSERT_TRUE(pair);
    EXPECT_NE(pair.get(), &Keypair::Blank());
    expect_no_capability(*pair);
    expect_no_keys(*pair);
    expect_blank_serialize(*pair);

    // Every call makes a new pair, and so does clone.
    const auto other = factory::Keypair();
    EXPECT_NE(pair.get(), other.get());
    const auto copy = pair->clone();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), pair.get());
    expect_no_capability(*copy);
    expect_blank_serialize(*copy);
}

TEST(CryptoKeypair, NullPair)
{
    const auto& null = Keypair::Blank();
    EXPECT_EQ(&null, &Keypair::Blank());
    expect_no_capability(null);
    // It hands out the shared blank key instead of throwing.
    EXPECT_EQ(&null.GetPrivateKey(), &asymmetric::Key::Blank());
    EXPECT_EQ(&null.GetPublicKey(), &asymmetric::Key::Blank());
    EXPECT_FALSE(null.GetPublicKey().IsValid());

    // The null pair leaves the record as it was.
    for (const auto asPrivate : {false, true}) {
        auto record = filled_record();
        EXPECT_FALSE(null.Serialize(record, asPrivate));
        EXPECT_EQ(record.SerializeAsString(), filled_record().SerializeAsString());
    }

    // Its copy is a blank pair of its own.
    const auto copy = null.clone();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), &null);
    expect_no_capability(*copy);
    expect_blank_serialize(*copy);
}

// A pair of a fresh secp256k1 key and its public copy, as a credential holds them.
class CryptoKeypairOfKeys : public ::testing::Test
{
protected:
    static std::optional<::test::Session> session_;
    static std::optional<asymmetric::Key> private_;

    static auto SetUpTestSuite() -> void
    {
        session_.emplace();
        const auto reason = session_->Prompt("make a key", "pass");
        auto sessionKey = session_->Crypto().Symmetric().Key(reason);
        ASSERT_TRUE(sessionKey.IsValid());
        private_.emplace(util::pmr::construct<asymmetric::test::TestKey>({}, *session_, sessionKey, reason));
    }
    static auto TearDownTestSuite() -> void
    {
        private_.reset();
        session_.reset();
    }

    static auto make_pair() -> std::unique_ptr<Keypair>
    {
        return factory::Keypair(session_->Self(), asymmetric::Role::Sign, private_->asPublic(),
                                asymmetric::Key{*private_, {}});
    }
    static auto record(const asymmetric::Key& key) -> std::string
    {
        auto out = protobuf::AsymmetricKey{};
        EXPECT_TRUE(key.Internal().Serialize(out));

        return out.SerializeAsString();
    }
    static auto signature(bool withMetadata) -> util::Pimpl<Signature>
    {
        auto out = Signature::Factory(session_->Self());

        if (withMetadata) { EXPECT_TRUE(out->getMetaData().SetMetadata('S', 'a', 'B', '9')); }

        return out;
    }
};

std::optional<::test::Session> CryptoKeypairOfKeys::session_{};
std::optional<asymmetric::Key> CryptoKeypairOfKeys::private_{};

TEST_F(CryptoKeypairOfKeys, HandsOutItsKeysAndWritesThem)
{
    const auto pair = make_pair();
    ASSERT_TRUE(pair);
    EXPECT_TRUE(*pair);
    EXPECT_TRUE(pair->GetPrivateKey().HasPrivate());
    EXPECT_FALSE(pair->GetPublicKey().HasPrivate());
    EXPECT_EQ(pair->GetPrivateKey().PublicKey(), pair->GetPublicKey().PublicKey());
    EXPECT_TRUE(pair->CheckCapability(static_cast<identity::NymCapability>(0)));

    for (const auto asPrivate : {true, false}) {
        auto out = protobuf::AsymmetricKey{};
        ASSERT_TRUE(pair->Serialize(out, asPrivate));
        EXPECT_EQ(record(asPrivate ? pair->GetPrivateKey() : pair->GetPublicKey()), out.SerializeAsString());
        EXPECT_EQ(asPrivate ? protobuf::KEYMODE_PRIVATE : protobuf::KEYMODE_PUBLIC, out.mode());
    }

    // A copy holds copies of both keys.
    const auto copy = pair->clone();
    ASSERT_TRUE(copy);
    EXPECT_NE(&copy->GetPrivateKey(), &pair->GetPrivateKey());
    EXPECT_EQ(record(copy->GetPrivateKey()), record(pair->GetPrivateKey()));
    EXPECT_EQ(record(copy->GetPublicKey()), record(pair->GetPublicKey()));
}

TEST_F(CryptoKeypairOfKeys, AMissingKeyIsAnError)
{
    const auto pair = factory::Keypair(session_->Self(), asymmetric::Role::Sign, private_->asPublic(),
                                       asymmetric::Key{std::pmr::polymorphic_allocator<std::byte>{}});
    ASSERT_TRUE(pair);
    EXPECT_NO_THROW((void)pair->GetPublicKey());

    try {
        (void)pair->GetPrivateKey();
        ADD_FAILURE() << "a blank private key was handed out";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string{"private key missing"}, e.what());
    }

    // Only the public key is there to be written.
    auto out = protobuf::AsymmetricKey{};
    EXPECT_FALSE(pair->Serialize(out, true));
    EXPECT_TRUE(pair->Serialize(out, false));

    const auto none = factory::Keypair(session_->Self(), asymmetric::Role::Sign,
                                       asymmetric::Key{std::pmr::polymorphic_allocator<std::byte>{}},
                                       asymmetric::Key{std::pmr::polymorphic_allocator<std::byte>{}});
    EXPECT_THROW((void)none->GetPublicKey(), std::runtime_error);
    auto keys = Keypair::Keys{};
    EXPECT_EQ(0, none->GetPublicKeyBySignature(keys, *signature(true), true));
    EXPECT_TRUE(keys.empty());
}

TEST_F(CryptoKeypairOfKeys, FindsItsPublicKeyBySignatureMetadata)
{
    const auto pair = make_pair();
    auto& metadata = const_cast<VQSignatureMetadata&>(*pair->GetPublicKey().Internal().GetMetadata());

    struct Case
    {
        bool keyHasMetadata;
        bool signatureHasMetadata;
        bool inclusive;
        char keyType;
        std::int32_t found;
    };
    // The signature carries 'S', 'a', 'B', '9' when it has metadata.
    for (const auto& c : {
             Case{false, false, false, 'S', 0},
             Case{false, false, true, 'S', 1},
             Case{false, true, false, 'S', 1},
             Case{true, true, false, 'S', 1},
             Case{true, true, false, 'A', 0},
             Case{true, false, true, 'A', 1},
         }) {
        metadata = VQSignatureMetadata{session_->Self()};

        if (c.keyHasMetadata) { ASSERT_TRUE(metadata.SetMetadata(c.keyType, 'a', 'B', '9')); }

        auto keys = Keypair::Keys{};
        EXPECT_EQ(c.found,
                  pair->GetPublicKeyBySignature(keys, *signature(c.signatureHasMetadata), c.inclusive))
            << c.keyHasMetadata << c.signatureHasMetadata << c.inclusive << c.keyType;
        ASSERT_EQ(static_cast<std::size_t>(c.found), keys.size());

        if (1 == c.found) { EXPECT_EQ(&pair->GetPublicKey(), keys.front()); }
    }

    metadata = VQSignatureMetadata{session_->Self()};
}
} // namespace crypto_key_keypair_tests
} // namespace
} // namespace kessal::crypto::key
