#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>

#include "kessal/api/Crypto.factory.hpp"
#include "kessal/api/Crypto.internal.hpp"
#include "kessal/api/Paths.factory.hpp"
#include "kessal/api/Paths.internal.hpp"
#include "kessal/api/Settings.factory.hpp"
#include "kessal/api/Settings.hpp"
#include "kessal/api/Settings.internal.hpp"
#include "kessal/api/crypto/Encode.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/identifier/Identifier.factory.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/vqx/String.hpp"
#include "tests/support/TempDir.hpp"

namespace
{
namespace identifier_identifier_text_tests
{
namespace id = kessal::identifier;
using id::AccountSubtype;
using id::Algorithm;
using id::Type;

// Bytes 00 01 .. (n - 1).
auto counting(std::size_t n) -> std::string
{
    auto out = std::string(n, '\0');

    for (auto i = std::size_t{0}; i < n; ++i) {
        out[i] = static_cast<char>(i);
    }

    return out;
}

// The library's real crypto facade over a settings file in a scratch folder.
class IdentifierText : public ::testing::Test
{
protected:
    test::TempDir temp_;
    kessal::api::internal::Paths paths_;
    kessal::api::Settings settings_;
    std::unique_ptr<kessal::api::internal::Crypto> crypto_;

    auto make(Type type, Algorithm algorithm, std::string_view hash, AccountSubtype subtype = {})
        -> id::Generic
    {
        return id::Generic{kessal::factory::Identifier(type, algorithm, hash, subtype, {})};
    }
    auto text(Type type, Algorithm algorithm, std::string_view hash, AccountSubtype subtype = {})
        -> std::string
    {
        return make(type, algorithm, hash, subtype).asBase58(*crypto_);
    }

