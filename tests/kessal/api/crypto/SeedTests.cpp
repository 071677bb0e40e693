#include <gtest/gtest.h>
#include <zmq.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <memory>
#include <source_location>
#include <string>
#include <thread>
#include <vector>

#include "kessal/api/Options.hpp"
#include "kessal/api/Paths.factory.hpp"
#include "kessal/api/Settings.factory.hpp"
#include "kessal/api/Settings.hpp"
#include "kessal/api/crypto/Hash.hpp"
#include "kessal/api/crypto/Seed.factory.hpp"
#include "kessal/api/crypto/Seed.internal.hpp"
#include "kessal/api/session/Endpoints.factory.hpp"
#include "kessal/api/session/Storage.factory.hpp"
#include "kessal/api/session/Storage.internal.hpp"
#include "kessal/base/Secret.factory.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/crypto/Bip32.hpp"
#include "kessal/crypto/Seed.hpp"
#include "kessal/crypto/asymmetric/key/HD.hpp"
#include "kessal/crypto/asymmetric/key/Secp256k1.hpp"
#include "kessal/crypto/hasher/Basic.hpp"
#include "kessal/crypto/symmetric/Key.hpp"
#include "kessal/identifier/HDSeed.hpp"
#include "kessal/identifier/Identifier.internal.hpp"
#include "kessal/network/zeromq/Context.factory.hpp"
#include "kessal/network/zeromq/Context.hpp"
#include "kessal/network/zeromq/Message.hpp"
#include "kessal/network/zeromq/Socket.hpp"
#include "kessal/network/zeromq/Socket.internal.hpp"
#include "kessal/network/zeromq/ZeroMQ.hpp"
#include "kessal/protobuf/Ciphertext.pb.h"
#include "kessal/protobuf/HDPath.pb.h"
#include "kessal/protobuf/Seed.pb.h"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/WorkType.hpp"
#include "kessal/util/storage/driver/Config.hpp"
#include "tests/kessal/crypto/bip39/Vectors.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/TempDir.hpp"
#include "tests/support/session/Session.hpp"

namespace
{
namespace api_crypto_seed_tests
{
namespace zmq = kessal::network::zeromq;
namespace storage = kessal::util::storage;
using kessal::crypto::Bip32Index;
using kessal::crypto::EcdsaCurve;
using kessal::crypto::Language;
using kessal::crypto::SeedStrength;
using kessal::crypto::SeedStyle;
using kessal::identifier::HDSeed;
using namespace std::chrono_literals;

constexpr auto hardened = Bip32Index{0x80000000};
constexpr auto password = std::string_view{"correct horse"};

auto secret(std::string_view text) -> kessal::base::Secret
{
    return kessal::factory::Secret(text, false);
}

auto text(const kessal::base::Secret& value) -> std::string
{
    return std::string{value.Bytes()};
}

class SeedManager : public ::testing::Test
{
protected:
    test::TempDir folder_{};
    test::Session session_{};
    std::shared_ptr<const zmq::internal::Context> zmq_{
        kessal::factory::ZMQContext(kessal::api::Options{}, 1)};
    zmq::Context handle_{zmq_};
    std::unique_ptr<kessal::api::session::internal::Endpoints> endpoints_{};
    std::shared_ptr<kessal::api::session::Storage> storage_{};
    std::unique_ptr<kessal::api::crypto::Seed> manager_{};
    zmq::Socket listener_{};

