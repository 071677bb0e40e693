#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "kessal/protobuf/ContactItemAttribute.pb.h"
#include "kessal/protobuf/ContactItemType.pb.h"
#include "kessal/protobuf/ContactSectionName.pb.h"
#include "kessal/protobuf/syntax/ContactVocabulary.hpp"

namespace
{
namespace protobuf_syntax_contact_vocabulary_tests
{
namespace pb = kessal::protobuf;
namespace ps = kessal::protobuf::syntax;

TEST(ContactVocabulary, SectionNames)
{
    struct Case
    {
        std::uint32_t version;
        int section;
        bool allowed;
    };
    constexpr Case cases[] = {
        {1, pb::CONTACTSECTION_SCOPE, true},
        {1, pb::CONTACTSECTION_CONTRACT, true},
        {2, pb::CONTACTSECTION_PROCEDURE, false}, // the procedure section came with version 3
        {3, pb::CONTACTSECTION_PROCEDURE, true},
        {6, pb::CONTACTSECTION_PROCEDURE, true},
        {6, pb::CONTACTSECTION_ERROR, false},
        {6, 11, false}, // not a section
        {0, pb::CONTACTSECTION_SCOPE, false},
        {7, pb::CONTACTSECTION_SCOPE, false}, // never the nearest lower version
        {UINT32_MAX, pb::CONTACTSECTION_SCOPE, false},
    };

    for (const auto& c : cases) {
        EXPECT_EQ(c.allowed,
                  ps::ValidContactSectionName(c.version, static_cast<pb::ContactSectionName>(c.section)))
            << "version " << c.version << ", section " << c.section;
    }
}

TEST(ContactVocabulary, ItemTypes)
{
    struct Case
    {
        std::uint32_t version;
        pb::ContactSectionName section;
        int type;
        bool allowed;
    };
    constexpr Case cases[] = {
        {1, pb::CONTACTSECTION_SCOPE, pb::CITEMTYPE_INDIVIDUAL, true},
        {3, pb::CONTACTSECTION_SCOPE, pb::CITEMTYPE_BOT, false},
        {4, pb::CONTACTSECTION_SCOPE, pb::CITEMTYPE_BOT, true},
        {1, pb::CONTACTSECTION_SCOPE, pb::CITEMTYPE_BTC, false}, // a chain is no scope
        {1, pb::CONTACTSECTION_ADDRESS, pb::CITEMTYPE_BTC, true},
        {1, pb::CONTACTSECTION_ADDRESS, pb::CITEMTYPE_TNBTC, false},
        {2, pb::CONTACTSECTION_ADDRESS, pb::CITEMTYPE_TNBTC, true},
        {6, pb::CONTACTSECTION_ADDRESS, pb::CITEMTYPE_USD, false}, // addresses hold no fiat
        {1, pb::CONTACTSECTION_CONTRACT, pb::CITEMTYPE_USD, true},
        {5, pb::CONTACTSECTION_CONTRACT, pb::CITEMTYPE_ETHEREUM_OLYMPIC, false},
        {6, pb::CONTACTSECTION_CONTRACT, pb::CITEMTYPE_ETHEREUM_OLYMPIC, true},
        {6, pb::CONTACTSECTION_CONTRACT, pb::CITEMTYPE_ZEROG_GALILEO, true},
        {6, pb::CONTACTSECTION_CONTRACT, pb::CITEMTYPE_ERROR, false},
        {6, pb::CONTACTSECTION_CONTRACT, 2192, false},               // past the last item type
        {2, pb::CONTACTSECTION_PROCEDURE, pb::CITEMTYPE_BTC, false}, // (2, procedure) is no key at all
        {3, pb::CONTACTSECTION_PROCEDURE, pb::CITEMTYPE_BTC, true},
        {6, pb::CONTACTSECTION_ERROR, pb::CITEMTYPE_BTC, false},
        {6, static_cast<pb::ContactSectionName>(11), pb::CITEMTYPE_BTC, false},
        {0, pb::CONTACTSECTION_ADDRESS, pb::CITEMTYPE_BTC, false},
        {7, pb::CONTACTSECTION_ADDRESS, pb::CITEMTYPE_BTC, false},
    };

    for (const auto& c : cases) {
        EXPECT_EQ(c.allowed,
                  ps::ValidContactItemType({c.version, c.section}, static_cast<pb::ContactItemType>(c.type)))
            << "version " << c.version << ", section " << c.section << ", type " << c.type;
    }
}

TEST(ContactVocabulary, ItemAttributes)
{
    struct Case
    {
        std::uint32_t version;
        int attribute;
        bool allowed;
    };
    constexpr Case cases[] = {
        {1, pb::CITEMATTR_ACTIVE, true},  {1, pb::CITEMATTR_PRIMARY, true},
        {2, pb::CITEMATTR_LOCAL, false}, // local came with version 3
        {3, pb::CITEMATTR_LOCAL, true},   {6, pb::CITEMATTR_LOCAL, true},
        {6, pb::CITEMATTR_ERROR, false},  {6, 4, false},
        {0, pb::CITEMATTR_ACTIVE, false}, {7, pb::CITEMATTR_ACTIVE, false},
    };

    for (const auto& c : cases) {
        EXPECT_EQ(c.allowed, ps::ValidContactItemAttribute(
                                 c.version, static_cast<pb::ContactItemAttribute>(c.attribute)))
            << "version " << c.version << ", attribute " << c.attribute;
    }
}

TEST(ContactVocabulary, Translations)
{
    using Translate = std::string_view (*)(std::uint32_t, std::string_view) noexcept;
    struct Case
    {
        Translate translate;
        std::uint32_t number;
        std::string_view language;
        std::string_view text;
    };
    const Case cases[] = {
        {&ps::TranslateSectionName, pb::CONTACTSECTION_SCOPE, "en", "Scope"},
        {&ps::TranslateSectionName, pb::CONTACTSECTION_PROCEDURE, "en", "Procedures"},
        {&ps::TranslateSectionName, pb::CONTACTSECTION_ERROR, "en", ""},
        {&ps::TranslateSectionName, 11, "en", ""},
        {&ps::TranslateItemType, pb::CITEMTYPE_BTC, "en", "Bitcoin"},
        {&ps::TranslateItemType, pb::CITEMTYPE_ZEROG_GALILEO, "en", "0G (Galileo testnet)"},
        {&ps::TranslateItemType, pb::CITEMTYPE_RESERVED2, "en", ""},
        {&ps::TranslateItemType, pb::CITEMTYPE_CUSTOM, "en", ""},
        {&ps::TranslateItemType, 2192, "en", ""},
        {&ps::TranslateItemAttributes, pb::CITEMATTR_LOCAL, "en", "Local"},
        {&ps::TranslateItemAttributes, pb::CITEMATTR_ERROR, "en", ""},
        // languages match byte for byte, with no fallback to English
        {&ps::TranslateSectionName, pb::CONTACTSECTION_SCOPE, "EN", ""},
        {&ps::TranslateSectionName, pb::CONTACTSECTION_SCOPE, "", ""},
        {&ps::TranslateSectionName, pb::CONTACTSECTION_SCOPE, "en ", ""},
        {&ps::TranslateSectionName, pb::CONTACTSECTION_SCOPE, std::string_view{"en\0", 3}, ""},
        {&ps::TranslateItemType, pb::CITEMTYPE_BTC, "fr", ""},
        {&ps::TranslateItemAttributes, pb::CITEMATTR_LOCAL, "EN", ""},
        {&ps::TranslateItemAttributes, pb::CITEMATTR_LOCAL, "e", ""},
    };

    for (const auto& c : cases) {
        EXPECT_EQ(c.text, c.translate(c.number, c.language)) << c.number << " in '" << c.language << "'";
    }
}

TEST(ContactVocabulary, TranslationOutlivesTheLanguageText)
{
    const auto text = [] {
        auto language = std::string{"en"}; // a temporary the caller throws away

        return ps::TranslateItemType(pb::CITEMTYPE_EMAIL, language);
    }();

    EXPECT_EQ("Email", text);
}

TEST(ContactVocabulary, RequiredVersion)
{
    struct Case
    {
        pb::ContactSectionName section;
        int type;
        std::uint32_t start;
        std::uint32_t expected;
    };
    constexpr Case cases[] = {
        {pb::CONTACTSECTION_ADDRESS, pb::CITEMTYPE_BTC, 1, 1},
        {pb::CONTACTSECTION_ADDRESS, pb::CITEMTYPE_BTC, 4, 4}, // never below the start
        {pb::CONTACTSECTION_ADDRESS, pb::CITEMTYPE_BTC, 0, 1}, // version 0 is no key and is passed over
        {pb::CONTACTSECTION_ADDRESS, pb::CITEMTYPE_TNBTC, 1, 2},
        {pb::CONTACTSECTION_ADDRESS, pb::CITEMTYPE_BCH, 2, 4},
        {pb::CONTACTSECTION_SCOPE, pb::CITEMTYPE_UNKNOWN, 1, 5},
        {pb::CONTACTSECTION_CONTRACT, pb::CITEMTYPE_ETHEREUM_OLYMPIC, 1, 6},
        {pb::CONTACTSECTION_PROCEDURE, pb::CITEMTYPE_BTC, 1, 3}, // versions 1 and 2 have no procedure key
        {pb::CONTACTSECTION_PROCEDURE, pb::CITEMTYPE_TNBTC, 3, 5},
        {pb::CONTACTSECTION_ADDRESS, pb::CITEMTYPE_USD, 1, 0}, // no version allows it
        {pb::CONTACTSECTION_ADDRESS, pb::CITEMTYPE_BTC, 6, 6},
        {pb::CONTACTSECTION_ADDRESS, pb::CITEMTYPE_BTC, 7, 0}, // past the newest version
        {pb::CONTACTSECTION_ADDRESS, pb::CITEMTYPE_BTC, UINT32_MAX, 0},
        {pb::CONTACTSECTION_ERROR, pb::CITEMTYPE_BTC, 1, 0},
        {pb::CONTACTSECTION_ADDRESS, pb::CITEMTYPE_ERROR, 1, 0},
    };

    for (const auto& c : cases) {
        EXPECT_EQ(c.expected,
                  ps::RequiredVersion(c.section, static_cast<pb::ContactItemType>(c.type), c.start))
            << "section " << c.section << ", type " << c.type << ", start " << c.start;
    }
}

TEST(ContactVocabulary, NymAndAuthorityVersions)
{
    // Nym, authority and credential version k each admit up to version k of the next record, so from a
    // start of 1 to 6 both searches give the larger of the start and the contact-data version, or 0 above 6.
    for (auto start = 1u; start <= 8u; ++start) {
        for (auto contact_data = 0u; contact_data <= 8u; ++contact_data) {
            const auto larger = std::max(start, contact_data);
            const auto expected = (larger > 6u) ? 0u : larger;

            EXPECT_EQ(expected, ps::NymRequiredVersion(contact_data, start))
                << "contact data " << contact_data << ", start " << start;
            EXPECT_EQ(expected, ps::RequiredAuthorityVersion(contact_data, start))
                << "contact data " << contact_data << ", start " << start;
        }
    }

    // A version the tables do not know ends the nym search but is passed over by the authority search.
    EXPECT_EQ(0u, ps::NymRequiredVersion(2, 0));
    EXPECT_EQ(0u, ps::NymRequiredVersion(0, 0));
    EXPECT_EQ(2u, ps::RequiredAuthorityVersion(2, 0));
    EXPECT_EQ(1u, ps::RequiredAuthorityVersion(0, 0));
    EXPECT_EQ(0u, ps::RequiredAuthorityVersion(7, 0));

    EXPECT_EQ(6u, ps::NymRequiredVersion(6, 1));
    EXPECT_EQ(0u, ps::NymRequiredVersion(7, 1));
    EXPECT_EQ(0u, ps::RequiredAuthorityVersion(7, 1));
    EXPECT_EQ(0u, ps::NymRequiredVersion(1, UINT32_MAX));
    EXPECT_EQ(0u, ps::RequiredAuthorityVersion(1, UINT32_MAX));
}
} // namespace protobuf_syntax_contact_vocabulary_tests
} // namespace