    IdentifierText()
        : paths_(kessal::factory::Paths(temp_.Path()))
        , settings_(kessal::factory::Settings(paths_, paths_.KessalConfigFilePath()))
        , crypto_(kessal::factory::CryptoAPI(settings_))
    {}
};

// Texts computed independently with Python's hashlib and a 20-line Base58Check encoder.
TEST_F(IdentifierText, PublishedVectors)
{
    const struct
    {
        Type type;
        Algorithm algorithm;
        std::size_t hash;
        AccountSubtype subtype;
        const char* text;
    } vectors[] = {
        {Type::notary,
         Algorithm::blake2b256,
         32,
         {},
         "vq2y449pXesE2iMaEBJLdwsa7RArbvNituywJasVEQsV9cQ5N1hpik6"},
        {Type::generic,
         Algorithm::blake2b256,
         32,
         {},
         "vq2xkttgCw4sit5dC9mEVA5ymECMjX544NXcRLcNKigWC6yWha8Pin5"},
        {Type::nym, Algorithm::blake2b256, 32, {}, "vq2xuUXFNHy3soDbiAXnZYymwKgcAiitUeFmrxjvn4mzfrgo2nsvFzG"},
        {Type::account, Algorithm::blake2b256, 32, AccountSubtype::blockchain_account,
         "vqfQgwT1V5h3qVtN58Y26GwaehsKFu3BAb7M8wys6UW8rKUf33G6w9PTn"},
        {Type::account,
         Algorithm::blake2b256,
         32,
         {},
         "vq2yMDQxrNfaLYdXGCqSnjfATc9MUKgPjTSGBq8c974U77pe2QNeKpq"},
        {Type::generic, Algorithm::sha256, 32, {}, "vqf223waSVF1ogiFNU5h4rNenpwGf5doYLGEPsskLD7CEZMDoyD19M"},
        {Type::generic, Algorithm::blake2b160, 20, {}, "vqGi6e1sobch8L72iZRMHVbPDf7wE4UAY5iAq7"},
    };

    for (const auto& v : vectors) {
        SCOPED_TRACE(v.text);
        EXPECT_EQ(v.text, text(v.type, v.algorithm, counting(v.hash), v.subtype));

        const auto back = id::IdentifierFromBase58(*crypto_, v.text);
        EXPECT_EQ(v.type, back.Type());
        EXPECT_EQ(v.algorithm, back.Algorithm());
        EXPECT_EQ(counting(v.hash), back.Bytes());

        const auto account = id::AccountIDFromBase58(*crypto_, v.text);
        EXPECT_EQ((Type::account == v.type) ? v.subtype : AccountSubtype::invalid_subtype, account.Subtype());
    }

    EXPECT_EQ("vq2xkvLHxaVNfFx6MXPn8uFrgoXAfWY8zdvrBd2UmBhhrLbaoYuKaCr",
              id::IdentifierFromPreimage("abc").asBase58(*crypto_));
    EXPECT_EQ(Type::generic, id::IdentifierFromBase58(*crypto_, "vq7bwWXnJ3F").Type());
    EXPECT_TRUE(id::IdentifierFromBase58(*crypto_, "vq7bwWXnJ3F").empty());
}

TEST_F(IdentifierText, NoTextWithoutAProperHash)
{
    EXPECT_EQ("", id::Generic{}.asBase58(*crypto_));
    EXPECT_EQ("", text(Type::generic, Algorithm::blake2b160, counting(32))); // logs the size mismatch
    EXPECT_EQ("", text(Type::generic, Algorithm::invalid, counting(32)));

    auto legacy = kessal::vqx::String::Factory("old");
    make(Type::nym, Algorithm::blake2b256, counting(32)).GetString(*crypto_, *legacy);
    EXPECT_STREQ("vq2xuUXFNHy3soDbiAXnZYymwKgcAiitUeFmrxjvn4mzfrgo2nsvFzG", legacy->Get());
}

TEST_F(IdentifierText, TheReaderKeepsOrTakesTheType)
{
    const auto nym_text = text(Type::nym, Algorithm::blake2b256, counting(32));
    const auto generic_text = text(Type::generic, Algorithm::blake2b256, counting(32));

    EXPECT_EQ(Type::notary, id::NotaryIDFromBase58(*crypto_, "").Type());
    EXPECT_TRUE(id::NotaryIDFromBase58(*crypto_, "").empty());
    EXPECT_EQ(Type::nym, id::NotaryIDFromBase58(*crypto_, nym_text).Type()); // kept, after a trace line
    EXPECT_EQ(Type::nym, id::NymIDFromBase58(*crypto_, generic_text).Type());
    EXPECT_EQ(Type::hdseed, id::SeedIDFromBase58(*crypto_, generic_text).Type());

    // Blanks and line breaks inside the Base58 part are dropped.
    auto spaced = nym_text;
    spaced.insert(10, " \n ");
    EXPECT_EQ(counting(32), id::NymIDFromBase58(*crypto_, spaced).Bytes());
}

TEST_F(IdentifierText, BadTextsGiveTheInvalidIdentifier)
{
    auto tampered = text(Type::nym, Algorithm::blake2b256, counting(32));
    tampered.back() = ('1' == tampered.back()) ? '2' : '1';

    for (const auto* bad :
         {"v", "vq", "xy2xuUXFNHy3soDbiAXnZYymwKgcAiitUeFmrxjvn4mzfrgo2nsvFzG", tampered.c_str()}) {
        SCOPED_TRACE(bad);
        const auto read = id::NymIDFromBase58(*crypto_, bad);
        EXPECT_EQ(Type::invalid, read.Type());
        EXPECT_EQ(Algorithm::invalid, read.Algorithm());
        EXPECT_TRUE(read.empty());
    }

    // A payload cut inside the hash: "expected 32 bytes for hash but only have 31 bytes available".
    auto payload = std::string{"\x03\x02\x00", 3} + counting(31);
    auto encoded = std::string{};
    ASSERT_TRUE(crypto_->Encode().Base58CheckEncode(payload, kessal::util::writer(encoded)));
    EXPECT_EQ(Type::invalid, id::IdentifierFromBase58(*crypto_, "vq" + encoded).Type());

    // Longer than any identifier's text, refused before decoding: padding, and a megabyte of digits.
    const auto good = text(Type::nym, Algorithm::blake2b256, counting(32));
    ASSERT_EQ(Type::nym, id::NymIDFromBase58(*crypto_, good).Type());
    EXPECT_EQ(Type::invalid, id::NymIDFromBase58(*crypto_, good + std::string(64, ' ')).Type());
    EXPECT_EQ(Type::invalid, id::NymIDFromBase58(*crypto_, "vq" + std::string(1u << 20, '2')).Type());
}

TEST_F(IdentifierText, TheCheckedReaderRefusesWhatATrustBoundaryMustNotTake)
{
    const auto nym_text = text(Type::nym, Algorithm::blake2b256, counting(32));
    const auto generic_text = text(Type::generic, Algorithm::blake2b256, counting(32));
    const auto account_text =
        text(Type::account, Algorithm::blake2b256, counting(32), AccountSubtype::custodial_account);

    ASSERT_TRUE(id::NymIDFromBase58Checked(*crypto_, nym_text).has_value());
    EXPECT_EQ(Type::nym, id::NymIDFromBase58Checked(*crypto_, nym_text)->Type());
    EXPECT_EQ(Type::nym, id::NymIDFromBase58Checked(*crypto_, generic_text)->Type());
    EXPECT_EQ(Type::nym, id::IdentifierFromBase58Checked(*crypto_, nym_text)->Type());
    EXPECT_EQ(AccountSubtype::custodial_account,
              id::AccountIDFromBase58Checked(*crypto_, account_text)->Subtype());

    const auto with_payload = [&](const std::string& payload) {
        auto encoded = std::string{};
        EXPECT_TRUE(crypto_->Encode().Base58CheckEncode(payload, kessal::util::writer(encoded)));

        return "vq" + encoded;
    };
    const struct
    {
        std::string text;
        const char* why;
    } refused[] = {
        {"", "empty text"},
        {nym_text, "a nym where a notary is expected"},
        {"vq", "no payload"},
        {with_payload(std::string{"\x03\x03\x00", 3}), "no hash"},
        {with_payload(std::string{"\x00\x03\x00", 3} + counting(32)), "unknown algorithm"},
        {with_payload(std::string{"\x03\x09\x00", 3} + counting(32)), "unknown type"},
        {with_payload(std::string{"\x03\x03\x00", 3} + counting(33)), "trailing byte"},
    };

    for (const auto& r : refused) {
        SCOPED_TRACE(r.why);
        EXPECT_FALSE(id::NotaryIDFromBase58Checked(*crypto_, r.text).has_value());
    }

    // The lenient reader takes the trailing byte and keeps a nym as a nym.
    EXPECT_EQ(Type::notary, id::NotaryIDFromBase58(*crypto_, refused[6].text).Type());
    EXPECT_EQ(Type::nym, id::NotaryIDFromBase58(*crypto_, nym_text).Type());
}

TEST_F(IdentifierText, LogLinesCarryTheTextForm)
{
    const auto nym = make(Type::nym, Algorithm::blake2b256, counting(32));
    testing::internal::CaptureStderr();
    kessal::util::LogError()(nym, *crypto_).Flush();
    const auto line = testing::internal::GetCapturedStderr();

    EXPECT_NE(std::string::npos, line.find(") vq2xuUXFNHy3soDbiAXnZYymwKgcAiitUeFmrxjvn4mzfrgo2nsvFzG\n"))
        << line;
}
} // namespace identifier_identifier_text_tests
} // namespace
