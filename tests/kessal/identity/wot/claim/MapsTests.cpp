#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "kessal/contract/unittype/UnitType.hpp"
#include "kessal/core/ReverseArbitraryMap.hpp"
#include "kessal/identity/Types.hpp"
#include "kessal/identity/wot/claim/Maps.hpp"
#include "kessal/identity/wot/claim/Types.hpp"
#include "kessal/protobuf/ContactItemType.pb.h"

namespace
{
namespace identity_wot_claim_maps_tests
{
using kessal::UnitToClaim;
using kessal::contract::unittype::UnitType;
using kessal::identity::NymToClaim;
using kessal::identity::wot::claim::ClaimToNym;
using kessal::identity::wot::claim::ClaimToUnit;
using kessal::identity::wot::claim::ClaimType;
using IdentityType = kessal::identity::Type;
namespace pb = kessal::protobuf;

constexpr auto unknown_unit = 2147483647u;

auto unit(std::uint32_t value) -> UnitType
{
    return static_cast<UnitType>(value);
}
auto claim(std::uint32_t value) -> ClaimType
{
    return static_cast<ClaimType>(value);
}
auto number(auto value) -> std::uint32_t
{
    return static_cast<std::uint32_t>(value);
}

auto lower(std::string text) -> std::string
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });

    return text;
}

// Every unit value with its names, read from the enumeration's source.
auto unit_names() -> std::map<std::uint32_t, std::vector<std::string>>
{
    auto file = std::ifstream{KESSAL_UNITTYPE_HEADER};
    const auto pattern = std::regex{R"(^\s*(\w+) = (\d+),\s*$)"};
    auto out = std::map<std::uint32_t, std::vector<std::string>>{};

    for (auto line = std::string{}; std::getline(file, line);) {
        if (auto match = std::smatch{}; std::regex_match(line, match, pattern)) {
            out[static_cast<std::uint32_t>(std::stoul(match[2]))].push_back(lower(match[1]));
        }
    }

    return out;
}

TEST(ClaimMaps, UnitsAndClaims)
{
    constexpr struct
    {
        std::uint32_t unit;
        std::uint32_t claim;
    } pairs[] = {
        {unknown_unit, 180}, {0, 0},       {1, 115},     {2, 176},     {3, 116},   {41, 154},
        {42, 190},           {43, 155},    {44, 177},    {45, 156},    {56, 167},  {57, 191},
        {58, 181},           {66, 189},    {67, 192},    {303, 428},   {304, 430}, {2061, 2187},
        {2062, 2189},        {2063, 2188}, {2064, 2190}, {2065, 2191},
    };

    for (const auto& [u, c] : pairs) {
        EXPECT_EQ(number(UnitToClaim(unit(u))), c) << u;
        EXPECT_EQ(number(ClaimToUnit(claim(c))), u) << c;
    }

    // Values outside the table, and the personal vocabulary, convert to 0.
    for (const auto u : {2066u, 2147483646u, 4294967295u}) {
        EXPECT_EQ(number(UnitToClaim(unit(u))), 0u) << u;
    }

    for (const auto c : {1u, 28u, 114u, 168u, 175u, 178u, 179u, 429u, 2192u, 4294967295u}) {
        EXPECT_EQ(number(ClaimToUnit(claim(c))), 0u) << c;
    }
}

TEST(ClaimMaps, OneToOneOverEveryUnitAndClaim)
{
    const auto units = unit_names();
    ASSERT_EQ(units.size(), 2067u);
    auto claims = std::set<std::uint32_t>{};

    for (const auto& [u, names] : units) {
        SCOPED_TRACE(names.front());
        const auto c = number(UnitToClaim(unit(u)));
        EXPECT_TRUE((0u != c) || (0u == u));
        EXPECT_EQ(number(ClaimToUnit(claim(c))), u);
        claims.insert(c);

        // The claim type carries the unit's name; Ethereum_core is the one pair whose names differ.
        const auto claim_name = pb::ContactItemType_Name(static_cast<pb::ContactItemType>(c));
        const auto expected = (66u == u) ? std::string{"ethereum_core"} : lower(claim_name.substr(10));
        EXPECT_EQ(claim_name.substr(0, 10), "CITEMTYPE_");
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << claim_name;
    }

    EXPECT_EQ(claims.size(), 2067u);

    // The personal vocabulary (1-114, 168-175, 178, 179 and 429) names no unit; every other claim type does.
    auto personal = 0u;

    for (auto c = 1u; c <= 2191u; ++c) {
        const auto u = number(ClaimToUnit(claim(c)));
        personal += (0u == u) ? 1u : 0u;
        EXPECT_EQ(0u == u,
                  (c <= 114u) || ((168u <= c) && (c <= 175u)) || (178u == c) || (179u == c) || (429u == c))
            << c;
    }

    EXPECT_EQ(personal, 125u);
}

TEST(ClaimMaps, NymsAndClaims)
{
    constexpr struct
    {
        std::uint32_t nym;
        std::uint32_t claim;
    } pairs[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 175}};

    for (const auto& [n, c] : pairs) {
        EXPECT_EQ(number(NymToClaim(static_cast<IdentityType>(n))), c) << n;
        EXPECT_EQ(number(ClaimToNym(claim(c))), n) << c;
    }

    EXPECT_EQ(ClaimToNym(claim(180)), IdentityType::invalid);
    EXPECT_EQ(ClaimToNym(claim(6)), IdentityType::invalid);
    EXPECT_EQ(NymToClaim(static_cast<IdentityType>(7)), ClaimType::Error);
}

TEST(ReverseArbitraryMap, FirstEntryKeepsASharedValue)
{
    const auto given = std::map<int, char>{{1, 'a'}, {2, 'a'}, {3, 'b'}};
    const auto reversed = kessal::reverse_arbitrary_map<char, int, std::map<char, int>>(given);

    EXPECT_EQ(reversed, (std::map<char, int>{{'a', 1}, {'b', 3}}));
}
} // namespace identity_wot_claim_maps_tests
} // namespace
