#include <gtest/gtest.h>
#include <zmq.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <memory>
#include <source_location>
#include <thread>
#include <utility>

#include "kessal/api/Crypto.internal.hpp"
#include "kessal/api/Factory.factory.hpp"
#include "kessal/api/Factory.internal.hpp"
#include "kessal/api/Options.hpp"
#include "kessal/api/Paths.factory.hpp"
#include "kessal/api/Settings.factory.hpp"
#include "kessal/api/Settings.hpp"
#include "kessal/api/crypto/Blockchain.hpp"
#include "kessal/api/crypto/Blockchain.internal.hpp"
#include "kessal/api/crypto/Seed.hpp"
#include "kessal/api/session/Crypto.factory.hpp"
#include "kessal/api/session/Crypto.internal.hpp"
#include "kessal/api/session/Endpoints.factory.hpp"
#include "kessal/api/session/Storage.factory.hpp"
#include "kessal/api/session/Storage.internal.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/crypto/Types.hpp"
#include "kessal/identifier/HDSeed.hpp"
#include "kessal/network/zeromq/Context.factory.hpp"
#include "kessal/network/zeromq/Context.hpp"
#include "kessal/network/zeromq/Message.hpp"
#include "kessal/network/zeromq/Socket.hpp"
#include "kessal/network/zeromq/Socket.internal.hpp"
#include "kessal/network/zeromq/ZeroMQ.hpp"
#include "kessal/util/WorkType.hpp"
#include "kessal/util/storage/driver/Config.hpp"
#include "tests/support/TempDir.hpp"
#include "tests/support/session/Facade.hpp"
#include "tests/support/session/Session.hpp"

namespace
{
namespace api_session_crypto_tests
{
namespace zmq = kessal::network::zeromq;
using kessal::api::crypto::internal::Blockchain;
using namespace std::chrono_literals;

/// A blockchain service that counts how often it is shut down.
class CountingBlockchain final : public Blockchain
{
public:
    std::atomic_int shutdowns_{0};

    auto Shutdown() noexcept -> void final { ++shutdowns_; }
};

/// A session's crypto services over a real library facade, the session's real endpoint names and storage
/// facade in a temporary folder, and a real ZeroMQ context.
class SessionCrypto : public ::testing::Test
{
protected:
    test::TempDir folder_{};
    test::Facade library_{};
    std::shared_ptr<kessal::api::internal::Factory> library_factory_{
        kessal::factory::FactoryAPI(library_.Crypto())};
    test::Session session_{};
    std::shared_ptr<const zmq::internal::Context> zmq_{
        kessal::factory::ZMQContext(kessal::api::Options{}, 1)};
    zmq::Context handle_{zmq_};
    std::unique_ptr<kessal::api::session::internal::Endpoints> endpoints_{
        kessal::factory::EndpointsAPI(session_.Crypto(), 0)};
    std::shared_ptr<kessal::api::session::Storage> storage_{open_storage()};
    std::unique_ptr<kessal::api::session::internal::Crypto> crypto_{kessal::factory::SessionCryptoAPI(
        library_.Crypto(), session_, *endpoints_, session_.Factory(), *storage_, handle_)};

    auto open_storage() const -> std::shared_ptr<kessal::api::session::Storage>
    {
        const auto paths = kessal::factory::Paths(folder_.Path());
        auto settings =
            kessal::api::Settings{kessal::factory::Settings(paths, paths.ClientConfigFilePath(0))};
        auto out = kessal::factory::StorageAPI(
            session_.Crypto(), session_.Factory(),
            std::make_unique<const kessal::util::storage::driver::Config>(
                paths, settings, kessal::api::Options{}, paths.ClientDataFolder(0)));
        out->Internal().start();

        return out;
    }
    /// Whether a new publisher can take the seed-update endpoint within a second.
    auto seed_endpoint_free() const -> bool
    {
        for (auto i = 0; i < 100; ++i) {
            auto socket = zmq_->MakeSocket(zmq::socket::Type::Publish);

            if (socket.Bind(endpoints_->SeedUpdated())) { return true; }

            std::this_thread::sleep_for(10ms);
        }

        return false;
    }

