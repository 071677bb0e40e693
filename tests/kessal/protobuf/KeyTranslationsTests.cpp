#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>

#include "kessal/protobuf/Enums.pb.h"
#include "kessal/protobuf/KeyTranslations.hpp"

namespace
{
namespace protobuf_key_translations_tests
{
namespace kp = kessal::protobuf;
namespace crypto = kessal::crypto;
namespace identity = kessal::identity;

// The library's enumerations are only declared at this level, so their values are written as numbers.
template <typename Library>
constexpr auto value(std::uint32_t number) noexcept -> Library
{
    return static_cast<Library>(static_cast<std::underlying_type_t<Library>>(number));
}

template <typename Library>
constexpr auto number(Library in) noexcept -> std::uint32_t
{
    return static_cast<std::uint32_t>(static_cast<std::underlying_type_t<Library>>(in));
}

// For enumerations that share their numbers: 0 to `last` map to themselves both ways, anything beyond maps to
// 0 both ways. `to_library` is null where the library never reads the record value back.
template <typename Library, typename Record, typename ToRecord, typename ToLibrary>
void expect_same_numbers(std::uint32_t last, ToRecord to_record, ToLibrary to_library)
{
    for (auto n = std::uint32_t{0}; n <= last; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(to_record(value<Library>(n)), static_cast<Record>(n));
        if constexpr (!std::is_same_v<ToLibrary, std::nullptr_t>) {
            EXPECT_EQ(number(to_library(static_cast<Record>(n))), n);
        }
    }

    for (const auto n : {last + 1, std::uint32_t{255}}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(to_record(value<Library>(n)), static_cast<Record>(0));
        if constexpr (!std::is_same_v<ToLibrary, std::nullptr_t>) {
            EXPECT_EQ(number(to_library(static_cast<Record>(n))), 0u);
            EXPECT_EQ(number(to_library(static_cast<Record>(-1))), 0u);
        }
    }
}

TEST(KeyTranslations, EnumerationsThatShareTheirNumbers)
{
    const auto to = [](auto in) { return kp::translate(in); };

    expect_same_numbers<crypto::asymmetric::Algorithm, kp::AsymmetricKeyType>(
        4, [](auto in) { return crypto::asymmetric::translate(in); }, to);
    expect_same_numbers<crypto::asymmetric::Mode, kp::KeyMode>(
        3, [](auto in) { return crypto::asymmetric::translate(in); }, to);
    expect_same_numbers<crypto::asymmetric::Role, kp::KeyRole>(
        3, [](auto in) { return crypto::asymmetric::translate(in); }, to);
    expect_same_numbers<crypto::symmetric::Algorithm, kp::SymmetricMode>(
        1, [](auto in) { return crypto::symmetric::translate(in); }, to);
    expect_same_numbers<crypto::symmetric::Source, kp::SymmetricKeyType>(
        4, [](auto in) { return crypto::symmetric::translate(in); }, to);
    expect_same_numbers<identity::CredentialRole, kp::CredentialRole>(
        4, [](auto in) { return identity::translate(in); }, to);
    expect_same_numbers<identity::CredentialType, kp::CredentialType>(
        2, [](auto in) { return identity::translate(in); }, to);
    expect_same_numbers<identity::SourceType, kp::SourceType>(
        2, [](auto in) { return identity::translate(in); }, to);
    expect_same_numbers<identity::SourceProofType, kp::SourceProofType>(
        2, [](auto in) { return identity::translate(in); }, nullptr);
    // MurmurHash3_32 (16) is the first hash type without a record value
    expect_same_numbers<crypto::HashType, kp::HashType>(
        15, [](auto in) { return crypto::translate(in); }, to);
}

TEST(KeyTranslations, SignatureRolesAreWrittenOneHigher)
{
    for (auto n = std::uint32_t{0}; n <= 11; ++n) {
        EXPECT_EQ(crypto::translate(value<crypto::SignatureRole>(n)), static_cast<kp::SignatureRole>(n + 1))
            << n;
    }

    EXPECT_EQ(crypto::translate(value<crypto::SignatureRole>(11)), kp::SIGROLE_SERVERREPLY);
    EXPECT_EQ(crypto::translate(value<crypto::SignatureRole>(7)), kp::SIGROLE_PEERREPLY);

    // SIGROLE_NYM is declared for the record only: no library role reaches it
    for (auto n = std::uint32_t{12}; n <= 0xffff; ++n) {
        if (crypto::translate(value<crypto::SignatureRole>(n)) != kp::SIGROLE_ERROR) {
            ADD_FAILURE() << "library role " << n << " has a record value";
            break;
        }
    }
}

TEST(KeyTranslations, SeedStylesKeepTheirOwnInvalidValue)
{
    const struct
    {
        std::uint32_t style;
        kp::SeedType type;
    } written[] = {
        {0, kp::SEEDTYPE_RAW}, // BIP-32
        {1, kp::SEEDTYPE_BIP39}, {2, kp::SEEDTYPE_KEEPSTONE},
        {3, kp::SEEDTYPE_ERROR}, {255, kp::SEEDTYPE_ERROR}, // the invalid style
    };
    const struct
    {
        kp::SeedType type;
        std::uint32_t style;
    } read[] = {
        {kp::SEEDTYPE_RAW, 0},
        {kp::SEEDTYPE_BIP39, 1},
        {kp::SEEDTYPE_KEEPSTONE, 2},
        {kp::SEEDTYPE_ERROR, 255}, // not 0, which is BIP-32
        {static_cast<kp::SeedType>(4), 255},
    };

    for (const auto& c : written) {
        EXPECT_EQ(crypto::translate(value<crypto::SeedStyle>(c.style)), c.type) << c.style;
    }

    for (const auto& c : read) {
        EXPECT_EQ(number(kp::translate(c.type)), c.style) << c.type;
    }
}

TEST(KeyTranslations, SeedLanguagesAreWrittenOneHigher)
{
    for (auto n = std::uint32_t{0}; n <= 10; ++n) {
        SCOPED_TRACE(n);
        const auto lang = crypto::translate(value<crypto::Language>(n));
        EXPECT_EQ(lang, static_cast<kp::SeedLang>(n + 1));
        EXPECT_EQ(number(kp::translate(lang)), n);
    }

    EXPECT_EQ(crypto::translate(value<crypto::Language>(0)), kp::SEEDLANG_NONE);
    EXPECT_EQ(crypto::translate(value<crypto::Language>(1)), kp::SEEDLANG_EN);
    // a language without a record value is written as "none", never as the error value
    EXPECT_EQ(crypto::translate(value<crypto::Language>(11)), kp::SEEDLANG_NONE);
    EXPECT_EQ(crypto::translate(value<crypto::Language>(255)), kp::SEEDLANG_NONE);
    // and a record value without a language reads as "none"
    EXPECT_EQ(number(kp::translate(kp::SEEDLANG_ERROR)), 0u);
    EXPECT_EQ(number(kp::translate(static_cast<kp::SeedLang>(12))), 0u);
}
} // namespace protobuf_key_translations_tests
} // namespace