    auto manager() const -> const kessal::api::crypto::internal::Seed& { return manager_->Internal(); }
    /// The session's storage facade over the test's folder, started as a session starts it.
    auto open_storage() const -> std::shared_ptr<kessal::api::session::Storage>
    {
        const auto paths = kessal::factory::Paths(folder_.Path());
        auto settings =
            kessal::api::Settings{kessal::factory::Settings(paths, paths.ClientConfigFilePath(0))};
        auto out = kessal::factory::StorageAPI(
            session_.Crypto(), session_.Factory(),
            std::make_unique<const storage::driver::Config>(paths, settings, kessal::api::Options{},
                                                            paths.ClientDataFolder(0)));
        out->Internal().start();
        out->Internal().Upgrade();

        return out;
    }
    auto reason(std::string_view with = password) const -> kessal::PasswordPrompt
    {
        return session_.Prompt("seed manager tests", with);
    }
    /// A new manager on the same folder, as after a restart; its notices are listened to.
    auto start() -> void
    {
        listener_ = zmq::Socket{};
        manager_.reset();
        storage_.reset();
        storage_ = open_storage();
        // Every start gets endpoints of its own, so that a restart never binds a name the previous manager's
        // socket may still hold.
        static auto instance = std::atomic_int{0};
        endpoints_ = kessal::factory::EndpointsAPI(session_.Crypto(), ++instance);
        const auto& crypto = session_.Crypto();
        manager_ =
            kessal::factory::SeedAPI(session_, *endpoints_, session_.Factory(), crypto.Asymmetric(),
                                     crypto.Symmetric(), *storage_, crypto.BIP32(), crypto.BIP39(), handle_);
        listener_ = zmq_->MakeSocket(zmq::socket::Type::Subscribe);
        ASSERT_TRUE(listener_.Internal().ClearSubscriptions(std::source_location::current()));
        ASSERT_TRUE(listener_.Connect(endpoints_->SeedUpdated()));
        // A subscription reaches an inproc publisher at once, but give the pipe a moment.
        std::this_thread::sleep_for(20ms);
    }
    /// The identifiers of the seed-update notices received until none arrives for a while.
    auto notices() -> std::vector<HDSeed>
    {
        auto out = std::vector<HDSeed>{};

        for (;;) {
            auto item = ::zmq_pollitem_t{listener_.Native(), 0, ZMQ_POLLIN, 0};

            if (1 != ::zmq_poll(&item, 1, 200)) { break; }

            auto message = zmq::Message{};

            if (false == zmq::receive_to_message(std::cerr, listener_.Native(), message, 0,
                                                 std::source_location::current())) {
                break;
            }

            const auto payload = message.Payload();
            EXPECT_EQ(payload.size(), 2u);

            if (2u != payload.size()) { continue; }

            EXPECT_EQ(payload[0].as<std::uint16_t>(),
                      kessal::util::value(kessal::util::WorkType::SeedUpdated));
            auto id = HDSeed{};
            EXPECT_TRUE(id.Assign(payload[1].Bytes()));
            out.emplace_back(std::move(id));
        }

        return out;
    }
    auto import(const test::Bip39Vector& row, std::string_view comment = {}) const -> HDSeed
    {
        return manager_->ImportSeed(secret(row.phrase), secret(test::bip39_passphrase_), SeedStyle::BIP39,
                                    Language::en, reason(), comment, {});
    }
    /// The root extended private key of a seed, through the manager's root HD key.
    auto root_xprv(const HDSeed& id) const -> std::string
    {
        const auto key = manager_->GetHDKey(id, EcdsaCurve::secp256k1, {}, reason());
        auto out = std::string{};

        if ((false == key.IsValid()) || (false == session_.Crypto().BIP32().SerializePrivate(
                                                      0x0488ADE4, 0, key.Parent(), 0, key.Chaincode(reason()),
                                                      key.PrivateKey(reason()), kessal::util::writer(out)))) {
            return {};
        }

        return out;
    }