    // The library facade needs its factory before it makes seeds; handed over through the session's facade,
    // which forwards it.
    auto SetUp() -> void override { crypto_->Init(library_factory_); }
    auto TearDown() -> void override
    {
        crypto_.reset();
        storage_.reset();
        zmq_->Stop();
    }
};

TEST_F(SessionCrypto, LibraryOperationsAreThoseOfTheLibraryFacade)
{
    namespace asymmetric = kessal::crypto::asymmetric;
    namespace symmetric = kessal::crypto::symmetric;
    const auto& library = library_.Crypto();
    const auto& crypto = std::as_const(*crypto_);

    EXPECT_EQ(&crypto.BIP32(), &library.BIP32());
    EXPECT_EQ(&crypto.BIP39(), &library.BIP39());
    EXPECT_EQ(&crypto.Config(), &library.Config());
    EXPECT_EQ(&crypto.Encode(), &library.Encode());
    EXPECT_EQ(&crypto.Hash(), &library.Hash());
    EXPECT_EQ(&crypto.Util(), &library.Util());
    EXPECT_EQ(&crypto.Libsecp256k1(), &library.Libsecp256k1());
    EXPECT_EQ(&crypto.Libsodium(), &library.Libsodium());
    EXPECT_EQ(&crypto.OpenSSL(), &library.OpenSSL());
    EXPECT_EQ(crypto.hasLibsecp256k1(), library.hasLibsecp256k1());
    EXPECT_EQ(crypto.hasOpenSSL(), library.hasOpenSSL());
    EXPECT_EQ(crypto.hasSodium(), library.hasSodium());

    // Blank providers answer the unknown values: those must be the library's too.
    for (const auto type : {asymmetric::Algorithm::Error, asymmetric::Algorithm::Legacy,
                            asymmetric::Algorithm::Secp256k1, asymmetric::Algorithm::ED25519}) {
        EXPECT_EQ(&crypto.AsymmetricProvider(type), &library.AsymmetricProvider(type));
        EXPECT_EQ(&crypto.EllipticProvider(type), &library.EllipticProvider(type));
    }

    for (const auto mode : {symmetric::Algorithm::Error, symmetric::Algorithm::ChaCha20Poly1305}) {
        EXPECT_EQ(&crypto.SymmetricProvider(mode), &library.SymmetricProvider(mode));
    }

    for (const auto source : {symmetric::Source::Error, symmetric::Source::Raw, symmetric::Source::ECDH,
                              symmetric::Source::Argon2i, symmetric::Source::Argon2id}) {
        EXPECT_EQ(&crypto.SymmetricProvider(source), &library.SymmetricProvider(source));
    }
}

TEST_F(SessionCrypto, SessionServicesAreTheFactorysAndItsOwn)
{
    const auto& crypto = std::as_const(*crypto_);
    const auto& factory = session_.Factory().Internal();

    EXPECT_EQ(&crypto.Asymmetric(), &factory.Asymmetric());
    EXPECT_EQ(&crypto.Symmetric(), &factory.Symmetric());
    EXPECT_EQ(&crypto.Internal(), static_cast<const kessal::api::internal::Crypto*>(crypto_.get()));
    EXPECT_EQ(&crypto.InternalSession(), crypto_.get());
    EXPECT_EQ(&crypto_->InternalSession(), crypto_.get());
    EXPECT_NE(&crypto.Seed(), &session_.Crypto().Seed());
}

TEST_F(SessionCrypto, TheSeedManagerKeepsSeedsInTheSessionStorageAndAnnouncesThem)
{
    auto listener = zmq_->MakeSocket(zmq::socket::Type::Subscribe);
    ASSERT_TRUE(listener.Internal().ClearSubscriptions(std::source_location::current()));
    ASSERT_TRUE(listener.Connect(endpoints_->SeedUpdated()));
    std::this_thread::sleep_for(20ms);

    const auto id = crypto_->Seed().NewSeed(kessal::crypto::SeedStyle::BIP39, kessal::crypto::Language::en,
                                            kessal::crypto::SeedStrength::Twelve,
                                            session_.Prompt("session crypto tests", "a password"), {});
    ASSERT_FALSE(id.empty());

    const auto list = storage_->SeedList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(storage_->DefaultSeed(), id);

    auto item = ::zmq_pollitem_t{listener.Native(), 0, ZMQ_POLLIN, 0};
    ASSERT_EQ(::zmq_poll(&item, 1, 2000), 1);
    auto message = zmq::Message{};
    ASSERT_TRUE(
        zmq::receive_to_message(std::cerr, listener.Native(), message, 0, std::source_location::current()));
    const auto payload = message.Payload();
    ASSERT_EQ(payload.size(), 2u);
    EXPECT_EQ(payload[0].as<std::uint16_t>(), kessal::util::value(kessal::util::WorkType::SeedUpdated));
    EXPECT_EQ(payload[1].Bytes(), id.Bytes());
}

TEST_F(SessionCrypto, TheBlockchainServiceIsBlankUntilInitAndAfterShutdown)
{
    const auto null = Blockchain::Null();
    ASSERT_NE(null, nullptr);
    EXPECT_EQ(crypto_->Blockchain().Internal(), null);

    const auto service = std::make_shared<CountingBlockchain>();
    const auto source = kessal::api::crypto::Blockchain{service};
    crypto_->Init(source);
    EXPECT_EQ(crypto_->Blockchain().Internal(), service);
    EXPECT_EQ(source.Internal(), service);
    EXPECT_EQ(service->shutdowns_, 0);

    crypto_->PrepareShutdown();
    EXPECT_EQ(crypto_->Blockchain().Internal(), null);
    EXPECT_EQ(service->shutdowns_, 1);
    // The source handle still holds the service; the facade no longer shares it.
    EXPECT_EQ(service.use_count(), 2);

    crypto_->PrepareShutdown();
    EXPECT_EQ(service->shutdowns_, 1);
    EXPECT_EQ(crypto_->Blockchain().Internal(), null);
}

TEST_F(SessionCrypto, ReadersSeeEitherTheBlankOrTheRealServiceWhileItIsExchanged)
{
    const auto null = Blockchain::Null();
    const auto service = std::make_shared<CountingBlockchain>();
    const auto source = kessal::api::crypto::Blockchain{service};
    auto stop = std::atomic_bool{false};
    auto torn = std::atomic_int{0};
    auto reader = std::thread{[&] {
        while (false == stop) {
            const auto seen = crypto_->Blockchain().Internal();

            if ((seen != null) && (seen != service)) { ++torn; }
        }
    }};

    for (auto i = 0; i < 200; ++i) {
        crypto_->Init(source);
        crypto_->PrepareShutdown();
    }

    stop = true;
    reader.join();
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(service->shutdowns_, 200);
}

TEST_F(SessionCrypto, CleanupDestroysTheSeedManagerOnce)
{
    // While the manager lives it holds the seed-update endpoint.
    {
        auto socket = zmq_->MakeSocket(zmq::socket::Type::Publish);
        EXPECT_FALSE(socket.Bind(endpoints_->SeedUpdated()));
    }

    crypto_->Cleanup();
    EXPECT_TRUE(seed_endpoint_free());
    // Destroying the facade afterwards must not destroy the manager a second time.
    crypto_.reset();
}

TEST(SessionCryptoDeath, ASeedEndpointInUseEndsTheProcess)
{
    EXPECT_DEATH(
        {
            const auto folder = test::TempDir{};
            auto library = test::Facade{};
            const auto session = test::Session{};
            const auto context = kessal::factory::ZMQContext(kessal::api::Options{}, 1);
            const auto handle = zmq::Context{context};
            const auto endpoints = kessal::factory::EndpointsAPI(session.Crypto(), 0);
            auto taken = context->MakeSocket(zmq::socket::Type::Publish);
            static_cast<void>(taken.Bind(endpoints->SeedUpdated()));

            const auto paths = kessal::factory::Paths(folder.Path());
            auto settings =
                kessal::api::Settings{kessal::factory::Settings(paths, paths.ClientConfigFilePath(0))};
            const auto storage = kessal::factory::StorageAPI(
                session.Crypto(), session.Factory(),
                std::make_unique<const kessal::util::storage::driver::Config>(
                    paths, settings, kessal::api::Options{}, paths.ClientDataFolder(0)));
            static_cast<void>(kessal::factory::SessionCryptoAPI(library.Crypto(), session, *endpoints,
                                                                session.Factory(), *storage, handle));
        },
        "assertion failure");
}
} // namespace api_session_crypto_tests
} // namespace
