#include <gtest/gtest.h>

#include <string>

#include "kessal/core/crypto/VQSignatureMetadata.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/session/Session.hpp"

namespace kessal
{
namespace
{
namespace core_crypto_vqsignature_metadata_tests
{
using ::test::logged;

class SignatureMetadata : public ::testing::Test
{
protected:
    const ::test::Session session_{};
    const api::Session& api_{session_.Self()};
};

auto chars(const VQSignatureMetadata& value) -> std::string
{
    return {value.GetKeyType(), value.FirstChar(), value.SecondChar(), value.ThirdChar()};
}

TEST_F(SignatureMetadata, AcceptsOnlyAKeyTypeAndThreeLettersOrDigits)
{
    struct Case
    {
        char type, first, second, third;
        const char* log; // empty when accepted
    };
    const Case cases[] = {
        {'S', 'a', 'B', '9', ""},
        {'A', 'z', 'Z', '0', ""},
        {'E', '0', '9', 'q', ""},
        {'X', 'a', 'b', 'c', "Expected key type of A, E, or S, but instead found: X (bad data or error)."},
        {'s', 'a', 'b', 'c', "Expected key type of A, E, or S, but instead found: s (bad data or error)."},
        {'A', '+', 'a', 'b', "Metadata for signature failed base64 validation: +ab."},
        {'S', 'a', '/', 'b', "Metadata for signature failed base64 validation: a/b."},
        {'S', 'a', 'b', '=', "Metadata for signature failed base64 validation: ab=."},
        {'E', 'a', '\0', 'b', "Metadata for signature failed base64 validation: "},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE((std::string{c.type, c.first, c.second, c.third}));
        const auto accepted = std::string{c.log}.empty();
        auto value = VQSignatureMetadata{api_};
        ASSERT_TRUE(value.SetMetadata('A', 'x', 'y', 'z'));
        auto result = false;
        const auto log = logged([&] { result = value.SetMetadata(c.type, c.first, c.second, c.third); });
        EXPECT_EQ(accepted, result);
        EXPECT_TRUE(value.HasMetadata());

        if (accepted) {
            EXPECT_EQ((std::string{c.type, c.first, c.second, c.third}), chars(value));
            EXPECT_EQ("", log);
        } else {
            EXPECT_EQ("Axyz", chars(value)) << "a refused value leaves the old one";
            EXPECT_NE(std::string::npos, log.find(c.log)) << log;
        }
    }
}

TEST_F(SignatureMetadata, ComparesAndCopiesTheFlagAndTheCharacters)
{
    const auto empty = VQSignatureMetadata{api_};
    EXPECT_FALSE(empty.HasMetadata());
    EXPECT_EQ((std::string(4u, '\0')), chars(empty));
    EXPECT_TRUE(empty == VQSignatureMetadata{api_});

    auto value = VQSignatureMetadata{api_};
    ASSERT_TRUE(value.SetMetadata('S', 'a', 'B', '9'));
    EXPECT_FALSE(value == empty);

    auto other = VQSignatureMetadata{api_};
    ASSERT_TRUE(other.SetMetadata('S', 'a', 'B', '8'));
    EXPECT_FALSE(value == other);

    other = value;
    EXPECT_TRUE(other == value);
    EXPECT_TRUE(other.HasMetadata());
    EXPECT_EQ("SaB9", chars(other));

    const auto copy = VQSignatureMetadata{value};
    EXPECT_TRUE(copy == value);

    other = empty;
    EXPECT_TRUE(other == empty);
    EXPECT_FALSE(other.HasMetadata());
}
} // namespace core_crypto_vqsignature_metadata_tests
} // namespace
} // namespace kessal