    auto SetUp() -> void override { start(); }
    auto TearDown() -> void override
    {
        listener_ = zmq::Socket{};
        manager_.reset();
        storage_.reset();
        zmq_->Stop();
    }
};

TEST_F(SeedManager, ANewSeedIsStoredEncryptedAndReadAgainAfterARestart)
{
    const auto id =
        manager_->NewSeed(SeedStyle::BIP39, Language::en, SeedStrength::Eighteen, reason(), "Main");
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(notices(), (std::vector<HDSeed>{id, id})) << "the comment's notice, then the seed's";
    const auto words = text(manager_->Words(id, reason()));
    EXPECT_EQ(std::count(words.begin(), words.end(), ' '), 17);
    const auto root = text(manager_->Bip32Root(id, reason()));
    EXPECT_EQ(root.size(), 128u);
    EXPECT_TRUE(manager().UpdateIndex(id, 5, reason()));
    EXPECT_EQ(manager_->DefaultSeed(), std::make_pair(id, std::size_t{1}));
    const auto storageKey = manager_->GetStorageKey(id, reason());
    ASSERT_TRUE(storageKey.IsValid());
    auto backup = kessal::protobuf::Ciphertext{};
    ASSERT_TRUE(storageKey.Encrypt("backup", backup, reason(), false));

    start();
    // A wrong password decrypts nothing, and the refusal is not kept: the right one still works.
    EXPECT_TRUE(manager_->Words(id, reason("wrong horse")).Bytes().empty());
    session_.SetCallbackPassword(std::string{password});
    const auto asked = session_.CallbackCount();
    EXPECT_EQ(text(manager_->Words(id, reason({}))), words);
    EXPECT_EQ(session_.CallbackCount(), asked + 1);
    // Decrypted once: later reads need no password.
    EXPECT_EQ(text(manager_->Bip32Root(id, reason({}))), root);
    EXPECT_EQ(session_.CallbackCount(), asked + 1);

    auto index = Bip32Index{};
    EXPECT_FALSE(manager_->GetSeed(id, index, reason()).empty());
    EXPECT_EQ(index, 5u);
    EXPECT_FALSE(manager().UpdateIndex(id, 3, reason()));
    EXPECT_EQ(manager_->GetSeed(id, reason()).Index(), 5u);
    EXPECT_EQ(manager_->DefaultSeed(), std::make_pair(id, std::size_t{1}));
    EXPECT_EQ(manager_->SeedDescription({}), "Main: BIP-39 (default)");

    // The storage key is the same after the restart: what was encrypted before can be read.
    const auto again = manager_->GetStorageKey(id, reason());
    auto plain = std::string{};
    ASSERT_TRUE(again.Decrypt(backup, kessal::util::writer(plain), reason()));
    EXPECT_EQ(plain, "backup");
}

TEST_F(SeedManager, APhraseWithAWrongWordOrChecksumIsRefusedAndNothingIsStored)
{
    constexpr struct
    {
        std::string_view phrase;
        std::string_view error;
    } rows[] = {
        {"abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandno",
         "Invalid recovery phrase: unknown word at position 12"},
        {"abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon",
         "Invalid recovery phrase: checksum failure"},
        {"legal winner thank year wave sausage worth useful legal winner thank thank",
         "Invalid recovery phrase: checksum failure"},
    };

    for (const auto& row : rows) {
        SCOPED_TRACE(row.phrase);
        auto id = HDSeed{};
        const auto log = test::logged([&] {
            id = manager_->ImportSeed(secret(row.phrase), secret("TREZOR"), SeedStyle::BIP39, Language::en,
                                      reason(), "refused", {});
        });
        EXPECT_TRUE(id.empty());
        EXPECT_NE(log.find(row.error), std::string::npos) << log;
        EXPECT_EQ(log.find("abandon"), std::string::npos) << log;
        EXPECT_EQ(log.find("legal"), std::string::npos) << log;
        EXPECT_EQ(log.find("TREZOR"), std::string::npos) << log;
    }

    EXPECT_EQ(manager_->DefaultSeed().second, 0u);
    EXPECT_TRUE(notices().empty());
    // A style that is not offered is refused before anything else.
    const auto log = test::logged([&] {
        EXPECT_TRUE(manager_
                        ->ImportSeed(secret(test::bip39_vectors_[0].phrase), secret(""), SeedStyle::BIP32,
                                     Language::en, reason(), {}, {})
                        .empty());
    });
    EXPECT_NE(log.find("Unsupported seed type"), std::string::npos) << log;
}

TEST_F(SeedManager, PublishedPhrasesGiveTheirSeedsAndRootKeys)
{
    auto log = test::logged([&] {
        for (const auto& row : test::bip39_vectors_) {
            SCOPED_TRACE(row.phrase);
            const auto id = import(row);
            ASSERT_FALSE(id.empty());
            EXPECT_EQ(text(manager_->Bip32Root(id, reason())), row.seed);
            EXPECT_EQ(root_xprv(id), row.xprv);
            EXPECT_EQ(text(manager_->Words(id, reason())), row.phrase);
            EXPECT_EQ(text(manager_->Passphrase(id, reason())), test::bip39_passphrase_);
        }
    });

    // Importing a known phrase again gives the same seed and announces it once more.
    const auto& first = test::bip39_vectors_[0];
    static_cast<void>(notices());
    const auto id = import(first);
    EXPECT_EQ(notices(), std::vector<HDSeed>{id});
    EXPECT_EQ(manager_->DefaultSeed().second, test::bip39_vectors_.size());

    // No phrase, passphrase or seed bytes reach the log.
    log.append(test::logged([&] { start(); }));
    for (const auto& row : test::bip39_vectors_) {
        log.append(test::logged([&] { static_cast<void>(manager_->Bip32Root(import(row), reason())); }));
        EXPECT_EQ(log.find(row.seed.substr(0, 16)), std::string::npos);
        EXPECT_EQ(log.find(row.phrase.substr(0, 12)), std::string::npos);
    }
    EXPECT_EQ(log.find("TREZOR"), std::string::npos) << log;
}

TEST_F(SeedManager, CommentsAndTheDefaultSeedPersist)
{
    const auto first = import(test::bip39_vectors_[0], "First");
    const auto second = import(test::bip39_vectors_[1]);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(notices(), (std::vector<HDSeed>{first, first, second}));
    EXPECT_EQ(manager_->DefaultSeed(), std::make_pair(first, std::size_t{2})) << "the first seed stored";
    EXPECT_EQ(manager_->SeedDescription(second), "Unnamed seed: BIP-39");

    const auto unknown = session_.Crypto().BIP32().SeedID("not a stored seed");
    auto log = test::logged([&] {
        EXPECT_FALSE(manager_->SetDefault(unknown));
        EXPECT_FALSE(manager_->SetDefault({}));
        EXPECT_FALSE(manager_->SetSeedComment(unknown, "nobody"));
    });
    EXPECT_NE(log.find("does not exist"), std::string::npos) << log;
    EXPECT_NE(log.find("Invalid id"), std::string::npos) << log;
    EXPECT_NE(log.find("Failed to set seed comment for "), std::string::npos) << log;
    EXPECT_TRUE(notices().empty());
    EXPECT_EQ(manager_->SeedDescription(unknown), "Invalid seed");

    EXPECT_TRUE(manager_->SetDefault(second));
    EXPECT_TRUE(manager_->SetSeedComment(second, "Second"));
    EXPECT_EQ(notices(), (std::vector<HDSeed>{second, second}));

    start();
    EXPECT_EQ(manager_->DefaultSeed(), std::make_pair(second, std::size_t{2}));
    EXPECT_EQ(manager_->SeedDescription({}), "Second: BIP-39 (default)");
    EXPECT_EQ(manager_->SeedDescription(first), "First: BIP-39");
}

TEST_F(SeedManager, TheDefaultSeedIsMadeOnceOnDemand)
{
    auto seed = HDSeed{};
    auto style = SeedStyle::BIP39;
    auto lang = Language::en;
    auto index = Bip32Index{};
    const auto entropy =
        text(manager().GetOrCreateDefaultSeed(seed, style, lang, index, SeedStrength::TwentyFour, reason()));
    ASSERT_EQ(entropy.size(), 64u);
    EXPECT_FALSE(seed.empty());
    EXPECT_EQ(manager_->DefaultSeed(), std::make_pair(seed, std::size_t{1}));

    start();
    auto again = HDSeed{};
    EXPECT_EQ(
        text(manager().GetOrCreateDefaultSeed(again, style, lang, index, SeedStrength::TwentyFour, reason())),
        entropy);
    EXPECT_EQ(again, seed);
    EXPECT_EQ(manager_->DefaultSeed().second, 1u);
}

TEST_F(SeedManager, KeysFollowTheirPaths)
{
    const auto id = import(test::bip39_vectors_[0]);
    ASSERT_FALSE(id.empty());
    const auto at = [&](const kessal::crypto::Bip32Path& path) {
        return std::string{manager_->GetHDKey(id, EcdsaCurve::secp256k1, path, reason()).PublicKey()};
    };

    // An account at m/44'/0'/0': subchain and index are appended unhardened.
    auto account = kessal::protobuf::HDPath{};
    account.set_version(1);
    ASSERT_TRUE(id.Internal().Serialize(*account.mutable_seed()));
    for (const auto index : {44u | hardened, hardened, hardened}) {
        account.add_child(index);
    }
    const auto subchain = manager().AccountKey(account, 1, reason());
    ASSERT_TRUE(subchain.IsValid());
    EXPECT_EQ(subchain.PublicKey(), at({44u | hardened, hardened, hardened, 1u}));
    const auto child = manager_->AccountChildKey(account.SerializeAsString(), 1, 5, reason());
    ASSERT_TRUE(child.IsValid());
    EXPECT_EQ(child.PublicKey(), at({44u | hardened, hardened, hardened, 1u, 5u}));
    EXPECT_NE(child.PublicKey(), subchain.PublicKey());
    EXPECT_FALSE(manager_->AccountChildKey("\xff not a path", 1, 5, reason()).IsValid());

    // Payment codes at m/47'/0'/n': version 3 keeps the key pair and takes the double SHA-256 of the public
    // key as its chain code.
    const auto code = manager_->GetPaymentCode(id, 2, 1, reason());
    const auto node =
        manager_->GetHDKey(id, EcdsaCurve::secp256k1, {47u | hardened, hardened, 2u | hardened}, reason());
    ASSERT_TRUE(code.IsValid());
    EXPECT_EQ(code.PublicKey(), node.PublicKey());
    EXPECT_EQ(code.Chaincode(reason()), node.Chaincode(reason()));
    const auto third = manager_->GetPaymentCode(id, 2, 3, reason());
    ASSERT_TRUE(third.IsValid());
    EXPECT_EQ(third.PublicKey(), node.PublicKey());
    EXPECT_EQ(third.PrivateKey(reason()), node.PrivateKey(reason()));
    auto digest = std::string{};
    ASSERT_TRUE(session_.Crypto().Hash().HasherBasic(kessal::crypto::HashType::Sha256D)(
        node.PublicKey(), kessal::util::writer(digest)));
    EXPECT_EQ(third.Chaincode(reason()), digest);

    const auto unknown = session_.Crypto().BIP32().SeedID("not a stored seed");
    const auto log =
        test::logged([&] { EXPECT_FALSE(manager_->GetPaymentCode(unknown, 0, 3, reason()).IsValid()); });
    EXPECT_NE(log.find("invalid seed: "), std::string::npos) << log;
    EXPECT_FALSE(manager_->GetStorageKey(unknown, reason()).IsValid());
}

TEST_F(SeedManager, WhatThePagesAreOffered)
{
    EXPECT_EQ(
        manager_->AllowedSeedTypes(),
        (kessal::api::crypto::Seed::Styles{{SeedStyle::BIP39, "BIP-39"}, {SeedStyle::PKT, "Keepstone"}}));
    EXPECT_EQ(manager_->AllowedSeedStrength(SeedStyle::PKT),
              (kessal::api::crypto::Seed::Strengths{{SeedStrength::Fifteen, "15 words"}}));
    EXPECT_EQ(manager_->AllowedSeedStrength(SeedStyle::BIP39).size(), 5u);
    EXPECT_TRUE(manager_->AllowedLanguages(SeedStyle::BIP32).empty());
    EXPECT_EQ(manager_->AllowedLanguages(SeedStyle::PKT).size(), 10u);
    EXPECT_EQ(manager_->AllowedLanguages(SeedStyle::BIP39).at(Language::en), "English");
    EXPECT_EQ(manager_->WordCount(SeedStyle::BIP39, SeedStrength::Eighteen), 18u);
    EXPECT_EQ(manager_->WordCount(SeedStyle::PKT, SeedStrength::Fifteen), 15u);
    EXPECT_EQ(manager_->WordCount(SeedStyle::BIP39, static_cast<SeedStrength>(100)), 0u);
    EXPECT_EQ(manager_->LongestWord(SeedStyle::BIP32, Language::en), 130u);
    EXPECT_EQ(manager_->LongestWord(SeedStyle::BIP39, Language::en), 8u);
    EXPECT_EQ(manager_->ValidateWord(SeedStyle::BIP39, Language::en, "aba"),
              std::vector<std::string>{"abandon"});
    EXPECT_TRUE(manager_->ValidateWord(SeedStyle::BIP32, Language::en, "aba").empty());

    const auto log = test::logged([&] {
        EXPECT_EQ(manager_->WordCount(SeedStyle::BIP32, SeedStrength::Twelve), 0u);
        EXPECT_TRUE(
            manager_->NewSeed(SeedStyle::BIP32, Language::en, SeedStrength::Twelve, reason(), {}).empty());
        EXPECT_TRUE(
            manager_->NewSeed(SeedStyle::PKT, Language::en, SeedStrength::Twelve, reason(), {}).empty());
    });
    EXPECT_NE(log.find("Unsupported seed type"), std::string::npos) << log;
    EXPECT_NE(log.find("invalid seed strength"), std::string::npos) << log;
    EXPECT_TRUE(notices().empty());
    EXPECT_EQ(manager_->DefaultSeed().second, 0u);

    // A keepstone seed is offered and made like a BIP-39 one.
    const auto keepstone =
        manager_->NewSeed(SeedStyle::PKT, Language::en, SeedStrength::Fifteen, reason(), {});
    ASSERT_FALSE(keepstone.empty());
    EXPECT_EQ(manager_->SeedDescription(keepstone), "Unnamed seed: Keepstone (default)");
}

TEST_F(SeedManager, RawEntropyMakesABip32Seed)
{
    const auto entropy = kessal::factory::Secret(std::string(32, '\x5a'), true);
    const auto id = manager_->ImportRaw(entropy, reason(), "raw", {});
    ASSERT_FALSE(id.empty());
    auto expected = std::string{};
    for (auto i = 0; i < 32; ++i) {
        expected.append("5a");
    }
    EXPECT_EQ(text(manager_->Bip32Root(id, reason())), expected);
    EXPECT_TRUE(manager_->Words(id, reason()).Bytes().empty());
    EXPECT_EQ(manager_->SeedDescription(id), "raw: BIP-32 (default)");
    const auto log = test::logged([&] {
        EXPECT_TRUE(manager_->ImportRaw(kessal::factory::Secret("short", true), reason(), {}, {}).empty());
    });
    EXPECT_NE(log.find("Entropy too short"), std::string::npos) << log;
}
} // namespace api_crypto_seed_tests
} // namespace
