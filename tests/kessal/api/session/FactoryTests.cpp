#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "kessal/api/Factory.factory.hpp"
#include "kessal/api/Factory.hpp"
#include "kessal/api/Factory.internal.hpp"
#include "kessal/api/FactoryPrivate.hpp"
#include "kessal/api/Session.hpp"
#include "kessal/api/Session.internal.hpp"
#include "kessal/api/crypto/Asymmetric.hpp"
#include "kessal/api/crypto/Symmetric.hpp"
#include "kessal/api/session/Factory.factory.hpp"
#include "kessal/api/session/Factory.hpp"
#include "kessal/api/session/Factory.internal.hpp"
#include "kessal/base/Amount.hpp"
#include "kessal/base/ByteArray.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/core/Armored.hpp"
#include "kessal/core/PasswordPrompt.hpp"
#include "kessal/core/PasswordPrompt.internal.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/crypto/Envelope.factory.hpp"
#include "kessal/crypto/Envelope.hpp"
#include "kessal/crypto/symmetric/Key.hpp"
#include "kessal/identifier/Identifier.internal.hpp"
#include "kessal/identity/wot/Claim.hpp"
#include "kessal/network/blockchain/Address.hpp"
#include "kessal/network/zeromq/Message.hpp"
#include "kessal/protobuf/Envelope.pb.h"
#include "kessal/protobuf/HDPath.pb.h"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/SymmetricKey.pb.h"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/alloc/System.hpp"
#include "tests/support/Hex.hpp"
#include "tests/support/session/Facade.hpp"
#include "tests/support/session/Session.hpp"

namespace
{
namespace api_session_factory_tests
{
namespace id = kessal::identifier;
using id::AccountSubtype;
using id::Algorithm;
using kessal::crypto::symmetric::Source;
using Library = const kessal::api::Factory&;

// A session that offers what its factory and key services ask of it: the public facade, the factory's own
// handle and crypto services over the library's. It builds its factory first, as sessions do.
class Session final : public kessal::api::internal::Session
{
public:
    [[nodiscard]] auto Crypto() const noexcept -> const kessal::api::session::Crypto& final
    {
        return crypto_;
    }
    [[nodiscard]] auto Factory() const noexcept -> const kessal::api::session::Factory& final
    {
        return factory_->SessionPublic();
    }
    [[nodiscard]] auto Self() const noexcept -> const kessal::api::Session& final { return self_; }
    [[nodiscard]] auto Imp() const noexcept -> const kessal::api::session::internal::Factory&
    {
        return *factory_;
    }

    Session(test::Facade& facade, const kessal::api::Factory& library)
        : factory_(kessal::factory::SessionFactoryAPI(*this, library))
        , self_(this)
        , crypto_(facade.Crypto(), *this)
    {}

private:
    std::unique_ptr<kessal::api::session::internal::Factory> factory_;
    kessal::api::Session self_;
    test::SessionCrypto crypto_;
};

class SessionFactory : public ::testing::Test
{
protected:
    test::Facade facade_;
    std::shared_ptr<kessal::api::internal::Factory> library_imp_{library(facade_)};
    const kessal::api::Factory& library_{library_imp_->Library()->Self()};
    Session session_{facade_, library_};
    const kessal::api::session::internal::Factory& imp_{session_.Imp()};
    const kessal::api::session::Factory& factory_{session_.Factory()};

    // A prompt of the session that carries `password`.
    auto prompt(std::string_view password) const -> kessal::PasswordPrompt
    {
        auto out = factory_.PasswordPrompt("test");
        EXPECT_TRUE(out.Internal().SetPassword(factory_.SecretFromText(password)));

        return out;
    }

