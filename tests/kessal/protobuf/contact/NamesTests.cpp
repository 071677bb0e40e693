#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "kessal/protobuf/ContactItemType.pb.h"
#include "kessal/protobuf/contact/Names.hpp"

namespace
{
namespace protobuf_contact_names_tests
{
namespace pb = kessal::protobuf;
using kessal::protobuf::contact::ContactItemAttributes;
using kessal::protobuf::contact::ContactItemTypes;
using kessal::protobuf::contact::ContactSectionNames;
using kessal::protobuf::contact::NameKey;
using kessal::protobuf::contact::NameMap;
using namespace std::literals;

auto text(const NameMap& map, std::uint32_t value, std::string_view language = "en") -> std::string_view
{
    if (const auto i = map.find(NameKey{value, language}); map.end() != i) { return i->second; }

    return {};
}

auto code_points(std::string_view utf8) -> std::size_t
{
    auto out = std::size_t{0};

    for (const auto c : utf8) {
        out += (0x80 != (static_cast<unsigned char>(c) & 0xc0)) ? 1u : 0u;
    }

    return out;
}

TEST(ContactNames, SectionsAndAttributes)
{
    constexpr std::string_view sections[] = {"",
                                             "Scope",
                                             "Identifier",
                                             "Address",
                                             "Communication",
                                             "Profile",
                                             "Relationships",
                                             "Descriptor",
                                             "Event",
                                             "Contracts",
                                             "Procedures",
                                             ""};
    constexpr std::string_view attributes[] = {"", "Active", "Primary", "Local", ""};

    EXPECT_EQ(ContactSectionNames().size(), 10u);
    EXPECT_EQ(ContactItemAttributes().size(), 3u);

    for (auto value = 0u; value < std::size(sections); ++value) {
        EXPECT_EQ(text(ContactSectionNames(), value), sections[value]) << value;
    }

    for (auto value = 0u; value < std::size(attributes); ++value) {
        EXPECT_EQ(text(ContactItemAttributes(), value), attributes[value]) << value;
    }
}

TEST(ContactNames, ItemTypes)
{
    constexpr struct
    {
        std::uint32_t value;
        std::string_view text;
    } cases[] = {
        {0, ""},
        {1, "Individual"},
        {12, "Name"},
        {13, "Common name"},
        {49, "NySpace"},
        {69, "Spotofy"},
        {115, "Bitcoin"},
        {161, "reserved"},
        {182, ""},
        {189, "Ethereum Core"},
        {415, "Communauté Financière Africaine (BEAC) CFA Franc BEAC"},
        {417, "International Monetary Fund (IMF) Special Drawing Rights"},
        {423, ""},
        {432, "Ethereum testnet (holešovice)"},
        {446, "YUGE"},
        {461, "PieDAO BTC  "},
        {512, "Robonomics Web Serv"},
        {904, " AAPL"},
        {1199, "BeeKan   Beenews"},
        {2148, "Uniswap"},
        {2188, "Bitcoin (testnet4)"},
        {2191, "0G (Galileo testnet)"},
        {2192, ""},
    };

    for (const auto& c : cases) {
        EXPECT_EQ(text(ContactItemTypes(), c.value), c.text) << c.value;
    }
}

TEST(ContactNames, ItemTypeTableShape)
{
    const auto& map = ContactItemTypes();
    EXPECT_EQ(map.size(), 2189u);
    auto longest = NameKey{};
    auto longest_size = std::size_t{0};

    for (const auto& [key, name] : map) {
        const auto& [value, language] = key;
        SCOPED_TRACE(value);
        EXPECT_EQ(language, "en");
        EXPECT_TRUE(pb::ContactItemType_IsValid(static_cast<int>(value)));
        EXPECT_FALSE(name.empty());

        // Names of ERC-20 tokens on Ethereum stand cut to 19 characters.
        if ((434u <= value) && (value <= 2144u)) { EXPECT_LE(code_points(name), 19u) << name; }

        if (code_points(name) > longest_size) {
            longest = key;
            longest_size = code_points(name);
        }
    }

    EXPECT_EQ(longest.first, 417u);
    EXPECT_EQ(longest_size, 56u);

    // Every value but 0, 182 and 423 has its text, including those the list leaves to us.
    for (auto value = 1u; value <= 2191u; ++value) {
        EXPECT_EQ(map.contains(NameKey{value, "en"}), (182u != value) && (423u != value)) << value;
    }
}

TEST(ContactNames, OnlyExactlyEnglish)
{
    for (const auto language : {"EN"sv, "en-US"sv, "en_GB"sv, "de"sv, ""sv, "en "sv}) {
        SCOPED_TRACE(language);
        EXPECT_EQ(text(ContactSectionNames(), 10, language), "");
        EXPECT_EQ(text(ContactItemTypes(), 115, language), "");
        EXPECT_EQ(text(ContactItemAttributes(), 3, language), "");
    }
}
} // namespace protobuf_contact_names_tests
} // namespace
