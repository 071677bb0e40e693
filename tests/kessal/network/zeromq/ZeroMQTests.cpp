#include <gtest/gtest.h>
#include <zmq.h>

#include <array>
#include <string>

#include "kessal/base/Secret.factory.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/network/zeromq/ZeroMQ.hpp"
#include "kessal/util/Bytes.hpp"

namespace
{
namespace network_zeromq_zero_mq_tests
{
namespace zmq = kessal::network::zeromq;
using kessal::util::writer;

TEST(ZMQNames, ArbitraryAndDeterministicInproc)
{
    const auto first = zmq::MakeArbitraryInproc();
    const auto second = zmq::MakeArbitraryInproc();
    const auto prefix = std::string{"inproc://kessal/arbitrary/"};
    ASSERT_EQ(first.substr(0, prefix.size()), prefix);
    EXPECT_EQ(std::stoull(second.substr(prefix.size())), std::stoull(first.substr(prefix.size())) + 1u);

    EXPECT_EQ(zmq::MakeDeterministicInproc("x", 0, 1), "inproc://kessal/0/x/1");
    EXPECT_EQ(zmq::MakeDeterministicInproc("asio", -1, 1), "inproc://kessal/-1/asio/1");
    EXPECT_EQ(zmq::MakeDeterministicInproc("logsink", -1, 1, "tail"), "inproc://kessal/-1/logsink/1/tail");

    const auto batch = zmq::GetBatchID();
    const auto socket = zmq::GetSocketID();
    EXPECT_GT(batch, 0u);
    EXPECT_EQ(zmq::GetBatchID(), batch + 1u);
    EXPECT_EQ(zmq::GetSocketID(), socket + 1u);
}

TEST(ZMQZ85, PublishedVectorBothWays)
{
    const auto raw = std::string{"\x86\x4F\xD2\x6F\xB5\x59\xF7\x5B"};
    auto text = std::string{};
    ASSERT_TRUE(zmq::RawToZ85(raw, writer(text)));
    EXPECT_EQ(text, "HelloWorld");

    auto fixed = std::array<char, 10>{}; // a writer that cannot truncate takes exactly the text
    ASSERT_TRUE(zmq::RawToZ85(raw, kessal::util::preallocated(fixed.size(), fixed.data())));
    EXPECT_EQ(std::string(fixed.data(), fixed.size()), "HelloWorld");

    auto back = std::string{};
    ASSERT_TRUE(zmq::Z85ToRaw("HelloWorld", writer(back)));
    EXPECT_EQ(back, raw);
}

TEST(ZMQZ85, RefusesBadLengthsAndCharacters)
{
    testing::internal::CaptureStderr();
    auto out = std::string{};
    EXPECT_FALSE(zmq::RawToZ85("abc", writer(out)));
    EXPECT_FALSE(zmq::Z85ToRaw(std::string(41, '0'), writer(out)));
    auto err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Invalid input size 3 not divisible by 4"), std::string::npos) << err;
    EXPECT_NE(err.find("Invalid input size 41 not divisible by 5"), std::string::npos) << err;

    testing::internal::CaptureStderr();
    EXPECT_FALSE(zmq::Z85ToRaw("Hello\"orld", writer(out))); // '"' is outside the alphabet: no line
    err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(err.empty()) << err;

    auto key = std::string{};
    ASSERT_TRUE(zmq::Z85ToRaw(std::string(40, '0'), writer(key)));
    EXPECT_EQ(key.size(), 32u);
}

TEST(ZMQCurve, DocumentedKeyPairsDecodeAndMatch)
{
    // The key pairs of libzmq's CURVE documentation.
    const auto pairs = std::array<std::array<std::string, 2>, 2>{{
        {"JTKVSB%%)wK0E.X)V>+}o?pNmC{O&4W4b!Ni{Lh6", "rq:rM>}U?@Lns47E1%kR.o@n%FcmmsL/@{H8]yf7"},
        {"D:)Q[IlAW!ahhC2ac:9*A}h:p?([4%wOTJ%JR%cs", "Yne@$w-vo<fVvi]a<NY6T1ed:M$fCG*[IaLV{hID"},
    }};

    for (const auto& [secret, expected] : pairs) {
        auto raw = kessal::factory::Secret(0);
        ASSERT_TRUE(zmq::Z85ToRaw(secret, raw.WriteInto(kessal::base::Secret::Mode::Binary)));
        ASSERT_EQ(raw.size(), 32u);
        auto roundtrip = std::string{};
        ASSERT_TRUE(zmq::RawToZ85(raw.Bytes(), writer(roundtrip)));
        EXPECT_EQ(roundtrip, secret);

        char pub[41]{};
        ASSERT_EQ(::zmq_curve_public(pub, secret.c_str()), 0);
        EXPECT_EQ(std::string(pub), expected);
    }
}

TEST(ZMQCurve, GeneratedPairsAreConsistent)
{
    auto secretText = kessal::factory::Secret(0);
    auto publicText = std::string{};
    ASSERT_TRUE(
        zmq::CurveKeypairZ85(secretText.WriteInto(kessal::base::Secret::Mode::Binary), writer(publicText)));
    ASSERT_EQ(publicText.size(), 41u);
    EXPECT_EQ(publicText.back(), '\0');
    char derived[41]{};
    ASSERT_EQ(::zmq_curve_public(derived, static_cast<const char*>(secretText.data())), 0);
    EXPECT_EQ(std::string(derived), publicText.substr(0, 40));

    auto secret = kessal::factory::Secret(0);
    auto pub = std::string{};
    ASSERT_TRUE(zmq::CurveKeypair(secret.WriteInto(kessal::base::Secret::Mode::Binary), writer(pub)));
    ASSERT_EQ(secret.size(), 32u);
    ASSERT_EQ(pub.size(), 32u);
    auto secretZ85 = std::string{};
    auto pubZ85 = std::string{};
    ASSERT_TRUE(zmq::RawToZ85(secret.Bytes(), writer(secretZ85)));
    ASSERT_TRUE(zmq::RawToZ85(pub, writer(pubZ85)));
    ASSERT_EQ(::zmq_curve_public(derived, secretZ85.c_str()), 0);
    EXPECT_EQ(std::string(derived), pubZ85);
}

TEST(ZMQCurve, ReservationFailuresNameTheKey)
{
    auto small = std::array<char, 10>{};
    auto ok = std::string{};
    testing::internal::CaptureStderr();
    EXPECT_FALSE(zmq::CurveKeypairZ85(writer(ok), kessal::util::preallocated(small.size(), small.data())));
    auto err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("failed to reserve space for public key"), std::string::npos) << err;

    auto ok2 = std::string{};
    testing::internal::CaptureStderr();
    EXPECT_FALSE(zmq::CurveKeypairZ85(kessal::util::preallocated(small.size(), small.data()), writer(ok2)));
    err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("failed to reserve space for secret key"), std::string::npos) << err;
}
} // namespace network_zeromq_zero_mq_tests
} // namespace