    auto raw(const kessal::crypto::symmetric::Key& key) const -> std::string
    {
        auto out = factory_.Secret(0);

        if (false == key.RawKey(out, prompt("unused"))) { return "<locked>"; }

        return std::string{out.Bytes()};
    }

private:
    // The library factory as the context makes it: over the crypto facade, which is then given it.
    static auto library(test::Facade& facade) -> std::shared_ptr<kessal::api::internal::Factory>
    {
        auto out = kessal::factory::FactoryAPI(facade.Crypto());
        facade.Crypto().Init(out);

        return out;
    }
};

auto show(const id::Generic& identifier) -> std::string
{
    return std::to_string(static_cast<int>(identifier.Type())) + "/" +
           std::to_string(static_cast<int>(identifier.Algorithm())) + ":" + test::hex(identifier.Bytes());
}

auto record_of(const id::Generic& identifier) -> std::string
{
    auto record = kessal::protobuf::Identifier{};
    EXPECT_TRUE(identifier.Internal().Serialize(record));

    return record.SerializeAsString();
}

struct Row
{
    const char* name;
    std::function<std::string(Library)> make;
};

// Each row renders what one operation answers, so that the session's answer can be compared with the
// library's. Every row's inputs make the library answer something other than a blank value.
auto rows() -> std::vector<Row>
{
    const auto hash = std::string(32u, '\x11');

    return {
        {"IdentifierFromPreimage", [](Library f) { return show(f.IdentifierFromPreimage("x")); }},
        {"IdentifierFromPreimage sha256",
         [](Library f) { return show(f.IdentifierFromPreimage("x", Algorithm::sha256)); }},
        {"IdentifierFromHash", [=](Library f) { return show(f.IdentifierFromHash(hash)); }},
        {"IdentifierFromHash sha256",
         [=](Library f) { return show(f.IdentifierFromHash(hash, Algorithm::sha256)); }},
        {"IdentifierFromRandom blake2b160",
         [](Library f) {
             const auto random = f.IdentifierFromRandom(Algorithm::blake2b160);
             return std::to_string(random.size()) + "/" +
                    std::to_string(static_cast<int>(random.Algorithm()));
         }},
        {"IdentifierFromProtobuf",
         [](Library f) { return show(f.IdentifierFromProtobuf(record_of(f.NymIDFromPreimage("n")))); }},
        {"NymIDFromZMQ of a generic frame",
         [](Library f) {
             auto message = kessal::network::zeromq::Message{};
             message.AddFrame();
             EXPECT_TRUE(f.IdentifierFromPreimage("g").Serialize(message));
             return show(f.NymIDFromZMQ(message.Payload()[0]));
         }},
        {"NymIDFromHash sha256", [=](Library f) { return show(f.NymIDFromHash(hash, Algorithm::sha256)); }},
        {"NotaryIDFromPreimage", [](Library f) { return show(f.NotaryIDFromPreimage("n")); }},
        {"UnitIDFromHash", [=](Library f) { return show(f.UnitIDFromHash(hash)); }},
        {"SeedIDFromPreimage sha256",
         [](Library f) { return show(f.SeedIDFromPreimage("s", Algorithm::sha256)); }},
        {"AccountIDFromPreimage",
         [](Library f) {
             const auto account = f.AccountIDFromPreimage("a", AccountSubtype::blockchain_subaccount);
             return show(account) + "/" + std::to_string(static_cast<int>(account.Subtype()));
         }},
        {"NymIDFromProtobuf refuses a unit record",
         [](Library f) { return show(f.NymIDFromProtobuf(record_of(f.UnitIDFromPreimage("u")))); }},
        {"NotaryIDConvertSafe",
         [](Library f) { return show(f.Internal().NotaryIDConvertSafe(f.IdentifierFromPreimage("c"), {})); }},
        {"AccountID of an HD path",
         [](Library f) {
             auto path = kessal::protobuf::HDPath{};
             path.set_version(1);
             path.add_child(44u | 0x80000000u);
             return show(f.Internal().AccountID(kessal::identity::wot::claim::ClaimType{1}, path, {}));
         }},
        {"IdentifierFromPreimage of a record",
         [](Library f) {
             auto path = kessal::protobuf::HDPath{};
             path.set_version(1);
             return show(f.Internal().IdentifierFromPreimage(path, Algorithm::sha256, {}));
         }},
        {"Data(uint32)", [](Library f) { return f.Data(std::uint32_t{0x01020304}).asHex(); }},
        {"Data(bytes)", [](Library f) { return f.Data(std::vector<std::byte>{std::byte{9}}).asHex(); }},
        {"DataFromHex", [](Library f) { return f.DataFromHex("0a0B").asHex(); }},
        {"DataFromBytes", [](Library f) { return f.DataFromBytes("ab").asHex(); }},
        {"Secret(size)", [](Library f) { return test::hex(f.Secret(3u).Bytes()); }},
        {"SecretFromText",
         [](Library f) {
             const auto secret = f.SecretFromText("phrase");
             return std::string{secret.Bytes()} + "/" + std::to_string(static_cast<int>(secret.GetMode()));
         }},
        {"AmountFromSerialized",
         [](Library f) {
             auto serialized = std::string{};
             EXPECT_TRUE(kessal::base::Amount{7}.Serialize(kessal::util::writer(serialized)));
             return std::to_string(f.AmountFromSerialized(serialized) == kessal::base::Amount{7});
         }},
        {"Armored round trip",
         [](Library f) {
             const auto armour = f.Internal().Armored(kessal::base::ByteArray{std::string_view{"bytes"}});
             return nullptr == armour ? std::string{} : std::string{f.Data(*armour).Bytes()};
         }},
        {"Claim through the library",
         [](Library f) {
             const auto claim = f.Claim(std::variant<id::Nym, id::Generic>{f.NymIDFromPreimage("alice")},
                                        kessal::identity::wot::claim::SectionType::Communication,
                                        kessal::identity::wot::claim::ClaimType{28}, "alice@example.com");
             return claim.IsValid() ? std::string{claim.Value()} : std::string{};
         }},
        {"BlockchainAddressZMQ through the library",
         [](Library f) {
             const auto address = f.BlockchainAddressZMQ(
                 kessal::network::blockchain::Protocol::txo, kessal::network::blockchain::Transport::ipv4,
                 std::string_view{"\x7f\x00\x00\x01", 4u}, kessal::blockchain::type::Type{1}, {}, {},
                 std::string(32u, 'k'));
             return std::to_string(address.Port()) + "/" + std::string{address.Key()};
         }},
    };
}

TEST_F(SessionFactory, LibraryOperationsAnswerAsTheLibraryFactoryDoes)
{
    for (const auto& row : rows()) {
        SCOPED_TRACE(row.name);
        const auto expected = row.make(library_);
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(expected, row.make(factory_));
    }

    // Failures are the library's too: the same blank answer.
    EXPECT_TRUE(factory_.DataFromHex("zz").empty());
    EXPECT_FALSE(factory_.NymIDFromBase58Checked("vqnot-base58").has_value());
    EXPECT_EQ(library_imp_->Library(), imp_.Library());
}

TEST_F(SessionFactory, BothFactoriesArmourASealedEnvelopesRecord)
{
    const auto envelope = kessal::factory::Envelope(session_.Self());
    ASSERT_NE(envelope, nullptr);
    auto record = kessal::protobuf::Envelope{};
    ASSERT_TRUE(envelope->Serialize(record));
    const auto bytes = record.SerializeAsString();
    ASSERT_FALSE(bytes.empty());

    for (const auto* factory :
         {&library_.Internal(), static_cast<const kessal::api::internal::Factory*>(&imp_)}) {
        const auto armour = factory->Armored(*envelope);
        ASSERT_NE(armour, nullptr);
        EXPECT_EQ(std::string{library_.Data(*armour).Bytes()}, bytes);
    }
}

TEST_F(SessionFactory, HandlesAndSessionPointBackAtTheirOwners)
{
    const kessal::api::internal::Factory& asLibrary = imp_;

    EXPECT_EQ(&session_.Self(), &asLibrary.Session());
    EXPECT_EQ(&imp_, &factory_.Internal());
    EXPECT_EQ(&asLibrary, &static_cast<const kessal::api::Factory&>(factory_).Internal());
    EXPECT_EQ(&factory_, &imp_.SessionPublic());
    EXPECT_EQ(&factory_, &session_.Self().Factory());
}

TEST_F(SessionFactory, PromptsBelongToTheSessionAndNeverCopyAPassword)
{
    auto asked = factory_.PasswordPrompt("Unlock the wallet");
    EXPECT_EQ("Unlock the wallet", asked.GetDisplayString());
    EXPECT_EQ(&session_.Self(), &asked.Internal().API());
    EXPECT_TRUE(asked.Internal().Password().empty());
    // Prompts outlive the scratch memory of whoever asks for them.
    EXPECT_EQ(kessal::util::alloc::System(), asked.get_allocator().resource());

    ASSERT_TRUE(asked.Internal().SetPassword(factory_.SecretFromText("hunter2")));
    const auto again = factory_.PasswordPrompt(asked);
    EXPECT_EQ("Unlock the wallet", again.GetDisplayString());
    EXPECT_TRUE(again.Internal().Password().empty());
    EXPECT_EQ("hunter2", asked.Internal().Password().Bytes());
    EXPECT_EQ(&session_.Self(), &again.Internal().API());
}

TEST_F(SessionFactory, KeyServicesMakeTheirKeysThroughTheSessionFactory)
{
    // Reference value from libargon2: Argon2id, 1 pass, 8 KiB, one lane, 24 bytes.
    const auto seed = factory_.SecretFromBytes("correct horse");
    const auto derived = imp_.Symmetric().Key(seed, "0123456789abcdef", 1u, 8192u, 1u, 24u, Source::Argon2id);
    EXPECT_EQ(test::bytes("48b691055ba44ef5bc439d5cf0255f0072a0ffc4d0efeb5f"), raw(derived));

    const auto reason = prompt("correct horse");
    const auto key = imp_.Symmetric().Key(reason);
    ASSERT_TRUE(key.IsValid());
    auto stored = kessal::protobuf::SymmetricKey{};
    ASSERT_TRUE(key.Serialize(stored));
    auto ciphertext = kessal::base::ByteArray{};
    ASSERT_TRUE(key.Encrypt("payload", ciphertext.WriteInto(), true, {}, reason));

    const auto& engine =
        facade_.Crypto().SymmetricProvider(kessal::crypto::symmetric::Algorithm::ChaCha20Poly1305);
    const auto restored = imp_.SymmetricKey(engine, stored, {});
    auto plaintext = kessal::base::ByteArray{};
    ASSERT_TRUE(restored.Decrypt(ciphertext.Bytes(), plaintext.WriteInto(), prompt("correct horse")));
    EXPECT_EQ("payload", plaintext.Bytes());
    EXPECT_FALSE(imp_.SymmetricKey(engine, stored, {}).Unlock(prompt("wrong horse")));

    const auto prv = factory_.SecretFromBytes(
        test::bytes("0000000000000000000000000000000000000000000000000000000000000001"));
    const auto pair = imp_.Asymmetric().InstantiateSecp256k1Key(prv, reason);
    ASSERT_TRUE(pair.IsValid());
    EXPECT_EQ("0279be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798",
              test::hex(pair.PublicKey()));
}

} // namespace api_session_factory_tests
} // namespace
