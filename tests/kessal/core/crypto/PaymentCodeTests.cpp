#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "kessal/api/Crypto.internal.hpp"
#include "kessal/api/crypto/Asymmetric.hpp"
#include "kessal/api/crypto/Encode.hpp"
#include "kessal/api/crypto/Hash.hpp"
#include "kessal/api/session/Crypto.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/core/crypto/PaymentCode.factory.hpp"
#include "kessal/core/crypto/PaymentCode.hpp"
#include "kessal/core/crypto/PaymentCode.internal.hpp"
#include "kessal/crypto/Bip32.hpp"
#include "kessal/crypto/Bip39.hpp"
#include "kessal/crypto/EcdsaProvider.hpp"
#include "kessal/crypto/asymmetric/key/EllipticCurve.hpp"
#include "kessal/crypto/asymmetric/key/HD.hpp"
#include "kessal/crypto/asymmetric/key/Secp256k1.factory.hpp"
#include "kessal/crypto/asymmetric/key/Secp256k1.hpp"
#include "kessal/identifier/HDSeed.hpp"
#include "kessal/identifier/Nym.hpp"
#include "kessal/protobuf/HDPath.pb.h"
#include "kessal/protobuf/PaymentCode.pb.h"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/Logger.hpp"
#include "tests/kessal/crypto/Helpers.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/session/Session.hpp"

namespace kessal
{
namespace
{
namespace core_crypto_payment_code_tests
{
using ::test::bytes;
using ::test::hex;
using ::test::logged;
constexpr auto H = crypto::bip32_hardened_;

// The published BIP-47 version 1 vectors.
constexpr auto alice_text = std::string_view{"PM8TJTLJbPRGxSbc8EJi42Wrr6QbNSaSSVJ5Y3E4pbCYiTHUskHg13935Ubb7q8"
                                             "tx9GVbh2UuRnBc3WSyJHhUrw8KhprKnn9eDznYGieTzFcwQ"
                                             "Rya4GA"};
constexpr auto bob_text = std::string_view{"PM8TJS2JxQ5ztXUpBBRnpTbcUXbUHy2T1abfrb3KkAAtMEGNbey4oumH7Hc578WgQ"
                                           "JhPjBxteQ5GHHToTYHE3A1w6p7tU6KSoFmWBVbFGjKPis"
                                           "ZDbP97"};
constexpr auto alice_words =
    std::string_view{"response seminar brave tip suit recall often sound stick owner lottery motion"};
constexpr auto bob_words =
    std::string_view{"reward upper indicate eight swift arch injury crystal super wrestle already dentist"};
constexpr auto alice_key =
    std::string_view{"02b85034fb08a8bfefd22848238257b252721454bbbfba2c3667f168837ea2cdad"};
constexpr auto alice_chain =
    std::string_view{"671af9f65904632e2dcc0c6ad314e11d53fc82fa4c4ea27a4a14eccecc478fee"};
constexpr auto bob_key =
    std::string_view{"029d125e1cb89e5a1a108192643ee25370c2e75c192b10aac18de8d5a09b5f48d5"};
constexpr auto bob_chain =
    std::string_view{"1db1243aaa57c7fbea3072249c1bd4dab9482b4fee4d25e1c69707e8144dc137"};

class PaymentCodes : public ::testing::Test
{
protected:
    static constexpr auto password_ = std::string_view{"correct horse"};
    static std::optional<::test::Session> session_;
    static std::optional<PaymentCode> alice_;
    static std::optional<PaymentCode> bob_;
    static std::optional<PaymentCode> bob3_;

    static auto api() -> const api::Session& { return session_->Self(); }
    static auto reason() -> PasswordPrompt { return session_->Prompt("payment codes", password_); }
    static auto crypto() -> const api::session::Crypto& { return session_->Crypto(); }

