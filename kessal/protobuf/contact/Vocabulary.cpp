#include "kessal/protobuf/contact/Vocabulary.hpp"

#include <array>

#include "kessal/protobuf/ContactItemAttribute.pb.h"
#include "kessal/protobuf/ContactItemType.pb.h"
#include "kessal/protobuf/ContactSectionName.pb.h"

namespace kessal::protobuf::contact
{
namespace
{
constexpr auto first_version_ = std::uint32_t{1};
constexpr auto last_version_ = std::uint32_t{6};
// The version that brought the procedure section and the local attribute.
constexpr auto procedure_version_ = std::uint32_t{3};

// The version at which each section appears; it stays allowed in every later version.
struct Section
{
    ContactSectionName section_;
    std::uint32_t since_;
};

constexpr auto sections_ = std::array<Section, 10>{{
    {CONTACTSECTION_SCOPE, 1},
    {CONTACTSECTION_IDENTIFIER, 1},
    {CONTACTSECTION_ADDRESS, 1},
    {CONTACTSECTION_COMMUNICATION, 1},
    {CONTACTSECTION_PROFILE, 1},
    {CONTACTSECTION_RELATIONSHIP, 1},
    {CONTACTSECTION_DESCRIPTOR, 1},
    {CONTACTSECTION_EVENT, 1},
    {CONTACTSECTION_CONTRACT, 1},
    {CONTACTSECTION_PROCEDURE, procedure_version_},
}};

// A run of item types (both ends included) that a section gains at a version and keeps in every later one.
struct Run
{
    ContactSectionName section_;
    std::uint32_t version_;
    ContactItemType first_;
    ContactItemType last_;
};

// From version 6 the address, contract and procedure sections hold every further chain, test network and
// token; contract and procedure also hold the fiat currencies by ISO code (up to ZWD), address none.
// clang-format off
constexpr Run runs_[] = {
    {CONTACTSECTION_SCOPE, 1, CITEMTYPE_INDIVIDUAL, CITEMTYPE_SERVER},
    {CONTACTSECTION_SCOPE, 4, CITEMTYPE_BOT, CITEMTYPE_BOT},
    {CONTACTSECTION_SCOPE, 5, CITEMTYPE_UNKNOWN, CITEMTYPE_UNKNOWN},

    {CONTACTSECTION_IDENTIFIER, 1, CITEMTYPE_PREFIX, CITEMTYPE_SSL},
    {CONTACTSECTION_IDENTIFIER, 1, CITEMTYPE_SKYPE, CITEMTYPE_SKYPE},
    {CONTACTSECTION_IDENTIFIER, 1, CITEMTYPE_QQ, CITEMTYPE_QQ},
    {CONTACTSECTION_IDENTIFIER, 1, CITEMTYPE_VK, CITEMTYPE_VK},
    {CONTACTSECTION_IDENTIFIER, 1, CITEMTYPE_ONENAME, CITEMTYPE_WARCRAFT},
    {CONTACTSECTION_IDENTIFIER, 1, CITEMTYPE_EMPLOYEE, CITEMTYPE_EMPLOYEE},
    {CONTACTSECTION_IDENTIFIER, 6, CITEMTYPE_CORVANA, CITEMTYPE_CORVANA},

    {CONTACTSECTION_ADDRESS, 1, CITEMTYPE_PHYSICAL, CITEMTYPE_KESSAL},
    {CONTACTSECTION_ADDRESS, 1, CITEMTYPE_BTC, CITEMTYPE_BTS},
    {CONTACTSECTION_ADDRESS, 2, CITEMTYPE_TNBTC, CITEMTYPE_TNSTEEM},
    {CONTACTSECTION_ADDRESS, 4, CITEMTYPE_BCH, CITEMTYPE_TNBCH},
    {CONTACTSECTION_ADDRESS, 4, CITEMTYPE_XEC, CITEMTYPE_XEC},
    {CONTACTSECTION_ADDRESS, 4, CITEMTYPE_BSV, CITEMTYPE_BSV},
    {CONTACTSECTION_ADDRESS, 4, CITEMTYPE_TNBSV, CITEMTYPE_TNXEC},
    {CONTACTSECTION_ADDRESS, 6, CITEMTYPE_ETHEREUM_OLYMPIC, CITEMTYPE_ETHEREUM_OLYMPIC},
    {CONTACTSECTION_ADDRESS, 6, CITEMTYPE_ETHEREUM_EXPANSE, CITEMTYPE_KSM},
    {CONTACTSECTION_ADDRESS, 6, CITEMTYPE_MIOTA, CITEMTYPE_RUNE},
    {CONTACTSECTION_ADDRESS, 6, CITEMTYPE_ERC20_ETH_LEO, CITEMTYPE_BTG},
    {CONTACTSECTION_ADDRESS, 6, CITEMTYPE_CSPR, CITEMTYPE_TN4BCH},
    {CONTACTSECTION_ADDRESS, 6, CITEMTYPE_ETHEREUM_GOERLI, CITEMTYPE_ZEROG_GALILEO},

    {CONTACTSECTION_COMMUNICATION, 1, CITEMTYPE_KESSAL, CITEMTYPE_VK},
    {CONTACTSECTION_COMMUNICATION, 1, CITEMTYPE_TWITTER, CITEMTYPE_TWITTER},
    {CONTACTSECTION_COMMUNICATION, 1, CITEMTYPE_SNAPCHAT, CITEMTYPE_WARCRAFT},

    {CONTACTSECTION_PROFILE, 1, CITEMTYPE_FACEBOOK, CITEMTYPE_SNAPCHAT},

    {CONTACTSECTION_RELATIONSHIP, 1, CITEMTYPE_ORGANIZATION, CITEMTYPE_ORGANIZATION},
    {CONTACTSECTION_RELATIONSHIP, 1, CITEMTYPE_GOVERNMENT, CITEMTYPE_GOVERNMENT},
    {CONTACTSECTION_RELATIONSHIP, 1, CITEMTYPE_ALIAS, CITEMTYPE_CITIZEN},
    {CONTACTSECTION_RELATIONSHIP, 2, CITEMTYPE_MET, CITEMTYPE_SUBORDINATE},
    {CONTACTSECTION_RELATIONSHIP, 3, CITEMTYPE_CONTACT, CITEMTYPE_CONTACT},
    {CONTACTSECTION_RELATIONSHIP, 4, CITEMTYPE_OWNER, CITEMTYPE_PROPERTY},

    {CONTACTSECTION_DESCRIPTOR, 1, CITEMTYPE_PHOTO, CITEMTYPE_RELIGIOUS},
    {CONTACTSECTION_DESCRIPTOR, 2, CITEMTYPE_PHILOSOPHY, CITEMTYPE_PHILOSOPHY},

    {CONTACTSECTION_EVENT, 1, CITEMTYPE_BIRTH, CITEMTYPE_ACCOMPLISHMENT},
    {CONTACTSECTION_EVENT, 3, CITEMTYPE_REFRESHED, CITEMTYPE_REFRESHED},

    {CONTACTSECTION_CONTRACT, 1, CITEMTYPE_BTC, CITEMTYPE_SEK},
    {CONTACTSECTION_CONTRACT, 2, CITEMTYPE_TNBTC, CITEMTYPE_TNSTEEM},
    {CONTACTSECTION_CONTRACT, 4, CITEMTYPE_BCH, CITEMTYPE_TNBCH},
    {CONTACTSECTION_CONTRACT, 4, CITEMTYPE_XEC, CITEMTYPE_XEC},
    {CONTACTSECTION_CONTRACT, 4, CITEMTYPE_BSV, CITEMTYPE_BSV},
    {CONTACTSECTION_CONTRACT, 4, CITEMTYPE_TNBSV, CITEMTYPE_TNXEC},
    {CONTACTSECTION_CONTRACT, 6, CITEMTYPE_ETHEREUM_OLYMPIC, CITEMTYPE_ETHEREUM_OLYMPIC},
    {CONTACTSECTION_CONTRACT, 6, CITEMTYPE_ETHEREUM_EXPANSE, CITEMTYPE_KSM},
    {CONTACTSECTION_CONTRACT, 6, CITEMTYPE_MIOTA, CITEMTYPE_RUNE},
    {CONTACTSECTION_CONTRACT, 6, CITEMTYPE_ERC20_ETH_LEO, CITEMTYPE_ZWD},
    {CONTACTSECTION_CONTRACT, 6, CITEMTYPE_CSPR, CITEMTYPE_TN4BCH},
    {CONTACTSECTION_CONTRACT, 6, CITEMTYPE_ETHEREUM_GOERLI, CITEMTYPE_ZEROG_GALILEO},

    {CONTACTSECTION_PROCEDURE, 3, CITEMTYPE_BTC, CITEMTYPE_SEK},
    {CONTACTSECTION_PROCEDURE, 4, CITEMTYPE_BCH, CITEMTYPE_BCH},
    {CONTACTSECTION_PROCEDURE, 4, CITEMTYPE_XEC, CITEMTYPE_XEC},
    {CONTACTSECTION_PROCEDURE, 4, CITEMTYPE_BSV, CITEMTYPE_BSV},
    {CONTACTSECTION_PROCEDURE, 5, CITEMTYPE_TNBTC, CITEMTYPE_TNSTEEM},
    {CONTACTSECTION_PROCEDURE, 5, CITEMTYPE_TNBCH, CITEMTYPE_TNBCH},
    {CONTACTSECTION_PROCEDURE, 5, CITEMTYPE_TNBSV, CITEMTYPE_TNXEC},
    {CONTACTSECTION_PROCEDURE, 6, CITEMTYPE_ETHEREUM_OLYMPIC, CITEMTYPE_ETHEREUM_OLYMPIC},
    {CONTACTSECTION_PROCEDURE, 6, CITEMTYPE_ETHEREUM_EXPANSE, CITEMTYPE_KSM},
    {CONTACTSECTION_PROCEDURE, 6, CITEMTYPE_MIOTA, CITEMTYPE_RUNE},
    {CONTACTSECTION_PROCEDURE, 6, CITEMTYPE_ERC20_ETH_LEO, CITEMTYPE_ZWD},
    {CONTACTSECTION_PROCEDURE, 6, CITEMTYPE_CSPR, CITEMTYPE_TN4BCH},
    {CONTACTSECTION_PROCEDURE, 6, CITEMTYPE_ETHEREUM_GOERLI, CITEMTYPE_ZEROG_GALILEO},
};
// clang-format on
} // namespace

auto AllowedSectionNames() noexcept -> const AllowedSectionNameMap&
{
    static const auto map = [] {
        auto out = AllowedSectionNameMap{};

        for (auto version = first_version_; version <= last_version_; ++version) {
            auto& set = out[version];

            for (const auto& [section, since] : sections_) {
                if (since <= version) { set.emplace(section); }
            }
        }

        return out;
    }();

    return map;
}

auto AllowedItemTypes() noexcept -> const AllowedItemTypeMap&
{
    static const auto map = [] {
        auto out = AllowedItemTypeMap{};

        for (const auto& [section, since] : sections_) {
            for (auto version = since; version <= last_version_; ++version) {
                auto& set = out[SectionKey{version, section}];

                // A section keeps at each version every run it gained at that version or before.
                for (const auto& run : runs_) {
                    if ((run.section_ != section) || (run.version_ > version)) { continue; }

                    for (auto type = static_cast<int>(run.first_); type <= static_cast<int>(run.last_);
                         ++type) {
                        set.emplace(static_cast<ContactItemType>(type));
                    }
                }
            }
        }

        return out;
    }();

    return map;
}

auto AllowedItemAttributes() noexcept -> const AllowedItemAttributeMap&
{
    static const auto map = [] {
        auto out = AllowedItemAttributeMap{};

        for (auto version = first_version_; version <= last_version_; ++version) {
            auto& set = out[version];
            set.emplace(CITEMATTR_ACTIVE);
            set.emplace(CITEMATTR_PRIMARY);

            if (procedure_version_ <= version) { set.emplace(CITEMATTR_LOCAL); }
        }

        return out;
    }();

    return map;
}
} // namespace kessal::protobuf::contact
