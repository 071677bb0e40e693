#include <gtest/gtest.h>

#include <cstdint>

#include "kessal/identity/wot/claim/ContactTranslations.hpp"
#include "kessal/protobuf/ContactItemAttribute.pb.h"
#include "kessal/protobuf/ContactItemType.pb.h"
#include "kessal/protobuf/ContactSectionName.pb.h"

namespace
{
namespace identity_wot_claim_contact_translations_tests
{
namespace claim = kessal::identity::wot::claim;
namespace pb = kessal::protobuf;

TEST(ContactTranslation, SectionsKeepTheirNumberFrom0To10)
{
    for (auto value = 0; value <= 10; ++value) {
        EXPECT_EQ(static_cast<int>(pb::translate(static_cast<pb::ContactSectionName>(value))), value);
        EXPECT_EQ(static_cast<int>(claim::translate(static_cast<claim::SectionType>(value))), value);
    }

    for (const auto value : {11, -1, 255, 266}) {
        EXPECT_EQ(pb::translate(static_cast<pb::ContactSectionName>(value)), claim::SectionType::Error)
            << value;
    }

    for (const auto value : {11, 255}) {
        EXPECT_EQ(claim::translate(static_cast<claim::SectionType>(value)), pb::CONTACTSECTION_ERROR)
            << value;
    }
}

TEST(ContactTranslation, AttributesKeepTheirNumberFrom0To3)
{
    for (auto value = 0; value <= 3; ++value) {
        EXPECT_EQ(static_cast<int>(pb::translate(static_cast<pb::ContactItemAttribute>(value))), value);
        EXPECT_EQ(static_cast<int>(claim::translate(static_cast<claim::Attribute>(value))), value);
    }

    for (const auto value : {4, -1, 259}) {
        EXPECT_EQ(pb::translate(static_cast<pb::ContactItemAttribute>(value)), claim::Attribute::Error)
            << value;
    }

    for (const auto value : {4, 255}) {
        EXPECT_EQ(claim::translate(static_cast<claim::Attribute>(value)), pb::CITEMATTR_ERROR) << value;
    }
}

TEST(ContactTranslation, ClaimTypesKeepEveryNumber)
{
    for (const auto value : {0u, 115u, 2191u, 5000u}) {
        EXPECT_EQ(static_cast<std::uint32_t>(claim::translate(static_cast<claim::ClaimType>(value))), value);
        EXPECT_EQ(static_cast<std::uint32_t>(pb::translate(static_cast<pb::ContactItemType>(value))), value);
    }
}
} // namespace identity_wot_claim_contact_translations_tests
} // namespace