    // The key at m/47'/0'/0' of a BIP-39 phrase.
    static auto derive(std::string_view words) -> crypto::asymmetric::key::Secp256k1
    {
        auto seed = session_->Factory().Secret(0);
        auto created = std::optional<crypto::Bip39::Time>{};
        const auto phrase = session_->Factory().SecretFromBytes(words);
        const auto empty = session_->Factory().Secret(0);
        EXPECT_TRUE(crypto().BIP39().WordsToSeed(api(), crypto::SeedStyle::BIP39, crypto::Language::en,
                                                 phrase, empty, seed, created));
        const auto id = crypto().BIP32().SeedID(seed.Bytes());

        return crypto().Asymmetric().NewSecp256k1Key(id, seed, {47u | H, 0u | H, 0u | H}, reason());
    }

    static auto SetUpTestSuite() -> void
    {
        session_.emplace();
        const auto a = derive(alice_words);
        const auto b = derive(bob_words);
        alice_.emplace(factory::PaymentCode(api(), 1u, false, 0u, 0u, a, reason()));
        bob_.emplace(factory::PaymentCode(api(), 1u, false, 0u, 0u, b, reason()));

        // Bob's key as a version 3 code: its chain code is the double SHA-256 of the public key.
        auto code = std::string{};
        ASSERT_TRUE(
            crypto().Hash().HasherBasic(crypto::HashType::Sha256D)(b.PublicKey(), util::writer(code)));
        const auto& ecdsa = crypto().Internal().EllipticProvider(crypto::asymmetric::Algorithm::Secp256k1);
        const auto b3 = factory::Secp256k1Key(
            api(), ecdsa, session_->Factory().SecretFromBytes(b.PrivateKey(reason())),
            session_->Factory().SecretFromBytes(code), session_->Factory().DataFromBytes(b.PublicKey()),
            protobuf::HDPath{}, 0u, crypto::asymmetric::Role::Sign, 2u, reason());
        bob3_.emplace(factory::PaymentCode(api(), 3u, false, 0u, 0u, b3, reason()));
    }
    static auto TearDownTestSuite() -> void
    {
        bob3_.reset();
        bob_.reset();
        alice_.reset();
        session_.reset();
    }

