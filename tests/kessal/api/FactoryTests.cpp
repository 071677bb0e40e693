#include <boost/asio/ip/address.hpp>
#include <gtest/gtest.h>
#include <sodium.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "kessal/api/Factory.factory.hpp"
#include "kessal/api/Factory.hpp"
#include "kessal/api/Factory.internal.hpp"
#include "kessal/api/FactoryPrivate.hpp"
#include "kessal/api/crypto/Encode.hpp"
#include "kessal/base/Amount.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/identifier/Identifier.internal.hpp"
#include "kessal/identity/wot/Claim.hpp"
#include "kessal/network/blockchain/Address.hpp"
#include "kessal/protobuf/BlockchainPeerAddress.pb.h"
#include "kessal/protobuf/HDPath.pb.h"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/util/Bytes.hpp"
#include "tests/support/Hex.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/session/Facade.hpp"

namespace
{
namespace api_factory_tests
{
namespace id = kessal::identifier;
namespace wot = kessal::identity::wot;
using id::AccountSubtype;
using id::Algorithm;
using id::Type;
using kessal::network::blockchain::Protocol;
using kessal::network::blockchain::Transport;
using Chain = kessal::blockchain::type::Type;

// BLAKE2b-256 computed by libsodium, apart from the library's own hashing.
auto blake2b256(std::string_view data) -> std::string
{
    auto out = std::string(32u, '\0');
    ::crypto_generichash(reinterpret_cast<unsigned char*>(out.data()), out.size(),
                         reinterpret_cast<const unsigned char*>(data.data()), data.size(), nullptr, 0u);

    return out;
}

auto record_of(const id::Generic& identifier) -> std::string
{
    auto record = kessal::protobuf::Identifier{};
    EXPECT_TRUE(identifier.Internal().Serialize(record));

    return record.SerializeAsString();
}

// The library factory over a real crypto facade, and its public handle.
class LibraryFactory : public ::testing::Test
{
protected:
    test::Facade facade_;
    std::shared_ptr<kessal::api::internal::Factory> imp_{kessal::factory::FactoryAPI(facade_.Crypto())};
    const kessal::api::FactoryPrivate& library_{*imp_->Library()};
    const kessal::api::Factory& factory_{library_.Self()};

