#include <gtest/gtest.h>

#include <cstdint>
#include <thread>
#include <vector>

#include "kessal/protobuf/ContactItemAttribute.pb.h"
#include "kessal/protobuf/ContactItemType.pb.h"
#include "kessal/protobuf/ContactSectionName.pb.h"
#include "kessal/protobuf/contact/Vocabulary.hpp"

namespace
{
namespace protobuf_contact_vocabulary_tests
{
namespace pb = kessal::protobuf;
using kessal::protobuf::contact::AllowedItemAttributes;
using kessal::protobuf::contact::AllowedItemTypes;
using kessal::protobuf::contact::AllowedSectionNames;
using kessal::protobuf::contact::SectionKey;

constexpr auto last_item_type = 2191;

auto section(int number) -> pb::ContactSectionName
{
    return static_cast<pb::ContactSectionName>(number);
}
auto item(int number) -> pb::ContactItemType
{
    return static_cast<pb::ContactItemType>(number);
}

// What the record validators ask: is the type allowed in the section at exactly this version?
auto allowed(std::uint32_t version, pb::ContactSectionName where, pb::ContactItemType type) -> bool
{
    const auto& map = AllowedItemTypes();
    const auto i = map.find(SectionKey{version, where});

    return (map.end() != i) && i->second.contains(type);
}

// The first version from `start` up to 6 that allows the type in the section, else 0.
auto first_version(pb::ContactSectionName where, pb::ContactItemType type, std::uint32_t start)
    -> std::uint32_t
{
    for (auto version = start; version <= 6u; ++version) {
        if (allowed(version, where, type)) { return version; }
    }

    return 0;
}

TEST(ContactVocabulary, SectionsAndAttributesPerVersion)
{
    const auto& sections = AllowedSectionNames();
    const auto& attributes = AllowedItemAttributes();
    EXPECT_EQ(sections.size(), 6u);
    EXPECT_EQ(attributes.size(), 6u);
    EXPECT_FALSE(sections.contains(0u));
    EXPECT_FALSE(sections.contains(7u));
    EXPECT_FALSE(attributes.contains(0u));
    EXPECT_FALSE(attributes.contains(7u));

    for (auto version = 1u; version <= 6u; ++version) {
        SCOPED_TRACE(version);
        const auto& names = sections.at(version);
        const auto& attrs = attributes.at(version);
        const auto later = (3u <= version);

        EXPECT_EQ(names.size(), later ? 10u : 9u);
        EXPECT_FALSE(names.contains(pb::CONTACTSECTION_ERROR));
        EXPECT_TRUE(names.contains(pb::CONTACTSECTION_SCOPE));
        EXPECT_TRUE(names.contains(pb::CONTACTSECTION_CONTRACT));
        EXPECT_EQ(names.contains(pb::CONTACTSECTION_PROCEDURE), later);
        EXPECT_FALSE(attrs.contains(pb::CITEMATTR_ERROR));
        EXPECT_TRUE(attrs.contains(pb::CITEMATTR_ACTIVE));
        EXPECT_TRUE(attrs.contains(pb::CITEMATTR_PRIMARY));
        EXPECT_EQ(attrs.contains(pb::CITEMATTR_LOCAL), later);
        EXPECT_EQ(attrs.size(), later ? 3u : 2u);
    }
}

TEST(ContactVocabulary, ItemTypeKeys)
{
    const auto& map = AllowedItemTypes();
    EXPECT_EQ(map.size(), 58u);

    for (auto version = 0u; version <= 8u; ++version) {
        for (auto number = 0; number <= 11; ++number) {
            SCOPED_TRACE(testing::Message() << "version " << version << " section " << number);
            const auto exists = (1u <= version) && (version <= 6u) && (1 <= number) && (number <= 9);
            const auto procedure = (10 == number) && (3u <= version) && (version <= 6u);
            EXPECT_EQ(map.contains(SectionKey{version, section(number)}), exists || procedure);
        }
    }
}

TEST(ContactVocabulary, SetSizesAtVersion6)
{
    constexpr struct
    {
        pb::ContactSectionName section;
        std::size_t size;
    } cases[] = {
        {pb::CONTACTSECTION_SCOPE, 7},       {pb::CONTACTSECTION_IDENTIFIER, 56},
        {pb::CONTACTSECTION_ADDRESS, 1907},  {pb::CONTACTSECTION_COMMUNICATION, 38},
        {pb::CONTACTSECTION_PROFILE, 22},    {pb::CONTACTSECTION_RELATIONSHIP, 21},
        {pb::CONTACTSECTION_DESCRIPTOR, 19}, {pb::CONTACTSECTION_EVENT, 6},
        {pb::CONTACTSECTION_CONTRACT, 2063}, {pb::CONTACTSECTION_PROCEDURE, 2063},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(pb::ContactSectionName_Name(c.section));
        EXPECT_EQ(AllowedItemTypes().at(SectionKey{6u, c.section}).size(), c.size);
    }
}

TEST(ContactVocabulary, SetsOnlyGrowAndProcedureFollowsContract)
{
    const auto& map = AllowedItemTypes();

    for (const auto& [key, set] : map) {
        const auto& [version, where] = key;
        SCOPED_TRACE(testing::Message()
                     << "version " << version << " " << pb::ContactSectionName_Name(where));

        if (const auto next = map.find(SectionKey{version + 1u, where}); map.end() != next) {
            for (const auto type : set) {
                EXPECT_TRUE(next->second.contains(type)) << type;
            }
        }

        if ((pb::CONTACTSECTION_PROCEDURE == where) && (5u <= version)) {
            EXPECT_EQ(set, map.at(SectionKey{version, pb::CONTACTSECTION_CONTRACT}));
        }

        EXPECT_FALSE(set.contains(pb::CITEMTYPE_ERROR));
        EXPECT_FALSE(set.contains(pb::CITEMTYPE_RESERVED2));
        EXPECT_FALSE(set.contains(pb::CITEMTYPE_CUSTOM));
    }
}

TEST(ContactVocabulary, EveryItemTypeButReservedAndCustomIsAllowedSomewhere)
{
    for (auto number = 1; number <= last_item_type; ++number) {
        auto found = false;

        for (auto where = 1; where <= 10; ++where) {
            found = found || allowed(6u, section(where), item(number));
        }

        EXPECT_EQ(found, (182 != number) && (423 != number)) << number;
    }
}

TEST(ContactVocabulary, Membership)
{
    constexpr struct
    {
        std::uint32_t version;
        pb::ContactSectionName section;
        pb::ContactItemType type;
        bool allowed;
    } cases[] = {
        {6, pb::CONTACTSECTION_IDENTIFIER, pb::CITEMTYPE_CORVANA, true},
        {5, pb::CONTACTSECTION_IDENTIFIER, pb::CITEMTYPE_CORVANA, false},
        {6, pb::CONTACTSECTION_ADDRESS, pb::CITEMTYPE_CORVANA, false},
        {6, pb::CONTACTSECTION_CONTRACT, pb::CITEMTYPE_CORVANA, false},
        {6, pb::CONTACTSECTION_CONTRACT, pb::CITEMTYPE_AFN, true},
        {6, pb::CONTACTSECTION_PROCEDURE, pb::CITEMTYPE_AFN, true},
        {5, pb::CONTACTSECTION_CONTRACT, pb::CITEMTYPE_AFN, false},
        {6, pb::CONTACTSECTION_ADDRESS, pb::CITEMTYPE_AFN, false},
        {1, pb::CONTACTSECTION_CONTRACT, pb::CITEMTYPE_USD, true},
        {3, pb::CONTACTSECTION_PROCEDURE, pb::CITEMTYPE_USD, true},
        {6, pb::CONTACTSECTION_ADDRESS, pb::CITEMTYPE_USD, false},
        {6, pb::CONTACTSECTION_ADDRESS, pb::CITEMTYPE_ZEROG_GALILEO, true},
        {6, pb::CONTACTSECTION_CONTRACT, pb::CITEMTYPE_ZEROG_GALILEO, true},
        {6, pb::CONTACTSECTION_PROCEDURE, pb::CITEMTYPE_ZEROG_GALILEO, true},
        {5, pb::CONTACTSECTION_ADDRESS, pb::CITEMTYPE_ZEROG_GALILEO, false},
        {2, pb::CONTACTSECTION_ADDRESS, pb::CITEMTYPE_RESERVED1, true},
        {1, pb::CONTACTSECTION_PROCEDURE, pb::CITEMTYPE_BTC, false},
        {2, pb::CONTACTSECTION_PROCEDURE, pb::CITEMTYPE_BTC, false},
        {0, pb::CONTACTSECTION_CONTRACT, pb::CITEMTYPE_BTC, false},
        {7, pb::CONTACTSECTION_CONTRACT, pb::CITEMTYPE_BTC, false},
        {6, pb::CONTACTSECTION_ADDRESS, pb::CITEMTYPE_XEC, true},
        {6, pb::CONTACTSECTION_ADDRESS, pb::CITEMTYPE_BSV, true},
        {6, pb::CONTACTSECTION_COMMUNICATION, pb::CITEMTYPE_KESSAL, true},
        {6, pb::CONTACTSECTION_ADDRESS, pb::CITEMTYPE_KESSAL, true},
        {6, pb::CONTACTSECTION_PROFILE, pb::CITEMTYPE_TWITTER, true},
        {6, pb::CONTACTSECTION_RELATIONSHIP, pb::CITEMTYPE_EMPLOYEE, true},
        {6, pb::CONTACTSECTION_IDENTIFIER, pb::CITEMTYPE_EMPLOYEE, true},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "version " << c.version << " " << pb::ContactSectionName_Name(c.section) << " "
                     << pb::ContactItemType_Name(c.type));
        EXPECT_EQ(allowed(c.version, c.section, c.type), c.allowed);
    }
}

TEST(ContactVocabulary, FirstVersionThatAllows)
{
    constexpr struct
    {
        pb::ContactSectionName section;
        pb::ContactItemType type;
        std::uint32_t start;
        std::uint32_t version;
    } cases[] = {
        {pb::CONTACTSECTION_ADDRESS, pb::CITEMTYPE_BCH, 1, 4},
        {pb::CONTACTSECTION_CONTRACT, pb::CITEMTYPE_TNBTC, 1, 2},
        {pb::CONTACTSECTION_PROCEDURE, pb::CITEMTYPE_TNBTC, 1, 5},
        {pb::CONTACTSECTION_SCOPE, pb::CITEMTYPE_UNKNOWN, 1, 5},
        {pb::CONTACTSECTION_SCOPE, pb::CITEMTYPE_UNKNOWN, 6, 6},
        {pb::CONTACTSECTION_SCOPE, pb::CITEMTYPE_BOT, 1, 4},
        {pb::CONTACTSECTION_PROFILE, pb::CITEMTYPE_INDIVIDUAL, 1, 0},
        {pb::CONTACTSECTION_CONTRACT, pb::CITEMTYPE_BTC, 7, 0},
        {pb::CONTACTSECTION_PROCEDURE, pb::CITEMTYPE_TNBCH, 1, 5},
        {pb::CONTACTSECTION_CONTRACT, pb::CITEMTYPE_TNBCH, 1, 4},
        {pb::CONTACTSECTION_RELATIONSHIP, pb::CITEMTYPE_CONTACT, 1, 3},
        {pb::CONTACTSECTION_EVENT, pb::CITEMTYPE_REFRESHED, 1, 3},
        {pb::CONTACTSECTION_DESCRIPTOR, pb::CITEMTYPE_PHILOSOPHY, 1, 2},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << pb::ContactSectionName_Name(c.section) << " "
                                        << pb::ContactItemType_Name(c.type) << " from " << c.start);
        EXPECT_EQ(first_version(c.section, c.type, c.start), c.version);
    }
}

TEST(ContactVocabulary, FirstCallsFromManyThreadsSeeOneTable)
{
    constexpr auto count = 8;
    auto seen = std::vector<const void*>(3 * count);
    auto threads = std::vector<std::thread>{};

    for (auto i = 0; i < count; ++i) {
        threads.emplace_back([&seen, i] {
            seen[3 * i] = &AllowedItemTypes();
            seen[3 * i + 1] = &AllowedSectionNames();
            seen[3 * i + 2] = &AllowedItemAttributes();
        });
    }

    for (auto& thread : threads) {
        thread.join();
    }

    for (auto i = 0; i < count; ++i) {
        EXPECT_EQ(seen[3 * i], &AllowedItemTypes());
        EXPECT_EQ(seen[3 * i + 1], &AllowedSectionNames());
        EXPECT_EQ(seen[3 * i + 2], &AllowedItemAttributes());
    }
}
} // namespace protobuf_contact_vocabulary_tests
} // namespace
