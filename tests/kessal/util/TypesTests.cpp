#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include "kessal/util/Types.hpp"
#include "kessal/util/Version.hpp"

namespace
{
namespace util_types_tests
{
using namespace std::literals;
using kessal::util::Time;

template <typename Call>
auto error_text(Call call) -> std::string
{
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }

    return "no exception";
}

TEST(UtilityFunctions, Version)
{
    EXPECT_EQ(kessal::util::version_minor(), 246);
    EXPECT_EQ(kessal::util::version_string(), "1.246.0-0-83ac18ebe4");
}

TEST(UtilityFunctions, ConvertToSizeRefusesWhatDoesNotFit)
{
    using kessal::util::convert_to_size;

    EXPECT_EQ((convert_to_size<long long, unsigned long>(0)), 0u);
    EXPECT_EQ((convert_to_size<long long, unsigned long>(std::numeric_limits<long long>::max())),
              9223372036854775807u);
    EXPECT_THROW((convert_to_size<long long, unsigned long>(-1)), std::out_of_range);
    EXPECT_EQ(error_text([] { (void)convert_to_size<long long, unsigned long>(-1); }), "negative size");

    EXPECT_EQ((convert_to_size<unsigned long, unsigned int>(4294967295u)), 4294967295u);
    EXPECT_THROW((convert_to_size<unsigned long, unsigned int>(4294967296u)), std::out_of_range);
    EXPECT_EQ(error_text([] { (void)convert_to_size<unsigned long, unsigned int>(4294967296u); }),
              "input value too large to fit in output");
}

TEST(UtilityFunctions, DecodeCompactSize)
{
    const struct
    {
        std::string_view input;
        std::size_t expected;
        std::size_t used;
    } good[] = {
        {"\xfc"sv, 252, 1},
        {"\xfd\xfd\x00"sv, 253, 3},
        {"\xfd\xff\xff"sv, 65535, 3},
        {"\xfe\x00\x00\x01\x00"sv, 65536, 5},
        {"\xfe\xff\xff\xff\xff"sv, 4294967295u, 5},
        {"\xff\x00\x00\x00\x00\x01\x00\x00\x00"sv, 4294967296u, 9},
    };

    for (const auto& c : good) {
        SCOPED_TRACE(c.expected);
        const auto input = std::string{c.input} + "rest";
        auto view = std::string_view{input};

        EXPECT_EQ(kessal::util::decode_compact_size(view, "size"), c.expected);
        EXPECT_EQ(view.size(), input.size() - c.used);
    }

    for (const auto bad : {""sv, "\xfd\x01"sv, "\xfe\x01\x02\x03"sv, "\xff\x01\x02\x03\x04\x05\x06\x07"sv}) {
        SCOPED_TRACE(bad.size());
        auto view = bad;

        EXPECT_THROW((void)kessal::util::decode_compact_size(view, "txin count"), std::runtime_error);
        EXPECT_EQ(error_text([&] { (void)kessal::util::decode_compact_size(view, "txin count"); }),
                  "failed to decode txin count");
        EXPECT_EQ(view, bad);
    }
}

TEST(UtilityFunctions, SecondsSinceEpoch)
{
    using kessal::util::seconds_since_epoch;
    using kessal::util::seconds_since_epoch_unsigned;
    using std::chrono::microseconds;
    using std::chrono::seconds;
    const auto epoch = Time{};

    EXPECT_EQ(seconds_since_epoch(epoch + microseconds{1'500'000}), 1);
    EXPECT_EQ(seconds_since_epoch(epoch - microseconds{1'500'000}), -1); // toward zero
    EXPECT_EQ(seconds_since_epoch(epoch - microseconds{1}), 0);
    EXPECT_EQ(seconds_since_epoch(1'700'000'000), epoch + seconds{1'700'000'000});
    EXPECT_EQ(seconds_since_epoch(-60), epoch - seconds{60});
    EXPECT_EQ(seconds_since_epoch(std::numeric_limits<long long>::max()), Time::max());
    EXPECT_EQ(seconds_since_epoch(std::numeric_limits<long long>::min()), Time::min());

    EXPECT_EQ(seconds_since_epoch_unsigned(epoch), 0u);
    EXPECT_EQ(seconds_since_epoch_unsigned(epoch + microseconds{2'999'999}), 2u);
    EXPECT_FALSE(seconds_since_epoch_unsigned(epoch - microseconds{1}).has_value());
    EXPECT_EQ(seconds_since_epoch_unsigned(1'700'000'000ull), epoch + seconds{1'700'000'000});
    EXPECT_FALSE(seconds_since_epoch_unsigned(1ull << 63).has_value());
    EXPECT_FALSE(seconds_since_epoch_unsigned(std::numeric_limits<unsigned long long>::max()).has_value());
    EXPECT_FALSE(seconds_since_epoch_unsigned(9'223'372'036'855ull).has_value()); // past Time's range
    EXPECT_TRUE(seconds_since_epoch_unsigned(9'223'372'036'854ull).has_value());
}

TEST(UtilityFunctions, SleepLastsAtLeastTheDuration)
{
    const auto start = std::chrono::steady_clock::now();

    EXPECT_TRUE(kessal::util::sleep(std::chrono::milliseconds{20}));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds{20});
    EXPECT_TRUE(kessal::util::sleep(std::chrono::microseconds{0}));
    EXPECT_TRUE(kessal::util::sleep(std::chrono::microseconds{-5'000'000}));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds{2});
}

TEST(UtilityFunctions, CheckSubset)
{
    constexpr auto max = std::numeric_limits<std::size_t>::max();
    const struct
    {
        std::size_t size;
        std::size_t length;
        std::size_t offset;
        bool expected;
    } cases[] = {
        {10, 4, 6, true},     {10, 4, 7, false},   {10, 0, 10, true},       {10, 0, 11, false},
        {10, 10, 0, true},    {10, 11, 0, false},  {0, 0, 0, true},         {max, 1, max, false},
        {max, max, 1, false}, {10, max, 2, false}, {max, 1, max - 1, true},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " " << c.length << " " << c.offset);
        EXPECT_EQ(kessal::util::check_subset(c.size, c.length, c.offset), c.expected);
    }
}

TEST(UtilityFunctions, ErrorCodeToString)
{
    EXPECT_EQ(kessal::util::error_code_to_string(ENOENT), "No such file or directory");
    EXPECT_EQ(kessal::util::error_code_to_string(EACCES), "Permission denied");
    EXPECT_EQ(kessal::util::error_code_to_string(-12345), "unknown error code: -12345");
    EXPECT_EQ(kessal::util::error_code_to_string(100000), "unknown error code: 100000");
}
} // namespace util_types_tests
} // namespace
