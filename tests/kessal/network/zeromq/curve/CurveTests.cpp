#include <gtest/gtest.h>
#include <zmq.h>

#include <array>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "kessal/api/network/ZAP.hpp"
#include "kessal/base/Secret.factory.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/contract/vqx/Notary.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/network/zeromq/Message.hpp"
#include "kessal/network/zeromq/ZeroMQ.hpp"
#include "kessal/network/zeromq/curve/Client.hpp"
#include "kessal/network/zeromq/socket/Publish.hpp"
#include "kessal/network/zeromq/socket/Push.hpp"
#include "kessal/network/zeromq/socket/Subscribe.hpp"
#include "kessal/util/Bytes.hpp"
#include "tests/kessal/network/zeromq/Legacy.hpp"
#include "tests/support/LogCapture.hpp"

namespace
{
namespace network_zeromq_curve_curve_tests
{
using namespace test::legacy;
using kessal::api::network::ZAPPolicy;
using zmq::socket::Direction;

// The key pairs of libzmq's CURVE documentation.
constexpr auto server_secret_ = std::string_view{"JTKVSB%%)wK0E.X)V>+}o?pNmC{O&4W4b!Ni{Lh6"};
constexpr auto server_public_ = std::string_view{"rq:rM>}U?@Lns47E1%kR.o@n%FcmmsL/@{H8]yf7"};
constexpr auto client_secret_ = std::string_view{"D:)Q[IlAW!ahhC2ac:9*A}h:p?([4%wOTJ%JR%cs"};
constexpr auto client_public_ = std::string_view{"Yne@$w-vo<fVvi]a<NY6T1ed:M$fCG*[IaLV{hID"};

// A key option of a socket read back as Z85 text.
auto key_of(const zmq::socket::SocketObsolete& socket, int option) -> std::string
{
    char text[41]{};
    auto size = sizeof(text);

    if (0 != ::zmq_getsockopt(static_cast<void*>(socket), option, text, &size)) { return "unreadable"; }

    return text;
}

auto server_flag(const zmq::socket::SocketObsolete& socket) -> int
{
    auto value = int{-1};
    auto size = sizeof(value);
    ::zmq_getsockopt(static_cast<void*>(socket), ZMQ_CURVE_SERVER, &value, &size);

    return value;
}

auto raw(std::string_view z85) -> std::string
{
    auto out = std::string{};
    EXPECT_TRUE(zmq::Z85ToRaw(z85, kessal::util::writer(out)));

    return out;
}

auto text_of(const kessal::base::Secret& secret) -> std::string_view
{
    return {static_cast<const char*>(secret.data()), secret.size()};
}

using CurveZMQ = Fixture;

TEST_F(CurveZMQ, DocumentedKeysAreInstalledAndReadBack)
{
    auto push = context_->PushSocket(Direction::Connect);
    ASSERT_TRUE(push->SetKeysZ85(server_public_, client_secret_, client_public_));
    EXPECT_EQ(key_of(*push, ZMQ_CURVE_SERVERKEY), server_public_);
    EXPECT_EQ(key_of(*push, ZMQ_CURVE_SECRETKEY), client_secret_);
    EXPECT_EQ(key_of(*push, ZMQ_CURVE_PUBLICKEY), client_public_);
    EXPECT_EQ(server_flag(*push), 0);

    auto publish = context_->PublishSocket();
    EXPECT_EQ(server_flag(*publish), 0);
    ASSERT_TRUE(publish->SetPrivateKey(server_secret_));
    EXPECT_EQ(server_flag(*publish), 1);
    EXPECT_EQ(key_of(*publish, ZMQ_CURVE_SECRETKEY), server_secret_);

    // The raw forms: a 32-byte secret and a 32-byte server key, each followed by a fresh client pair.
    auto other = publish->clone();
    ASSERT_TRUE(other->SetPrivateKey(kessal::factory::Secret(raw(client_secret_), true)));
    EXPECT_EQ(key_of(*other, ZMQ_CURVE_SECRETKEY), client_secret_);
    auto random = push->clone();
    ASSERT_TRUE(random->SetServerPubkey(kessal::factory::Secret(raw(server_public_), true)));
    EXPECT_EQ(key_of(*random, ZMQ_CURVE_SERVERKEY), server_public_);
    auto derived = std::array<char, 41>{};
    const auto secret = key_of(*random, ZMQ_CURVE_SECRETKEY);
    ASSERT_EQ(::zmq_curve_public(derived.data(), secret.c_str()), 0);
    EXPECT_EQ(key_of(*random, ZMQ_CURVE_PUBLICKEY), derived.data());
    EXPECT_NE(secret, client_secret_);
}

TEST_F(CurveZMQ, RandomKeypairIsAFreshMatchingPair)
{
    const auto [secret, pub] = zmq::curve::Client::RandomKeypair();
    const auto [secret2, pub2] = zmq::curve::Client::RandomKeypair();
    ASSERT_EQ(secret.size(), 40u);
    ASSERT_EQ(pub.size(), 40u);
    auto derived = std::array<char, 41>{};
    ASSERT_EQ(::zmq_curve_public(derived.data(), static_cast<const char*>(secret.data())), 0);
    EXPECT_EQ(pub, derived.data());
    EXPECT_NE(pub, pub2);
    EXPECT_NE(text_of(secret), text_of(secret2));
}

TEST_F(CurveZMQ, BadKeysAreRefusedBeforeAnythingIsSet)
{
    const auto nul = std::string{server_public_} + '\0';
    const auto long_key = std::string{server_public_} + 'x';
    // '"' is outside the Z85 alphabet.
    const auto invalid = std::string{"\""} + std::string{server_public_.substr(1u)};
    struct Case
    {
        std::string_view server;
        std::string_view secret;
        std::string_view pub;
        bool accepted;
        std::string_view error;
    };
    const auto cases = std::vector<Case>{
        {server_public_.substr(0u, 39u), client_secret_, client_public_, false,
         "Invalid server key size (39)."},
        {long_key, client_secret_, client_public_, false, "Invalid server key size (41)."},
        {invalid, client_secret_, client_public_, false, "Invalid server key."},
        {server_public_, client_secret_.substr(1u), client_public_, false, "Invalid private key size (39)."},
        {server_public_, client_secret_, invalid, false, "Invalid public key."},
        {server_public_, "", client_public_, false, "Invalid private key size (0)."},
        {nul, client_secret_, client_public_, true, ""},
    };
    const auto blank = key_of(*context_->PushSocket(Direction::Connect), ZMQ_CURVE_SERVERKEY);

    for (const auto& c : cases) {
        auto push = context_->PushSocket(Direction::Connect);
        auto result = !c.accepted;
        const auto errors = test::errors_of([&] { result = push->SetKeysZ85(c.server, c.secret, c.pub); });
        EXPECT_EQ(result, c.accepted) << c.error;
        EXPECT_EQ(key_of(*push, ZMQ_CURVE_SERVERKEY), c.accepted ? std::string{server_public_} : blank);

        if (false == c.accepted) { EXPECT_NE(errors.find(c.error), std::string::npos) << errors; }
    }

    auto publish = context_->PublishSocket();
    auto refused = true;
    auto errors = test::errors_of([&] { refused = publish->SetPrivateKey(kessal::factory::Secret(16u)); });
    EXPECT_FALSE(refused);
    EXPECT_NE(errors.find("Invalid private key."), std::string::npos) << errors;
    errors = test::errors_of([&] { refused = publish->SetPrivateKey(server_secret_.substr(0u, 35u)); });
    EXPECT_FALSE(refused);
    EXPECT_NE(errors.find("Invalid private key size (35)."), std::string::npos) << errors;
    EXPECT_EQ(server_flag(*publish), 0);

    // A notary without a 32-byte transport key.
    auto push = context_->PushSocket(Direction::Connect);
    errors = test::errors_of([&] { refused = push->SetServerPubkey(kessal::contract::vqx::Notary::Null()); });
    EXPECT_FALSE(refused);
    EXPECT_NE(errors.find("Invalid server key."), std::string::npos) << errors;
    errors = test::errors_of([&] { refused = push->SetServerPubkey(kessal::factory::Secret(31u)); });
    EXPECT_FALSE(refused);
    EXPECT_EQ(key_of(*push, ZMQ_CURVE_SERVERKEY), blank);
}

// A CURVE publisher on loopback whose ZAP domain the library's ZAP handler answers: subscribers are admitted
// while the policy accepts and get nothing once it refuses.
TEST_F(CurveZMQ, ClientAndServerTalkThroughTheZAPDomain)
{
    auto zap = kessal::api::network::ZAP{};
    ASSERT_TRUE(zap.Start(*context_));
    const auto [serverSecret, serverPublic] = zmq::curve::Client::RandomKeypair();
    auto publish = context_->PublishSocket();
    ASSERT_TRUE(publish->SetPrivateKey(text_of(serverSecret)));
    ASSERT_TRUE(publish->SetDomain("legacy-test"));
    ASSERT_TRUE(publish->Start("tcp://127.0.0.1:*"));
    char endpoint[256]{};
    auto size = sizeof(endpoint);
    ASSERT_EQ(::zmq_getsockopt(static_cast<void*>(*publish), ZMQ_LAST_ENDPOINT, endpoint, &size), 0);
    const auto publish_until = [&](Inbox& inbox, std::chrono::milliseconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;

        while (inbox.wait(1u, 20ms).empty() && (std::chrono::steady_clock::now() < end)) {
            publish->Send(message({"news"}));
        }

        return inbox.wait(0u).size();
    };

    auto named = Inbox{};
    auto subscriber = context_->SubscribeSocket(*named.callback_, "named");
    const auto [clientSecret, clientPublic] = zmq::curve::Client::RandomKeypair();
    ASSERT_TRUE(subscriber->SetKeysZ85(serverPublic, text_of(clientSecret), clientPublic));
    ASSERT_TRUE(subscriber->Start(endpoint));
    EXPECT_GT(publish_until(named, 10s), 0u);
    auto fresh = Inbox{};
    auto generated = context_->SubscribeSocket(*fresh.callback_, "fresh");
    ASSERT_TRUE(generated->SetServerPubkey(kessal::factory::Secret(raw(serverPublic), true)));
    ASSERT_TRUE(generated->Start(endpoint));
    EXPECT_GT(publish_until(fresh, 10s), 0u);

    // A client with the wrong server key never completes the handshake.
    auto wrong = Inbox{};
    auto stranger = context_->SubscribeSocket(*wrong.callback_, "wrong");
    ASSERT_TRUE(stranger->SetKeysZ85(server_public_, client_secret_, client_public_));
    ASSERT_TRUE(stranger->Start(endpoint));
    EXPECT_EQ(publish_until(wrong, 1s), 0u);

    ASSERT_TRUE(zap.SetDefaultPolicy(ZAPPolicy::Reject));
    auto refused = Inbox{};
    auto late = context_->SubscribeSocket(*refused.callback_, "refused");
    ASSERT_TRUE(late->SetKeysZ85(serverPublic, text_of(clientSecret), clientPublic));
    ASSERT_TRUE(late->Start(endpoint));
    EXPECT_EQ(publish_until(refused, 1500ms), 0u);
    // The subscriber admitted earlier still hears the publisher.
    EXPECT_GT(named.wait(0u).size(), 1u);
}
} // namespace network_zeromq_curve_curve_tests
} // namespace
