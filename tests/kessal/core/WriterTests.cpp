#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kessal/core/WriteBuffer.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/util/Bytes.hpp"

namespace
{
namespace core_writer_tests
{
using testing::HasSubstr;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// A destination that records what its writer did.
struct Destination
{
    std::string bytes_{};
    std::optional<bool> finished_{};

    auto writer(kessal::Writer::allocator_type alloc = {}) -> kessal::Writer
    {
        return kessal::Writer{[this](std::size_t n) -> kessal::WriteBuffer {
                                  bytes_.assign(n, 'x');
                                  return std::span<std::byte>{reinterpret_cast<std::byte*>(bytes_.data()), n};
                              },
                              [this](std::size_t n) {
                                  bytes_.resize(n);
                                  return true;
                              },
                              [this](bool reserved) { finished_ = reserved; }, alloc};
    }
};

auto fill(kessal::WriteBuffer buffer, std::string_view text) -> void
{
    ASSERT_TRUE(buffer.IsValid(text.size()));
    std::memcpy(buffer.data(), text.data(), text.size());
}

TEST(Writer, ContainerWritersFillGrowthWith0x33AndKeepAPrefixWhenShrinking)
{
    const struct
    {
        std::string before;
        std::size_t reserve;
        std::string after;
    } cases[] = {
        {"", 5u, "33333"},
        {"hello", 2u, "he"},
        {"ab", 4u, "ab33"},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        auto text = c.before;
        auto pmr = std::pmr::string{c.before};
        auto bytes = std::pmr::vector<std::byte>{};

        for (auto ch : c.before) {
            bytes.push_back(static_cast<std::byte>(ch));
        }

        EXPECT_TRUE(kessal::util::writer(text).Reserve(c.reserve).IsValid(c.reserve));
        EXPECT_TRUE(kessal::util::writer(pmr).Reserve(c.reserve).IsValid(c.reserve));
        EXPECT_TRUE(kessal::util::writer(bytes).Reserve(c.reserve).IsValid(c.reserve));
        EXPECT_EQ(text, c.after);
        EXPECT_EQ(std::string_view{pmr}, c.after);
        EXPECT_EQ(kessal::util::reader(bytes), c.after);
    }
}

TEST(Writer, GivesOneReservationOnly)
{
    auto out = std::string{};
    {
        auto writer = kessal::util::writer(out);
        fill(writer.Reserve(3u), "abc");
        CaptureStderr();
        const auto second = writer.Reserve(2u);
        EXPECT_THAT(GetCapturedStderr(), HasSubstr("already reserved 3 bytes"));
        EXPECT_EQ(second.data(), nullptr);
        EXPECT_EQ(second.size(), 0u);
    }
    EXPECT_EQ(out, "abc");

    // The size is recorded even when the reservation fails.
    auto empty = kessal::Writer{};
    CaptureStderr();
    EXPECT_FALSE(empty.Reserve(4u).IsValid(4u));
    EXPECT_FALSE(empty.Reserve(4u).IsValid(4u));
    const auto log = GetCapturedStderr();
    EXPECT_THAT(log, HasSubstr("empty writer"));
    EXPECT_THAT(log, HasSubstr("already reserved 4 bytes"));
    EXPECT_FALSE(empty.CanTruncate());
    EXPECT_TRUE(kessal::util::writer(out).CanTruncate());
}

TEST(Writer, TruncatesOnlyWithinItsReservation)
{
    auto out = std::string{};
    auto region = std::array<std::byte, 8>{};
    auto writer = kessal::util::writer(out);
    auto fixed = kessal::util::preallocated(region.size(), region.data());
    const struct
    {
        kessal::Writer* writer;
        std::optional<std::size_t> reserve;
        std::size_t truncate;
        bool result;
        const char* log;
    } cases[] = {
        {&writer, std::nullopt, 3u, false, "requesting truncation to 3 bytes but only 0 bytes are reserved"},
        {&writer, 5u, 6u, false, "requesting truncation to 6 bytes but only 5 bytes are reserved"},
        {&writer, std::nullopt, 2u, true, ""},
        {&writer, std::nullopt, 4u, true, ""}, // again, still within the reservation
        {&fixed, 4u, 2u, false, "no truncation method available"},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.truncate);

        if (c.reserve) { fill(c.writer->Reserve(*c.reserve), std::string(*c.reserve, 'a')); }

        CaptureStderr();
        EXPECT_EQ(c.writer->Truncate(c.truncate), c.result);
        const auto log = GetCapturedStderr();

        if (c.result) {
            EXPECT_EQ(out.size(), c.truncate);
        } else {
            EXPECT_THAT(log, HasSubstr(c.log));
        }
    }
}

TEST(Writer, FinishCallbackLearnsWhetherAReservationWasRequested)
{
    auto never = Destination{};
    auto failed = Destination{};
    auto done = Destination{};
    {
        auto a = never.writer();
        auto b = kessal::Writer{{}, {}, [&](bool r) { failed.finished_ = r; }};
        auto c = done.writer();
        CaptureStderr();
        [[maybe_unused]] const auto ignored = b.Reserve(1u); // no reserve callback: fails, still counts
        GetCapturedStderr();
        fill(c.Reserve(2u), "ok");
        EXPECT_FALSE(never.finished_.has_value());
    }

    EXPECT_EQ(never.finished_, false);
    EXPECT_EQ(failed.finished_, true);
    EXPECT_EQ(done.finished_, true);
    EXPECT_EQ(done.bytes_, "ok");
}

TEST(Writer, MoveAcrossAllocatorsKeepsEachImplementationInItsOwnResource)
{
    auto first = std::pmr::unsynchronized_pool_resource{};
    auto second = std::pmr::unsynchronized_pool_resource{};
    auto dest = Destination{};
    auto a = dest.writer(&first);
    auto b = kessal::Writer::Null(&second);

    b = std::move(a); // crosswise copy: b now writes to dest, a holds b's former empty state

    EXPECT_EQ(a.get_allocator().resource(), &first);
    EXPECT_EQ(b.get_allocator().resource(), &second);
    CaptureStderr();
    EXPECT_FALSE(a.Reserve(1u).IsValid(1u));
    EXPECT_THAT(GetCapturedStderr(), HasSubstr("empty writer"));
    fill(b.Reserve(3u), "xyz");
    EXPECT_EQ(dest.bytes_, "xyz");

    auto c = kessal::Writer{std::move(b), &first}; // the reservation moves with the state
    CaptureStderr();
    EXPECT_FALSE(c.Reserve(1u).IsValid(1u));
    EXPECT_THAT(GetCapturedStderr(), HasSubstr("already reserved 3 bytes"));
}

TEST(Writer, PreallocatedRegionRefusesMoreThanItHolds)
{
    auto region = std::array<std::byte, 4>{};

    CaptureStderr();
    EXPECT_FALSE(kessal::util::copy("abcde", kessal::util::preallocated(region.size(), region.data())));
    const auto log = GetCapturedStderr();
    EXPECT_THAT(log, HasSubstr("preallocated(): Requested 5 bytes but only 4 are available"));
    EXPECT_THAT(log, HasSubstr("failed to allocate space"));

    EXPECT_TRUE(kessal::util::copy("abcde", kessal::util::preallocated(region.size(), region.data()), 4u));
    EXPECT_EQ(std::memcmp(region.data(), "abcd", 4u), 0);
}

TEST(Writer, CopyOfNothingReservesNothing)
{
    auto dest = Destination{};
    dest.bytes_ = "keep";

    EXPECT_TRUE(kessal::util::copy("", dest.writer()));
    EXPECT_TRUE(kessal::util::copy("abc", dest.writer(), 0u));
    EXPECT_TRUE(kessal::util::copy(std::string_view{}, kessal::Writer{}));
    EXPECT_EQ(dest.bytes_, "keep");
    EXPECT_EQ(dest.finished_, false);

    auto out = std::string{"old"};
    EXPECT_TRUE(kessal::util::copy("new text", kessal::util::writer(&out)));
    EXPECT_EQ(out, "new text");
    CaptureStderr();
    EXPECT_FALSE(kessal::util::copy("abc", kessal::util::writer(static_cast<std::string*>(nullptr))));
    EXPECT_THAT(GetCapturedStderr(), HasSubstr("empty writer"));
}

TEST(WriteBuffer, CursorAdvancesBeforeAnythingIsWritten)
{
    auto region = std::array<std::byte, 4>{};
    auto cursor = kessal::WriteBuffer{region};

    EXPECT_FALSE(kessal::WriteBuffer{}.IsValid(0u));
    EXPECT_FALSE(cursor.IsValid(0u));
    EXPECT_TRUE(cursor.IsValid(4u));

    {
        auto field = cursor.Write(6u); // covers only the 4 bytes left
        EXPECT_EQ(cursor.size(), 0u);
        EXPECT_EQ(cursor.data(), region.data() + region.size());
        CaptureStderr();
        EXPECT_FALSE(field.Reserve(6u).IsValid(6u));
        EXPECT_THAT(GetCapturedStderr(),
                    HasSubstr("preallocated(): Requested 6 bytes but only 4 are available"));
    }

    cursor = kessal::WriteBuffer{region};
    EXPECT_TRUE(cursor.RemovePrefix(1u));
    EXPECT_EQ(cursor.size(), 3u);
    EXPECT_EQ(cursor.data(), region.data() + 1);
    EXPECT_TRUE(kessal::util::copy("xy", cursor.Write(2u)));
    EXPECT_EQ(cursor.as_string_view().size(), 1u);
    EXPECT_FALSE(cursor.RemovePrefix(10u));
    EXPECT_EQ(cursor.size(), 0u);
    EXPECT_EQ(std::memcmp(region.data() + 1, "xy", 2u), 0);
}
} // namespace core_writer_tests
} // namespace
