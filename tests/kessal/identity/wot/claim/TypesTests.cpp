#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "kessal/identity/wot/claim/Types.hpp"

namespace
{
namespace identity_wot_claim_types_tests
{
namespace claim = kessal::identity::wot::claim;

TEST(ClaimPrint, ClaimTypesAndSections)
{
    constexpr struct
    {
        std::uint32_t type;
        std::string_view text;
    } types[] = {
        {0, "unknown"},         {12, "Name"},     {28, "Email"},
        {115, "Bitcoin"},       {180, "unknown"}, {182, "unknown"},
        {189, "Ethereum Core"}, {423, "unknown"}, {2191, "0G (Galileo testnet)"},
        {2192, "unknown"},
    };
    constexpr struct
    {
        std::uint8_t section;
        std::string_view text;
    } sections[] = {
        {0, "unknown"},     {1, "Scope"},    {6, "Relationships"},
        {10, "Procedures"}, {11, "unknown"}, {255, "unknown"},
    };

    for (const auto& [type, text] : types) {
        EXPECT_EQ(claim::print(static_cast<claim::ClaimType>(type)), text);
    }

    for (const auto& [section, text] : sections) {
        EXPECT_EQ(claim::print(static_cast<claim::SectionType>(section)), text) << int{section};
    }
}
} // namespace identity_wot_claim_types_tests
} // namespace
