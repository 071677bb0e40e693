#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <functional>
#include <memory_resource>
#include <stdexcept>
#include <string>
#include <string_view>

#include "kessal/base/ByteArray.hpp"
#include "kessal/core/WriteBuffer.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/network/blockchain/txo/CompactSize.hpp"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/Serialize.hpp"

namespace
{
namespace util_serialize_tests
{
using testing::HasSubstr;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;
namespace util = kessal::util;

auto thrown(const std::function<void()>& call) -> std::string
{
    CaptureStderr();

    try {
        call();
    } catch (const std::runtime_error& e) {
        GetCapturedStderr();

        return e.what();
    }

    GetCapturedStderr();

    return "nothing thrown";
}

TEST(ByteHelpers, ThrowTheirExactTexts)
{
    auto region = std::array<std::byte, 4>{};
    auto cursor = kessal::WriteBuffer{};
    auto input = std::string_view{};
    auto out = std::string{};
    const struct
    {
        const char* expected;
        std::function<void()> call;
    } cases[] = {
        {"expected 4 bytes for header but only have 3 bytes available",
         [] { util::check_at_least(3u, 4u, "header"); }},
        {"expected 4 bytes for header but only have 3 bytes available",
         [] { util::check_at_least("abc", 4u, "header"); }},
        {"expected 4 bytes for name but have 3 bytes", [] { util::check_exactly("abc", 4u, "name"); }},
        {"expected 4 bytes for name but have 5 bytes", [] { util::check_exactly("abcde", 4u, "name"); }},
        {"expected empty write buffer but have 2 bytes remaining",
         [&] {
             cursor = kessal::WriteBuffer{region};
             cursor.RemovePrefix(2u);
             util::check_finished(cursor);
         }},
        {"failed to write payload",
         [&] {
             cursor = kessal::WriteBuffer{region};
             util::copy("abcdef", cursor, "payload");
         }},
        {"expected 3 bytes for field but only have 2 bytes available",
         [&] {
             input = "ab";
             util::deserialize(input, util::writer(out), 3u, "field");
         }},
        {"failed to read field",
         [&] {
             input = "abc";
             util::deserialize(input, util::preallocated(1u, region.data()), 2u, "field");
         }},
        {"expected 5 bytes for prefix but only have 3 bytes available",
         [&] {
             input = "abc";
             [[maybe_unused]] const auto prefix = util::extract_prefix(input, 5u, "prefix");
         }},
        {"failed to reserve space for thing", [] { util::reserve(kessal::Writer{}, 4u, "thing"); }},
        {"failed to serialize count",
         [&] {
             cursor = kessal::WriteBuffer{region};
             util::serialize_compact_size(70'000u, cursor, "count"); // needs 5 bytes
         }},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(thrown(c.call), c.expected);
    }

    // Failed reads leave their input untouched; a failed write leaves the cursor at its end.
    EXPECT_EQ(input, "abc");
    EXPECT_EQ(cursor.size(), 0u);
}

TEST(ByteHelpers, SucceedAndConsumeExactly)
{
    auto input = std::string_view{"abcdef"};
    auto out = std::string{};

    EXPECT_NO_THROW(util::check_at_least(input, 6u, "x"));
    EXPECT_NO_THROW(util::check_exactly(input, 6u, "x"));
    EXPECT_EQ(util::extract_prefix(input, 2u, "x"), "ab");
    util::deserialize(input, util::writer(out), 3u, "x");
    EXPECT_EQ(out, "cde");
    EXPECT_EQ(input, "f");
    EXPECT_NO_THROW(util::deserialize(input, kessal::Writer{}, 0u, "x"));
    EXPECT_EQ(input, "f");
    CaptureStderr();
    EXPECT_NO_THROW(util::reserve(kessal::Writer{}, 0u, "x"));
    GetCapturedStderr();

    CaptureStderr();
    util::check_finished_nonfatal("zz", "thing");
    util::check_finished_nonfatal("", "nothing");
    const auto log = GetCapturedStderr();
    EXPECT_THAT(log, HasSubstr("2 unexpected bytes remaining after parsing thing"));
    EXPECT_THAT(log, testing::Not(HasSubstr("nothing")));
}

TEST(ByteHelpers, SerialiseAMessageIntoOneBuffer)
{
    const auto text = std::string(300u, 't');
    auto message = std::string{};
    const auto size = kessal::network::blockchain::txo::CompactSize{text.size()}.Total() + 1u;
    auto cursor = util::reserve(util::writer(message), size, "message");

    util::serialize_compact_size(text.size(), cursor, "text size");
    util::copy(text, cursor, "text");
    util::serialize_compact_size(kessal::network::blockchain::txo::CompactSize{7u}, cursor, "tail");
    util::check_finished(cursor);

    EXPECT_EQ(message.size(), 304u);
    EXPECT_EQ(message.substr(0u, 3u), std::string("\xfd\x2c\x01", 3u));
    EXPECT_EQ(message.substr(3u, 300u), text);
    EXPECT_EQ(message.back(), '\x07');
}

TEST(ByteHelpers, BuildResultsWithTheResultAllocator)
{
    auto result = std::pmr::unsynchronized_pool_resource{};
    auto work = std::pmr::unsynchronized_pool_resource{};
    const auto strategy = kessal::util::alloc::Strategy{&result, &work};

    const auto copied = util::copy("abc", strategy);
    const auto buffer = util::make_buffer(3u, strategy);
    const auto text = util::init_string(strategy);

    EXPECT_EQ(copied.Bytes(), "abc");
    EXPECT_EQ(copied.get_allocator().resource(), &result);
    EXPECT_EQ(buffer.Bytes(), "333");
    EXPECT_EQ(buffer.get_allocator().resource(), &result);
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(text.get_allocator().resource(), &result);
    EXPECT_TRUE(util::make_buffer(0u, strategy).empty());
    EXPECT_FALSE(util::valid(std::string_view{}));
    EXPECT_FALSE(util::valid(""));
    EXPECT_TRUE(util::valid("a"));
}
} // namespace util_serialize_tests
} // namespace
