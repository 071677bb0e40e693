#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "kessal/base/ByteArray.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/network/blockchain/txo/CompactSize.hpp"
#include "kessal/util/Bytes.hpp"

namespace
{
namespace network_blockchain_txo_compact_size_tests
{
using kessal::network::blockchain::txo::CompactSize;
using kessal::network::blockchain::txo::DecodeCompactSize;
using testing::HasSubstr;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

auto bytes(std::initializer_list<unsigned> values) -> std::string
{
    auto out = std::string{};

    for (auto v : values) {
        out.push_back(static_cast<char>(v));
    }

    return out;
}

// Bitcoin's CompactSize boundaries, each side of every prefix change.
const struct
{
    std::uint64_t value;
    std::string encoded;
} boundaries_[] = {
    {0u, bytes({0x00})},
    {252u, bytes({0xfc})},
    {253u, bytes({0xfd, 0xfd, 0x00})},
    {0xffffu, bytes({0xfd, 0xff, 0xff})},
    {0x10000u, bytes({0xfe, 0x00, 0x00, 0x01, 0x00})},
    {0xffffffffu, bytes({0xfe, 0xff, 0xff, 0xff, 0xff})},
    {0x100000000u, bytes({0xff, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00})},
    {std::numeric_limits<std::uint64_t>::max(),
     bytes({0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff})},
};

TEST(CompactSize, EncodesAtItsBoundaries)
{
    for (const auto& c : boundaries_) {
        SCOPED_TRACE(c.value);
        const auto value = CompactSize{c.value};
        auto out = std::string{};

        EXPECT_EQ(value.Size(), c.encoded.size());
        ASSERT_TRUE(value.Encode(kessal::util::writer(out)));
        EXPECT_EQ(out, c.encoded);
        EXPECT_EQ(value.Encode().Bytes(), c.encoded);
    }
}

TEST(CompactSize, DecodesAtItsBoundaries)
{
    for (const auto& c : boundaries_) {
        SCOPED_TRACE(c.value);
        const auto stream = c.encoded + "rest";
        auto input = std::string_view{stream};
        auto consumed = std::string_view{};
        auto out = CompactSize{};

        EXPECT_EQ(DecodeCompactSize(input, consumed, &out), c.value);
        EXPECT_EQ(out.Value(), c.value);
        EXPECT_EQ(consumed, c.encoded);
        EXPECT_EQ(input, "rest");
    }

    // A value written in a longer form than it needs is accepted.
    const auto longer = bytes({0xfd, 0x01, 0x00, 0xff, 0x02, 0, 0, 0, 0, 0, 0, 0});
    auto input = std::string_view{longer};
    EXPECT_EQ(DecodeCompactSize(input), 1u);
    EXPECT_EQ(DecodeCompactSize(input), 2u);
    EXPECT_TRUE(input.empty());
}

TEST(CompactSize, TruncatedInputConsumesTheRestAndYieldsNothing)
{
    const struct
    {
        std::string input;
        std::size_t consumed;
    } cases[] = {
        {"", 0u},
        {bytes({0xfd}), 1u},
        {bytes({0xfd, 0x01}), 2u},
        {bytes({0xfe, 0x01}), 2u},
        {bytes({0xfe, 0x01, 0x02, 0x03}), 4u},
        {bytes({0xff, 0, 0, 0, 0, 0, 0, 0}), 8u},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.input.size());
        auto input = std::string_view{c.input};
        auto consumed = std::string_view{"unchanged"};
        auto out = CompactSize{42u};

        EXPECT_EQ(DecodeCompactSize(input, consumed, &out), std::nullopt);
        EXPECT_EQ(consumed.size(), c.consumed);
        EXPECT_TRUE(input.empty());
        EXPECT_EQ(out.Value(), 42u);
    }
}

TEST(CompactSize, DecodeTakesOnlyTheFourValueWidths)
{
    auto value = CompactSize{7u};

    for (const auto size : {0u, 3u, 5u, 9u}) {
        SCOPED_TRACE(size);
        CaptureStderr();
        EXPECT_FALSE(value.Decode(std::string(size, '\x01')));
        EXPECT_THAT(GetCapturedStderr(), HasSubstr("Wrong number of bytes: " + std::to_string(size)));
        EXPECT_EQ(value.Value(), 7u);
    }

    EXPECT_TRUE(value.Decode(bytes({0x2c, 0x01})));
    EXPECT_EQ(value.Value(), 300u);
    EXPECT_TRUE(value.Decode(bytes({0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80})));
    EXPECT_EQ(value.Value(), 0x8000000000000001u);
}

TEST(CompactSize, EncodeNeedsItsWholeSize)
{
    auto region = std::array<std::byte, 4>{};

    CaptureStderr();
    EXPECT_FALSE(CompactSize{0x10000u}.Encode(kessal::util::preallocated(region.size(), region.data())));
    EXPECT_FALSE(CompactSize{1u}.Encode(kessal::Writer{}));
    const auto log = GetCapturedStderr();
    EXPECT_THAT(log, HasSubstr("Failed to allocate output"));
    EXPECT_EQ(region, (std::array<std::byte, 4>{}));
}

TEST(CompactSize, TotalIsTheLengthOfAPrefixedField)
{
    EXPECT_EQ(CompactSize{300u}.Total(), 303u);
    EXPECT_EQ(CompactSize{}.Total(), 1u);
    EXPECT_EQ(CompactSize{std::numeric_limits<std::uint64_t>::max()}.Total(),
              std::numeric_limits<std::size_t>::max());

    auto value = CompactSize{};
    value = 253u;
    EXPECT_EQ(value.Size(), 3u);
}
} // namespace network_blockchain_txo_compact_size_tests
} // namespace