    auto text(const id::Generic& identifier) const -> std::string
    {
        return identifier.asBase58(facade_.Crypto());
    }
};

// Every kind's operations, each result seen as a generic identifier.
struct Kind
{
    const char* name;
    Type type;
    std::function<id::Generic(const kessal::api::Factory&)> random;
    std::function<id::Generic(const kessal::api::Factory&, std::string_view)> hash;
    std::function<id::Generic(const kessal::api::Factory&, std::string_view)> preimage;
    std::function<id::Generic(const kessal::api::Factory&, std::string_view)> base58;
    std::function<std::optional<id::Generic>(const kessal::api::Factory&, std::string_view)> checked;
    std::function<id::Generic(const kessal::api::Factory&, std::string_view)> protobuf;
};

auto kinds() -> std::vector<Kind>
{
    using F = const kessal::api::Factory&;
    using S = std::string_view;
    const auto account = AccountSubtype::custodial_account;

    return {
        {"generic", Type::generic, [](F f) -> id::Generic { return f.IdentifierFromRandom(); },
         [](F f, S b) -> id::Generic { return f.IdentifierFromHash(b); },
         [](F f, S b) -> id::Generic { return f.IdentifierFromPreimage(b); },
         [](F f, S t) -> id::Generic { return f.IdentifierFromBase58(t); },
         [](F f, S t) -> std::optional<id::Generic> { return f.IdentifierFromBase58Checked(t); },
         [](F f, S b) -> id::Generic { return f.IdentifierFromProtobuf(b); }},
        {"nym", Type::nym, [](F f) -> id::Generic { return f.NymIDFromRandom(); },
         [](F f, S b) -> id::Generic { return f.NymIDFromHash(b); },
         [](F f, S b) -> id::Generic { return f.NymIDFromPreimage(b); },
         [](F f, S t) -> id::Generic { return f.NymIDFromBase58(t); },
         [](F f, S t) -> std::optional<id::Generic> { return f.NymIDFromBase58Checked(t); },
         [](F f, S b) -> id::Generic { return f.NymIDFromProtobuf(b); }},
        {"notary", Type::notary, [](F f) -> id::Generic { return f.NotaryIDFromRandom(); },
         [](F f, S b) -> id::Generic { return f.NotaryIDFromHash(b); },
         [](F f, S b) -> id::Generic { return f.NotaryIDFromPreimage(b); },
         [](F f, S t) -> id::Generic { return f.NotaryIDFromBase58(t); },
         [](F f, S t) -> std::optional<id::Generic> { return f.NotaryIDFromBase58Checked(t); },
         [](F f, S b) -> id::Generic { return f.NotaryIDFromProtobuf(b); }},
        {"unit", Type::unitdefinition, [](F f) -> id::Generic { return f.UnitIDFromRandom(); },
         [](F f, S b) -> id::Generic { return f.UnitIDFromHash(b); },
         [](F f, S b) -> id::Generic { return f.UnitIDFromPreimage(b); },
         [](F f, S t) -> id::Generic { return f.UnitIDFromBase58(t); },
         [](F f, S t) -> std::optional<id::Generic> { return f.UnitIDFromBase58Checked(t); },
         [](F f, S b) -> id::Generic { return f.UnitIDFromProtobuf(b); }},
        {"account", Type::account, [=](F f) -> id::Generic { return f.AccountIDFromRandom(account); },
         [=](F f, S b) -> id::Generic { return f.AccountIDFromHash(b, account); },
         [=](F f, S b) -> id::Generic { return f.AccountIDFromPreimage(b, account); },
         [](F f, S t) -> id::Generic { return f.AccountIDFromBase58(t); },
         [](F f, S t) -> std::optional<id::Generic> { return f.AccountIDFromBase58Checked(t); },
         [](F f, S b) -> id::Generic { return f.AccountIDFromProtobuf(b); }},
        {"seed", Type::hdseed, [](F f) -> id::Generic { return f.SeedIDFromRandom(); },
         [](F f, S b) -> id::Generic { return f.SeedIDFromHash(b); },
         [](F f, S b) -> id::Generic { return f.SeedIDFromPreimage(b); },
         [](F f, S t) -> id::Generic { return f.SeedIDFromBase58(t); },
         [](F f, S t) -> std::optional<id::Generic> { return f.SeedIDFromBase58Checked(t); },
         [](F f, S b) -> id::Generic { return f.SeedIDFromProtobuf(b); }},
    };
}

TEST_F(LibraryFactory, EveryKindIsMadeFromBytesTextAndRecordsAndRoundTrips)
{
    for (const auto& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        const auto random = kind.random(factory_);
        EXPECT_EQ(kind.type, random.Type());
        EXPECT_EQ(32u, random.size());
        EXPECT_NE(random, kind.random(factory_));

        const auto fromText = kind.base58(factory_, text(random));
        EXPECT_EQ(random, fromText);
        EXPECT_EQ(kind.type, fromText.Type());
        const auto fromRecord = kind.protobuf(factory_, record_of(random));
        EXPECT_EQ(random, fromRecord);
        EXPECT_EQ(kind.type, fromRecord.Type());

        const auto hashed = kind.preimage(factory_, "preimage");
        EXPECT_EQ(kind.type, hashed.Type());
        EXPECT_EQ(blake2b256("preimage"), hashed.Bytes());
        EXPECT_EQ(hashed, kind.hash(factory_, blake2b256("preimage")));

        // A hash of the wrong size gives the kind without a hash, and says why.
        auto shortHash = std::optional<id::Generic>{};
        const auto error =
            test::errors_of([&] { shortHash.emplace(kind.hash(factory_, std::string(20u, 'x'))); });
        EXPECT_EQ(kind.type, shortHash->Type());
        EXPECT_TRUE(shortHash->empty());
        EXPECT_NE(std::string::npos, error.find("expected 32 bytes but supplied hash is 20 bytes")) << error;
    }
}

TEST_F(LibraryFactory, TextOfAnotherKindIsRefusedWhereTextComesFromOutside)
{
    const auto table = kinds();

    for (const auto& reader : table) {
        for (const auto& writer : table) {
            SCOPED_TRACE(std::string{reader.name} + " reads " + writer.name);
            const auto written = text(writer.random(factory_));
            const auto checked = reader.checked(factory_, written);
            const auto lenient = reader.base58(factory_, written);
            const auto same = (reader.type == writer.type);

            if (same || (Type::generic == writer.type)) {
                // Generic text takes the kind asked for.
                ASSERT_TRUE(checked.has_value());
                EXPECT_EQ(reader.type, checked->Type());
                EXPECT_EQ(reader.type, lenient.Type());
            } else if (Type::generic == reader.type) {
                // The generic reader takes any kind, and keeps it.
                ASSERT_TRUE(checked.has_value());
                EXPECT_EQ(writer.type, checked->Type());
            } else {
                EXPECT_FALSE(checked.has_value());
                // The lenient reader keeps the type the text names.
                EXPECT_EQ(writer.type, lenient.Type());
            }
        }
    }

    for (const auto& kind : table) {
        SCOPED_TRACE(kind.name);
        EXPECT_FALSE(kind.checked(factory_, "").has_value());
        EXPECT_FALSE(kind.checked(factory_, "vqnot-base58").has_value());
        EXPECT_EQ(Type::invalid, kind.base58(factory_, "xx123").Type());
        EXPECT_EQ(kind.type, kind.base58(factory_, "").Type());
    }
}

TEST_F(LibraryFactory, RecordsOfAnotherKindAreRefused)
{
    const auto nym = record_of(factory_.NymIDFromRandom());
    auto notary = std::optional<id::Generic>{};
    const auto error = test::errors_of([&] { notary.emplace(factory_.NotaryIDFromProtobuf(nym)); });
    EXPECT_EQ(Type::invalid, notary->Type());
    EXPECT_NE(std::string::npos, error.find("does not match expected type")) << error;
    EXPECT_EQ(Type::nym, factory_.IdentifierFromProtobuf(nym).Type());
    EXPECT_EQ(Type::invalid, factory_.NymIDFromZMQ(std::string_view{"\xff\xff"}).Type());
}

TEST_F(LibraryFactory, ConversionKeepsHashAndSubtypeOnlyFromGenericOrTheSameKind)
{
    const auto generic = factory_.IdentifierFromPreimage("x");
    const auto account = factory_.AccountIDFromPreimage("x", AccountSubtype::blockchain_subaccount);
    const auto notary = factory_.NotaryIDFromPreimage("x");

    const auto fromGeneric = library_.AccountIDConvertSafe(generic, {});
    EXPECT_EQ(Type::account, fromGeneric.Type());
    EXPECT_EQ(generic.Bytes(), fromGeneric.Bytes());
    EXPECT_EQ(AccountSubtype::blockchain_subaccount, library_.AccountIDConvertSafe(account, {}).Subtype());
    EXPECT_EQ(Type::invalid, library_.AccountIDConvertSafe(notary, {}).Type());
    EXPECT_EQ(Type::notary, library_.NotaryIDConvertSafe(notary, {}).Type());
    EXPECT_EQ(Type::invalid, library_.NymIDConvertSafe(notary, {}).Type());
    EXPECT_EQ(Type::unitdefinition, library_.UnitIDConvertSafe(generic, {}).Type());
}

TEST_F(LibraryFactory, RecordPreimagesAndHDAccounts)
{
    auto path = kessal::protobuf::HDPath{};
    path.set_version(1);
    path.add_child(44u | 0x80000000u);
    const auto encoded = path.SerializeAsString();

    EXPECT_EQ(blake2b256(encoded), library_.IdentifierFromPreimage(path, {}).Bytes());

    const auto claim = kessal::identity::wot::claim::ClaimType{1};
    const auto hd = library_.AccountID(claim, path, {});
    EXPECT_EQ(Type::account, hd.Type());
    EXPECT_EQ(AccountSubtype::blockchain_subaccount, hd.Subtype());
    EXPECT_EQ(blake2b256(encoded + std::string{"\x01\x00\x00\x00", 4u}), hd.Bytes());
    EXPECT_NE(hd, library_.AccountID(kessal::identity::wot::claim::ClaimType{2}, path, {}));
}

TEST_F(LibraryFactory, ByteValuesSecretsAndAmounts)
{
    EXPECT_EQ("01020304", factory_.Data(std::uint32_t{0x01020304}).asHex());
    EXPECT_EQ("ff", factory_.Data(std::uint8_t{0xff}).asHex());
    EXPECT_EQ("0a0b", factory_.Data(std::vector<unsigned char>{0x0a, 0x0b}).asHex());
    EXPECT_EQ("0a0b", factory_.DataFromHex("0a0B").asHex());

    for (const auto* bad : {"0a0", "zz", " 0a"}) {
        SCOPED_TRACE(bad);
        auto out = std::optional<kessal::base::ByteArray>{};
        const auto error = test::errors_of([&] { out.emplace(factory_.DataFromHex(bad)); });
        EXPECT_TRUE(out->empty());
        EXPECT_NE(std::string::npos, error.find("unable to decode input as hex")) << error;
    }

    // A bare prefix is empty data, as the empty text is: neither is an error.
    EXPECT_EQ("0a0b", factory_.DataFromHex("0X0a0b").asHex());

    for (const auto* empty : {"", "0x"}) {
        EXPECT_TRUE(test::errors_of([&] { EXPECT_TRUE(factory_.DataFromHex(empty).empty()); }).empty())
            << empty;
    }

    const auto text = factory_.SecretFromText("phrase");
    EXPECT_EQ("phrase", text.Bytes());
    EXPECT_EQ(kessal::base::Secret::Mode::Text, text.GetMode());
    EXPECT_EQ(std::string(3u, '\0'), factory_.Secret(3u).Bytes());

    // The serialised form is the raw fixed-point number, not a count of whole units.
    const auto amount = kessal::base::Amount{7};
    auto serialized = std::string{};
    ASSERT_TRUE(amount.Serialize(kessal::util::writer(serialized)));
    EXPECT_EQ(amount, factory_.AmountFromSerialized(serialized));
    EXPECT_NE(amount, factory_.AmountFromSerialized("7"));
    EXPECT_THROW((void)factory_.AmountFromSerialized("0x10"), std::runtime_error);
    EXPECT_THROW((void)factory_.AmountFromSerialized(""), std::runtime_error);
}

TEST_F(LibraryFactory, ArmourCarriesBytesAndWritesBookends)
{
    const auto bytes = std::string{"\x00\x01 armoured", 11u};
    const auto armour = library_.Armored(kessal::base::ByteArray{bytes});
    EXPECT_EQ(bytes, factory_.Data(*armour).Bytes());
    EXPECT_TRUE(factory_.Data(*library_.Armored()).empty());

    auto written = library_.Armored(bytes, "TEST HEADER");
    const auto out = std::string{written->Get()};
    EXPECT_NE(std::string::npos, out.find("TEST HEADER-----\n")) << out;
    EXPECT_EQ(0u, out.find("-----BEGIN ")) << out;
    EXPECT_NE(std::string::npos, out.find("-----END ")) << out;
    const auto read = library_.Armored();
    ASSERT_TRUE(read->LoadFromString(*written));
    EXPECT_EQ(bytes, factory_.Data(*read).Bytes());
}

TEST_F(LibraryFactory, ZeroMQPeerKeysAreRawOrZ85)
{
    const auto raw32 = std::string(32u, '\x07');
    auto key28 = std::string{};
    ASSERT_TRUE(facade_.Crypto().Encode().Z85Encode(std::string(28u, '\x05'), kessal::util::writer(key28)));
    ASSERT_EQ(35u, key28.size());
    const auto services = kessal::api::Factory::Services{};
    const auto make = [&](std::string_view key) {
        return factory_.BlockchainAddressZMQ(Protocol::txo, Transport::ipv4,
                                             std::string_view{"\x7f\x00\x00\x01", 4u}, Chain{1},
                                             kessal::util::Time{}, services, key);
    };

    struct Row
    {
        std::string key;
        std::string expected;
        const char* error;
    };
    const auto rows = std::vector<Row>{
        {raw32, raw32, nullptr},
        {key28, std::string(28u, '\x05'), nullptr},
        {std::string(40u, 'a'), std::string(40u, 'a'), nullptr},
        {"", "", nullptr},
        {std::string(7u, 'k'), "", "invalid key length: 7"},
        {std::string(35u, '~'), "", "unable to decode key as Z85: "},
    };

    for (const auto& row : rows) {
        SCOPED_TRACE(row.key.size());
        auto address = std::optional<kessal::network::blockchain::Address>{};
        const auto error = test::errors_of([&] { address.emplace(make(row.key)); });
        EXPECT_EQ(row.expected, address->Key());

        if (row.expected.empty()) {
            EXPECT_EQ(Transport::invalid, address->Type());
        } else {
            EXPECT_EQ(Transport::zmq, address->Type());
            EXPECT_EQ(Transport::ipv4, address->Subtype());
            EXPECT_EQ(8816u, address->Port());
            EXPECT_EQ(std::string_view("\x7f\x00\x00\x01", 4u), address->Bytes());
        }

        if (nullptr == row.error) {
            EXPECT_TRUE(error.empty()) << error;
        } else {
            EXPECT_NE(std::string::npos, error.find(row.error)) << error;
        }
    }
}

TEST_F(LibraryFactory, PeerAddressesFromIPAddressesAndRecords)
{
    const auto services = kessal::api::Factory::Services{kessal::network::blockchain::txo::Service{1}};
    const auto seen = kessal::util::Time{std::chrono::seconds{1700000000}};
    const auto v4 = library_.BlockchainAddress(Protocol::txo, boost::asio::ip::make_address("10.1.2.3"),
                                               8333u, Chain{1}, seen, services, {});
    EXPECT_EQ(Transport::ipv4, v4.Type());
    EXPECT_EQ(std::string_view("\x0a\x01\x02\x03", 4u), v4.Bytes());
    EXPECT_EQ(8333u, v4.Port());
    EXPECT_EQ(seen, v4.LastConnected());
    EXPECT_EQ(services, v4.Services());
    EXPECT_FALSE(v4.Incoming());
    const auto v6 = factory_.BlockchainAddressZMQ(Protocol::txo, boost::asio::ip::make_address("2001:db8::1"),
                                                  Chain{1}, seen, services, std::string(32u, 'k'));
    EXPECT_EQ(Transport::ipv6, v6.Subtype());
    EXPECT_EQ(16u, v6.Bytes().size());

    const auto incoming = library_.BlockchainAddressIncoming(Protocol::txo, Transport::ipv4,
                                                             Transport::invalid, "\x01\x02\x03\x04", 18444u,
                                                             Chain{1}, seen, services, "cookie", {});
    EXPECT_TRUE(incoming.Incoming());
    EXPECT_EQ("cookie", incoming.Cookie());

    auto record = kessal::protobuf::BlockchainPeerAddress{};
    record.set_version(1);
    record.set_protocol(1);
    record.set_network(7);
    record.set_subtype(2);
    record.set_chain(1);
    record.set_address(std::string(16u, '\x01'));
    record.set_port(8816);
    record.set_time(1700000000000000u);
    record.add_service(1);
    record.set_key(std::string(32u, 'k'));
    const auto restored = library_.BlockchainAddress(record.SerializeAsString(), {});
    EXPECT_EQ(Transport::zmq, restored.Type());
    EXPECT_EQ(Transport::ipv6, restored.Subtype());
    EXPECT_EQ(std::string(32u, 'k'), restored.Key());
    EXPECT_EQ(seen, restored.LastConnected());
    EXPECT_EQ(services, restored.Services());

    record.set_network(99);
    auto refused = std::optional<kessal::network::blockchain::Address>{};
    const auto error =
        test::errors_of([&] { refused.emplace(library_.BlockchainAddress(record.SerializeAsString(), {})); });
    EXPECT_EQ(Transport::invalid, refused->Type());
    EXPECT_NE(std::string::npos, error.find("invalid peer address record")) << error;
}

TEST_F(LibraryFactory, ClaimsKeepTheirFieldsAndRestoreFromRecords)
{
    const auto nym = factory_.NymIDFromPreimage("alice");
    const auto attributes = std::vector<wot::claim::Attribute>{wot::claim::Attribute::Active};
    const auto start = kessal::util::Time{std::chrono::seconds{10}};
    const auto end = kessal::util::Time{std::chrono::seconds{20}};
    const auto claim =
        factory_.Claim(wot::Claimant{nym}, wot::claim::SectionType::Communication, wot::claim::ClaimType{28},
                       "alice@example.com", attributes, start, end, "sub", 6);
    ASSERT_TRUE(claim.IsValid());
    EXPECT_EQ("alice@example.com", claim.Value());
    EXPECT_EQ("sub", claim.Subtype());
    EXPECT_EQ(start, claim.Start());
    EXPECT_EQ(end, claim.Stop());
    EXPECT_EQ(6u, claim.Version());
    EXPECT_TRUE(claim.HasAttribute(wot::claim::Attribute::Active));

    auto serialized = std::string{};
    ASSERT_TRUE(claim.Serialize(kessal::util::writer(serialized)));
    const auto restored = factory_.Claim(serialized);
    ASSERT_TRUE(restored.IsValid());
    EXPECT_EQ(claim.Value(), restored.Value());
    EXPECT_EQ(claim.Subtype(), restored.Subtype());
    EXPECT_EQ(claim.Start(), restored.Start());
    EXPECT_EQ(claim.Type(), restored.Type());
    EXPECT_EQ(claim.Section(), restored.Section());

    auto garbage = std::optional<wot::Claim>{};
    (void)test::errors_of([&] { garbage.emplace(factory_.Claim(std::string_view{"\xff\x01"})); });
    EXPECT_FALSE(garbage->IsValid());
}

// A factory with no operations of its own answers blank objects through the handle.
class BlankFactory final : public kessal::api::internal::Factory
{};

TEST(LibraryFactoryBlank, HandleOverAnotherImplementationAnswersBlank)
{
    auto imp = BlankFactory{};
    const auto handle = kessal::api::Factory{&imp};

    EXPECT_FALSE(handle.Claim(std::string_view{"x"}).IsValid());
    EXPECT_EQ(Transport::invalid,
              handle
                  .BlockchainAddressZMQ(Protocol::txo, Transport::ipv4, "\x01\x02\x03\x04", Chain{1}, {}, {},
                                        std::string(32u, 'k'))
                  .Type());
    EXPECT_EQ(Type::nym, handle.NymIDFromRandom().Type());
    EXPECT_TRUE(handle.NymIDFromRandom().empty());
    EXPECT_DEATH((void)imp.Session(), "not a session instance");
}
} // namespace api_factory_tests
} // namespace
