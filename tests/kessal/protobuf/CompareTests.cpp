#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "kessal/protobuf/Compare.hpp"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/Nym.pb.h"

namespace
{
namespace protobuf_compare_tests
{
namespace kp = kessal::protobuf;

auto identifier(std::string hash, std::uint32_t type) -> kp::Identifier
{
    auto out = kp::Identifier{};
    out.set_version(1);
    out.set_hash(std::move(hash));
    out.set_type(type);

    return out;
}

TEST(RecordCompare, RecordsCompareByTheirBytes)
{
    auto a = kp::Nym{};
    a.set_version(6);
    a.set_revision(5);
    auto b = a;
    EXPECT_TRUE(a == b);

    b.set_revision(6);
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a != b);

    // presence counts: an explicit 0 is written, an absent field is not
    auto zero = kp::Nym{};
    zero.set_version(0);
    EXPECT_FALSE(zero == kp::Nym{});

    // so do fields this version of the schema does not know
    auto unknown = kp::Nym{};
    ASSERT_TRUE(unknown.ParseFromString(std::string("\x08\x06\x28\x05\xf8\x07\x01", 7)));
    EXPECT_FALSE(unknown == a);

    // the type takes no part: only the bytes do
    auto version_only = kp::Identifier{};
    version_only.set_version(6);
    auto other_type = kp::Nym{};
    other_type.set_version(6);
    EXPECT_TRUE(version_only == other_type);
}

TEST(RecordCompare, IdentifiersCompareByHashOnly)
{
    const auto hash = std::string(32, '\x11');
    auto flipped = hash;
    flipped.back() = '\x10';

    EXPECT_TRUE(identifier(hash, 1) == identifier(hash, 7));
    EXPECT_FALSE(identifier(hash, 1) == identifier(flipped, 1));
    EXPECT_FALSE(identifier(hash, 1) == identifier(hash.substr(1), 1));
    // through the record base, the same identifiers differ by their other fields
    const google::protobuf::Message& one = identifier(hash, 1);
    const google::protobuf::Message& seven = identifier(hash, 7);
    EXPECT_FALSE(kp::operator==(one, seven));
}
} // namespace protobuf_compare_tests
} // namespace
