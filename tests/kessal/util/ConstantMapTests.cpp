#include <gtest/gtest.h>

#include <stdexcept>
#include <string_view>
#include <utility>

#include "kessal/util/ConstantMap.hpp"
#include "kessal/util/EnumNames.hpp"

namespace
{
namespace util_constant_map_tests
{
using namespace std::literals;

enum class Colour : int
{
    red = 3,
    green = -1,
    blue = 40,
    unnamed = 7
};

constexpr auto weights = kessal::util::make_constant_map<int, std::string_view>({
    {30, "thirty"},
    {-2, "minus two"},
    {7, "seven"},
    {1000, "thousand"},
});
static_assert(weights.at(7) == "seven"sv);
static_assert(weights.find(8) == weights.end());

constexpr auto colour_names = kessal::util::make_enum_names<Colour>({
    {Colour::red, "red"},
    {Colour::green, "green"},
    {Colour::blue, "blue"},
});
static_assert(colour_names.Value("blue") == Colour::blue);

TEST(ConstantTables, LookupInAnUnsortedTable)
{
    EXPECT_EQ(weights.size(), 4u);
    EXPECT_EQ(weights.at(-2), "minus two");
    EXPECT_EQ(weights.at(1000), "thousand");
    EXPECT_TRUE(weights.contains(30));
    EXPECT_EQ(weights.count(31), 0u);
    EXPECT_EQ(weights.find(-3), weights.end());
    EXPECT_THROW((void)weights.at(0), std::out_of_range);

    auto previous = weights.begin()->first;
    for (const auto& [key, value] : weights) {
        EXPECT_LE(previous, key) << value;
        previous = key;
    }
}

TEST(ConstantTables, DuplicateKeysAreRefused)
{
    const std::pair<int, int> items[] = {{1, 10}, {2, 20}, {1, 30}};

    EXPECT_THROW((kessal::util::ConstantMap<int, int, 3>{items}), std::logic_error);
}

TEST(ConstantTables, EnumNamesBothWays)
{
    for (const auto colour : {Colour::red, Colour::green, Colour::blue}) {
        const auto name = colour_names.Name(colour);

        ASSERT_TRUE(name.has_value());
        EXPECT_EQ(colour_names.Value(*name), colour);
    }

    EXPECT_FALSE(colour_names.Name(Colour::unnamed).has_value());
    EXPECT_FALSE(colour_names.Value("Red").has_value());
    EXPECT_FALSE(colour_names.Value("").has_value());
    EXPECT_EQ(colour_names.Name(Colour::green), "green");

    const std::pair<Colour, std::string_view> same_name[] = {{Colour::red, "x"}, {Colour::blue, "x"}};
    EXPECT_THROW((kessal::util::EnumNames<Colour, 2>{same_name}), std::logic_error);
}
} // namespace util_constant_map_tests
} // namespace