    static auto parse(std::string_view text) -> PaymentCode { return factory::PaymentCode(api(), text); }
    static auto encode(std::string_view raw) -> std::string
    {
        auto out = std::string{};
        EXPECT_TRUE(crypto().Encode().Base58CheckEncode(raw, util::writer(out)));

        return out;
    }
    // The 80-byte form of a code given by key and chain code, with a chosen version and features byte.
    static auto preimage(std::uint8_t version, std::uint8_t features, std::string_view key,
                         std::string_view chain) -> std::string
    {
        auto out = std::string{static_cast<char>(version), static_cast<char>(features)};
        out += bytes(key) + bytes(chain) + std::string(13u, '\0');

        return out;
    }
    static auto text_of(std::string_view raw) -> std::string { return encode(raw); }
    static auto hash160(std::string_view data) -> std::string
    {
        auto out = std::string{};
        EXPECT_TRUE(crypto().Hash().HasherBasic(crypto::HashType::Bitcoin)(data, util::writer(out)));

        return out;
    }
    static auto address_hash(std::string_view address) -> std::string
    {
        auto out = std::string{};
        EXPECT_TRUE(crypto().Encode().Base58CheckDecode(address, util::writer(out)));

        return out.substr(1u);
    }
    static auto blinding_key() -> crypto::asymmetric::key::EllipticCurve
    {
        return crypto().Asymmetric().InstantiateSecp256k1Key(
            session_->Factory().SecretFromBytes(
                bytes("1b7a10f45118e2519a8dd46ef81591c1ae501d082b6610fdda3de7a3c932880d")),
            reason());
    }
};

std::optional<::test::Session> PaymentCodes::session_{};
std::optional<PaymentCode> PaymentCodes::alice_{};
std::optional<PaymentCode> PaymentCodes::bob_{};
std::optional<PaymentCode> PaymentCodes::bob3_{};

TEST_F(PaymentCodes, PublishedCodesParseAndEncodeBack)
{
    for (const auto& [text, key, chain, seeded] : {std::tuple{alice_text, alice_key, alice_chain, &*alice_},
                                                   std::tuple{bob_text, bob_key, bob_chain, &*bob_}}) {
        const auto code = parse(text);
        EXPECT_TRUE(code.Valid());
        EXPECT_EQ(1u, code.Version());
        EXPECT_EQ(key, hex(code.Key().PublicKey()));
        EXPECT_EQ(chain, hex(code.Key().Chaincode(reason())));
        EXPECT_EQ(text, code.asBase58());
        // The code made from the seed is the same code, and it holds the private key.
        EXPECT_TRUE(code == *seeded);
        EXPECT_EQ(text, seeded->asBase58());
        EXPECT_TRUE(seeded->Key().HasPrivate());
        EXPECT_FALSE(code.ID().empty());
    }

    EXPECT_TRUE(parse(alice_text) != parse(bob_text));
    const auto a0 = alice_->Key().ChildKey(0u, reason());
    EXPECT_EQ("8d6a8ecd8ee5e0042ad0cb56e3a971c760b5145c3917a8e7beaf0ed92d7a520c",
              hex(a0.PrivateKey(reason())));
    EXPECT_EQ("0353883a146a23f988e0f381a9507cbdb3e3130cd81b3ce26daf2af088724ce683", hex(a0.PublicKey()));
    const auto b0 = bob_->Key().ChildKey(0u, reason());
    EXPECT_EQ("04448fd1be0c9c13a5ca0b530e464b619dc091b299b98c5cab9978b32b4a1b8b",
              hex(b0.PrivateKey(reason())));
    EXPECT_EQ("024ce8e3b04ea205ff49f529950616c3db615b1e37753858cc60c1ce64d17e2ad8", hex(b0.PublicKey()));
}

TEST_F(PaymentCodes, ChannelKeysMatchThePublishedAddresses)
{
    constexpr std::string_view addresses[] = {
        "141fi7TY3h936vRUKh1qfUZr8rSBuYbVBK", "12u3Uued2fuko2nY4SoSFGCoGLCBUGPkk6",
        "1FsBVhT5dQutGwaPePTYMe5qvYqqjxyftc", "1CZAmrbKL6fJ7wUxb99aETwXhcGeG3CpeA",
        "1KQvRShk6NqPfpr4Ehd53XUhpemBXtJPTL", "1KsLV2F47JAe6f8RtwzfqhjVa8mZEnTM7t",
        "1DdK9TknVwvBrJe7urqFmaxEtGF2TMWxzD", "16DpovNuhQJH7JUSZQFLBQgQYS4QB9Wy8e",
        "17qK2RPGZMDcci2BLQ6Ry2PDGJErrNojT5", "1GxfdfP286uE24qLZ9YRP3EWk2urqXgC4s"};
    const auto bobPublic = parse(bob_text);
    const auto alicePublic = parse(alice_text);

    for (auto i = 0u; i < 10u; ++i) {
        SCOPED_TRACE(i);
        const auto pay = alice_->Outgoing(bobPublic, i, blockchain::Type::Bitcoin, reason());
        const auto receive = bob_->Incoming(alicePublic, i, blockchain::Type::Bitcoin, reason());
        ASSERT_TRUE(pay.IsValid());
        ASSERT_TRUE(receive.IsValid());
        EXPECT_EQ(address_hash(addresses[i]), hash160(pay.PublicKey()));
        EXPECT_EQ(pay.PublicKey(), receive.PublicKey());
        EXPECT_FALSE(pay.HasPrivate());

        if (0u == i) {
            EXPECT_EQ("d687f6b820e6e3d47296b01f3b73ccdc930eded39d559921a7dd8ed81b2c8f82",
                      hex(receive.PrivateKey(reason())));
        }
    }
}

TEST_F(PaymentCodes, ChannelKeysRefuseWhatCannotWork)
{
    const auto chain = blockchain::Type::Bitcoin;
    const auto bobPublic = parse(bob_text);
    const auto refused = [&](auto&& call, std::string_view text) {
        auto key = crypto::asymmetric::key::EllipticCurve{crypto::asymmetric::key::EllipticCurve::Blank()};
        const auto log = logged([&] { key = call(); });
        EXPECT_FALSE(key.IsValid()) << text;
        EXPECT_NE(std::string::npos, log.find(text)) << log;
    };

    refused([&] { return alice_->Incoming(*alice_, 0u, chain, reason()); },
            "remote payment code must be different than local payment code");
    refused([&] { return alice_->Incoming(*bob_, 0u, static_cast<blockchain::Type>(6000), reason(), 3u); },
            "BIP-44 coin type of the chain is unknown");
    refused([&] { return alice_->Outgoing(*bob3_, 0u, static_cast<blockchain::Type>(6000), reason()); },
            "BIP-44 coin type of the chain is unknown");
    refused([&] { return alice_->Internal().IncomingForCoin(*bob_, 0u, 0u, reason(), 3u); },
            "Requested version (3) is higher than allowed (1)");
    refused([&] { return bobPublic.Incoming(*alice_, 0u, chain, reason()); }, "Private key missing");
    refused([&] { return alice_->Outgoing(PaymentCode{}, 0u, chain, reason()); },
            "remote payment code key is invalid");
}

TEST_F(PaymentCodes, VersionThreeChannelsAgreeAndDependOnTheChain)
{
    for (const auto coin : {0u, 2u}) {
        SCOPED_TRACE(coin);
        const auto pay = alice_->Internal().OutgoingForCoin(*bob3_, 4u, coin, reason(), 0u);
        const auto receive = bob3_->Internal().IncomingForCoin(*alice_, 4u, coin, reason(), 3u);
        ASSERT_TRUE(pay.IsValid());
        ASSERT_TRUE(receive.IsValid());
        EXPECT_EQ(pay.PublicKey(), receive.PublicKey());
    }

    const auto bitcoin = alice_->Internal().OutgoingForCoin(*bob3_, 4u, 0u, reason(), 0u);
    const auto litecoin = alice_->Internal().OutgoingForCoin(*bob3_, 4u, 2u, reason(), 0u);
    const auto v1 = alice_->Internal().OutgoingForCoin(*bob3_, 4u, 0u, reason(), 1u);
    EXPECT_NE(bitcoin.PublicKey(), litecoin.PublicKey());
    EXPECT_NE(bitcoin.PublicKey(), v1.PublicKey());
}

TEST_F(PaymentCodes, VersionThreeChannelsTakeTheCoinTypeOfTheChain)
{
    struct Case
    {
        blockchain::Type chain;
        std::uint32_t coin;
    };
    const Case cases[] = {{blockchain::Type::Bitcoin, 0u},
                          {blockchain::Type::Litecoin, 2u},
                          {blockchain::Type::BitcoinCash, 145u},
                          {blockchain::Type::Bitcoin_testnet3, 1u},
                          {blockchain::Type::UnitTest, 1u}};

    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<std::uint32_t>(c.chain));
        const auto pay = alice_->Outgoing(*bob3_, 4u, c.chain, reason());
        const auto receive = bob3_->Incoming(*alice_, 4u, c.chain, reason());
        ASSERT_TRUE(pay.IsValid());
        ASSERT_TRUE(receive.IsValid());
        EXPECT_EQ(pay.PublicKey(), receive.PublicKey());
        EXPECT_EQ(pay.PublicKey(),
                  alice_->Internal().OutgoingForCoin(*bob3_, 4u, c.coin, reason(), 0u).PublicKey());
    }

