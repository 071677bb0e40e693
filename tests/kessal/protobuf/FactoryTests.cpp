#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "kessal/protobuf/Compare.hpp"
#include "kessal/protobuf/Factory.hpp"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/Nym.pb.h"
#include "kessal/protobuf/Signature.pb.h"
#include "kessal/protobuf/Write.hpp"
#include "tests/support/LogCapture.hpp"

namespace
{
namespace protobuf_factory_tests
{
namespace kp = kessal::protobuf;
using namespace std::literals;

auto sample_nym() -> kp::Nym
{
    auto out = kp::Nym{};
    out.set_version(6);
    out.set_revision(300);
    out.mutable_id()->set_hash(std::string(32, '\x5a'));
    auto& signature = *out.mutable_signature();
    signature.set_version(1);
    signature.set_role(kp::SIGROLE_PUBCREDENTIAL);
    signature.set_signature(std::string(64, '\x01'));

    return out;
}

TEST(RecordFactory, ParsesWhatWasWritten)
{
    const auto nym = sample_nym();
    const auto bytes = kp::to_string(nym);
    ASSERT_FALSE(bytes.empty());

    EXPECT_TRUE(kp::Factory<kp::Nym>(bytes.data(), bytes.size()) == nym);
    const auto dynamic = kp::DynamicFactory<kp::Nym>(bytes.data(), bytes.size());
    ASSERT_NE(dynamic, nullptr);
    EXPECT_TRUE(*dynamic == nym);
}

TEST(RecordFactory, EmptyInputIsARecordWithNothingSet)
{
    const auto empty = kp::Factory<kp::Nym>(nullptr, 0);

    EXPECT_FALSE(empty.has_version());
    EXPECT_EQ(empty.version(), 0u);
    EXPECT_EQ(empty.ByteSizeLong(), 0u);
    ASSERT_NE(kp::DynamicFactory<kp::Nym>("", 0), nullptr);
}

// Every cut of a valid encoding parses without a crash into something other than the record, so the
// validator that follows cannot mistake it for the original.
TEST(RecordFactory, EveryTruncationDiffersFromTheRecord)
{
    const auto nym = sample_nym();
    const auto bytes = kp::to_string(nym);

    for (auto n = std::size_t{0}; n < bytes.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(kp::Factory<kp::Nym>(bytes.data(), n) == nym);
        const auto dynamic = kp::DynamicFactory<kp::Nym>(bytes.data(), n);
        ASSERT_NE(dynamic, nullptr);
        EXPECT_FALSE(*dynamic == nym);
    }
}

// Garbage parses no further than its first bad byte; a version of 0 is one every validator refuses.
TEST(RecordFactory, GarbageGivesVersionZero)
{
    const struct
    {
        std::string_view bytes;
        const char* why;
    } cases[] = {
        {"\x0f"sv, "wire type 7 does not exist"},
        {"\x08"sv, "tag without its value"},
        {"\x0a\x05\x61\x62"sv, "length beyond the end of the input"},
        {"\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\x01\x08\x01"sv, "tag longer than ten bytes"},
        {"\x00\x00\x00\x00"sv, "field number 0"},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(kp::Factory<kp::Identifier>(c.bytes.data(), c.bytes.size()).version(), 0u);
        const auto dynamic = kp::DynamicFactory<kp::Identifier>(c.bytes.data(), c.bytes.size());
        ASSERT_NE(dynamic, nullptr);
        EXPECT_EQ(dynamic->version(), 0u);
    }
}

// Oversized input is never read (the pointer here points at one byte): it is logged and refused, and the
// process goes on.
TEST(RecordFactory, InputOf2GiBOrMoreIsLoggedAndRefused)
{
    const char one_byte = '\x08';
    constexpr auto too_large = std::size_t{2147483648u};

    auto record = kp::Identifier{};
    const auto logged = test::errors_of([&] { record = kp::Factory<kp::Identifier>(&one_byte, too_large); });
    EXPECT_EQ(record.ByteSizeLong(), 0u);
    EXPECT_NE(logged.find("attempted to construct protobuf from 2147483648 byte array"), std::string::npos)
        << logged;

    auto dynamic = std::unique_ptr<kp::Identifier>{};
    const auto dynamic_logged =
        test::errors_of([&] { dynamic = kp::DynamicFactory<kp::Identifier>(&one_byte, too_large); });
    EXPECT_EQ(dynamic, nullptr);
    EXPECT_NE(dynamic_logged.find("input too large"), std::string::npos) << dynamic_logged;

    // the last size that is accepted, checked without reading it
    EXPECT_EQ(test::errors_of([] { EXPECT_TRUE(kp::implementation::factory_accepts(2147483647u)); }), "");
    EXPECT_EQ(test::errors_of([] { EXPECT_TRUE(kp::implementation::dynamic_factory_accepts(2147483647u)); }),
              "");
    EXPECT_NE(test::errors_of([] {
                  EXPECT_FALSE(kp::implementation::factory_accepts(std::size_t(-1)));
              }).find("from 18446744073709551615 byte array"),
              std::string::npos);
}
} // namespace protobuf_factory_tests
} // namespace