    EXPECT_NE(alice_->Outgoing(*bob3_, 4u, blockchain::Type::Bitcoin, reason()).PublicKey(),
              alice_->Outgoing(*bob3_, 4u, blockchain::Type::Litecoin, reason()).PublicKey());
}

TEST_F(PaymentCodes, TextFormsOfEveryVersion)
{
    // Version 2 uses the long form; version 3 the short one, whose chain code is rebuilt from the key.
    const auto v2 = parse(text_of("\x47" + preimage(2u, 0u, alice_key, alice_chain)));
    EXPECT_TRUE(v2.Valid());
    EXPECT_EQ(2u, v2.Version());
    EXPECT_TRUE(v2 == *alice_);
    const auto v3text = text_of(std::string{"\x22\x03", 2u} + bytes(bob_key));
    const auto v3 = parse(v3text);
    EXPECT_TRUE(v3.Valid());
    EXPECT_EQ(3u, v3.Version());
    EXPECT_EQ(v3text, v3.asBase58());
    EXPECT_TRUE(v3 == *bob3_);
    EXPECT_EQ(bob3_->asBase58(), v3text);

    // Only bit 7 of the features byte announces Bitmessage, and the flag is written as 0x80.
    for (const auto& [features, expected] :
         {std::pair{0x7fu, false}, std::pair{0x80u, true}, std::pair{0xffu, true}}) {
        const auto code = parse(
            text_of("\x47" + preimage(1u, static_cast<std::uint8_t>(features), alice_key, alice_chain)));
        auto raw = std::string{};
        ASSERT_TRUE(crypto().Encode().Base58CheckDecode(code.asBase58(), util::writer(raw)));
        EXPECT_EQ(expected ? 0x80 : 0x00, static_cast<std::uint8_t>(raw[2])) << features;
    }

    const auto bad = {
        std::string{},
        std::string{"not a code"},
        text_of(std::string{"\x22\x02", 2u} + bytes(bob_key)),
        text_of("\x47" + preimage(3u, 0u, alice_key, alice_chain)),
        text_of("\x48" + preimage(1u, 0u, alice_key, alice_chain)),
        text_of("\x47" + preimage(1u, 0u, alice_key, alice_chain) + "x"),
        std::string{alice_text.substr(0u, alice_text.size() - 1u)} + "B",
        // Longer than any code's text, refused before decoding: padding, and a megabyte of digits.
        std::string{alice_text} + std::string(64, ' '),
        std::string(1u << 20, '2'),
    };

    for (const auto& text : bad) {
        const auto code = parse(text);
        EXPECT_EQ(0u, code.Version()) << text.substr(0u, 200u);
        EXPECT_FALSE(code.Valid()) << text.substr(0u, 200u);
    }

    const auto blank = PaymentCode{};
    EXPECT_EQ(0u, blank.Version());
    EXPECT_FALSE(blank.Valid());
    EXPECT_TRUE(blank.asBase58().empty());
    EXPECT_TRUE(blank.ID().empty());
}

// A code in a log line is its text; a blank code adds nothing, and a quiet stream prints nothing.
TEST_F(PaymentCodes, LogLinesCarryTheText)
{
    const auto line = logged([] { util::LogError()("code <") (*alice_)(">").Flush(); });
    EXPECT_NE(line.find("code <" + std::string{alice_text} + ">\n"), std::string::npos) << line;
    const auto v3 = logged([] { util::LogError()("<") (*bob3_)(">").Flush(); });
    EXPECT_NE(v3.find("<" + bob3_->asBase58() + ">\n"), std::string::npos) << v3;
    const auto blank = logged([] { util::LogError()("blank <")(PaymentCode{})(">").Flush(); });
    EXPECT_NE(blank.find("blank <>\n"), std::string::npos) << blank;
    EXPECT_EQ(logged([] { util::LogInsane()(*alice_).Flush(); }), "");
}

TEST_F(PaymentCodes, RecordRoundTripDropsOnlyTheBitmessageFlag)
{
    auto raw = "\x47" + preimage(1u, 0x80u, alice_key, alice_chain);
    raw[68] = 1;
    raw[69] = 7;
    const auto code = parse(text_of(raw));
    auto record = protobuf::PaymentCode{};
    ASSERT_TRUE(code.Internal().Serialize(record));
    EXPECT_FALSE(record.has_bitmessage());
    EXPECT_TRUE(code.Internal() == record);

    const auto back = factory::PaymentCode(api(), record);
    EXPECT_TRUE(back == code);
    EXPECT_TRUE(back.Valid());
    auto again = protobuf::PaymentCode{};
    ASSERT_TRUE(back.Internal().Serialize(again));
    EXPECT_EQ(1u, again.bitmessageversion());
    EXPECT_EQ(7u, again.bitmessagestream());
    EXPECT_NE(code.asBase58(), back.asBase58()); // the features byte is lost

    auto binary = std::string{};
    ASSERT_TRUE(code.Serialize(util::writer(binary)));
    EXPECT_EQ(record.SerializeAsString(), binary);

    record.clear_version();
    EXPECT_FALSE(factory::PaymentCode(api(), record).Valid());
}

TEST_F(PaymentCodes, PublishedNotificationUnblinds)
{
    const auto e = crypto().Asymmetric().InstantiateSecp256k1Key(
        bytes("0272d83d8a1fa323feab1c085157a0791b46eba34afb8bfbfaeb3a3fcc3f2c9ad8"), reason());
    const auto outpoint = bytes("86f411ab1c8e70ae8a0795ab7a6757aea6e4d5ae1826fc7b8f00c597d500609c01000000");
    const auto masked = bytes("010002063e4eb95e62791b06c50e1a3a942e1ecaaa9afbbeb324d16ae6821e091611fa96c0cf04"
                              "8f607fe51a0327f5e2528979311c"
                              "78cb2de0d682c61e1180fc3d543b00000000000000000000000000");
    const auto sender = bob_->Unblind(masked, e, outpoint, reason());
    EXPECT_EQ(alice_text, sender.asBase58());

    auto other = outpoint;
    other[0] = static_cast<char>(other[0] ^ 1);
    EXPECT_NE(alice_text, bob_->Unblind(masked, e, other, reason()).asBase58());
}

TEST_F(PaymentCodes, VersionOneBlindingRoundTrips)
{
    const auto e = blinding_key();
    auto raw = "\x47" + preimage(2u, 0x80u, alice_key, alice_chain);
    raw[68] = 3;
    const auto sender = parse(text_of(raw));
    const auto outpoint = std::string(36u, '\x05');
    auto masked = std::string{};
    ASSERT_TRUE(sender.Blind(*bob_, e, outpoint, util::writer(masked), reason()));
    ASSERT_EQ(80u, masked.size());
    const auto back = bob_->Unblind(masked, e, outpoint, reason());
    EXPECT_EQ(raw, "\x47" + std::string{[&] {
                       auto bytes = std::string{};
                       EXPECT_TRUE(crypto().Encode().Base58CheckDecode(back.asBase58(), util::writer(bytes)));
                       return bytes.substr(1u);
                   }()});

    auto ignored = std::string{};
    auto log =
        logged([&] { EXPECT_FALSE(sender.Blind(*bob3_, e, outpoint, util::writer(ignored), reason())); });
    EXPECT_NE(std::string::npos, log.find("Recipient payment code version too high")) << log;
    const auto own = alice_->Key().asSecp256k1();
    log = logged([&] { EXPECT_FALSE(alice_->Blind(*bob_, own, outpoint, util::writer(ignored), reason())); });
    EXPECT_NE(std::string::npos, log.find("A payment code may not be used as its own blinding key")) << log;
}

TEST_F(PaymentCodes, NotificationElementsRoundTripForEverySenderVersion)
{
    const auto e = blinding_key();
    const auto senders = {parse(alice_text),
                          parse(text_of("\x47" + preimage(2u, 0u, alice_key, alice_chain))),
                          parse(text_of(std::string{"\x22\x03", 2u} + bytes(alice_key)))};

    for (const auto& sender : senders) {
        SCOPED_TRACE(int{sender.Version()});
        const auto elements = sender.GenerateNotificationElements(*bob3_, e, reason());
        ASSERT_EQ(3u, elements.size());
        EXPECT_EQ(e.PublicKey(), elements[0].Bytes());
        const auto back = bob3_->DecodeNotificationElements(sender.Version(), elements, reason());
        EXPECT_EQ(sender.asBase58(), back.asBase58());
        EXPECT_EQ(sender.Version(), back.Version());

        if (3u > sender.Version()) {
            // The padding of G is fresh each time and decoding ignores it.
            const auto again = sender.GenerateNotificationElements(*bob3_, e, reason());
            ASSERT_EQ(3u, again.size());
            EXPECT_EQ(65u, again[2].size());
            EXPECT_NE(elements[2].Bytes().substr(49u), again[2].Bytes().substr(49u));
        }

        // Another recipient does not recognise them.
        const auto log = logged([&] {
            EXPECT_FALSE(parse(text_of(std::string{"\x22\x03", 2u} + bytes(alice_key)))
                             .DecodeNotificationElements(sender.Version(), elements, reason())
                             .Valid());
        });
        EXPECT_NE(std::string::npos, log.find("Invalid locator")) << log;
    }
}

TEST_F(PaymentCodes, NotificationElementsRefuseMalformedInput)
{
    const auto e = blinding_key();
    const auto sender = parse(alice_text);
    const auto good = sender.GenerateNotificationElements(*bob3_, e, reason());
    ASSERT_EQ(3u, good.size());
    const auto with = [&](std::size_t index, std::string_view value) {
        auto out = good;
        out[index] = base::ByteArray{value};
        return out;
    };
    auto two = good;
    two.pop_back();
    const auto cases = {
        std::pair{two, std::string_view{"Wrong number of elements"}},
        std::pair{with(0u, std::string(65u, '\x04')), std::string_view{"Invalid A (65) bytes"}},
        std::pair{with(1u, std::string(20u, '\x04')), std::string_view{"Invalid F"}},
        std::pair{with(2u, std::string(33u, '\x04')), std::string_view{"Invalid G (33) bytes"}},
        std::pair{with(0u, std::string(33u, '\x07')), std::string_view{"Failed to instantiate public key"}},
    };

    for (const auto& [elements, text] : cases) {
        const auto log =
            logged([&] { EXPECT_FALSE(bob3_->DecodeNotificationElements(1u, elements, reason()).Valid()); });
        EXPECT_NE(std::string::npos, log.find(text)) << text << ": " << log;
    }

    auto log = logged([&] { EXPECT_FALSE(bob_->DecodeNotificationElements(1u, good, reason()).Valid()); });
    EXPECT_NE(std::string::npos, log.find("Payment code version too low")) << log;
    log = logged([&] { EXPECT_TRUE(sender.GenerateNotificationElements(*bob_, e, reason()).empty()); });
    EXPECT_NE(std::string::npos, log.find("Recipient payment code version too low")) << log;
}

TEST_F(PaymentCodes, Locators)
{
    auto out = std::string{};
    const auto log = logged([&] { EXPECT_FALSE(alice_->Locator(util::writer(out))); });
    EXPECT_NE(std::string::npos, log.find("Locator not defined for version 1")) << log;

    const auto v2 = parse(text_of("\x47" + preimage(2u, 0u, alice_key, alice_chain)));
    auto two = std::string{};
    ASSERT_TRUE(v2.Locator(util::writer(two)));
    ASSERT_EQ(33u, two.size());
    EXPECT_EQ('\x02', two[0]);

    auto forOne = std::string{};
    auto forThree = std::string{};
    ASSERT_TRUE(bob3_->Locator(util::writer(forOne), 1u));
    ASSERT_TRUE(bob3_->Locator(util::writer(forThree)));
    EXPECT_EQ(32u, forOne.size());
    EXPECT_EQ(32u, forThree.size());
    EXPECT_NE(forOne, forThree);
}

TEST_F(PaymentCodes, SignsWithTheCodeKey)
{
    const auto message = base::ByteArray{std::string_view{"a message"}};
    auto signature = base::ByteArray{};
    ASSERT_TRUE(alice_->Sign(message, signature, reason()));
    const auto& ecdsa = crypto().Internal().EllipticProvider(crypto::asymmetric::Algorithm::Secp256k1);
    EXPECT_TRUE(ecdsa.Verify(message.Bytes(), alice_->Key().PublicKey(), signature.Bytes(),
                             crypto::HashType::Sha256));
    EXPECT_FALSE(
        ecdsa.Verify(message.Bytes(), bob_->Key().PublicKey(), signature.Bytes(), crypto::HashType::Sha256));
    EXPECT_FALSE(parse(alice_text).Sign(message, signature, reason()));
}
} // namespace core_crypto_payment_code_tests
} // namespace
} // namespace kessal
