#include <gtest/gtest.h>

#include <string>

#include "kessal/crypto/library/Fallback.hpp"
#include "tests/kessal/crypto/Helpers.hpp"

namespace kessal::crypto::library
{
namespace
{
namespace crypto_library_fallback_tests
{
using test::bytes;
using test::hex;

TEST(FallbackProvider, MurmurHash3Vectors)
{
    const auto provider = Fallback{};
    // Published MurmurHash3_x86_32 values; keys are the seed little-endian, outputs little-endian.
    constexpr struct
    {
        std::string_view seed;
        std::string_view input;
        std::string_view expected;
    } vectors[] = {
        {"00000000", "", "00000000"},
        {"01000000", "", "b7284e51"},
        {"ffffffff", "", "396ff181"},
        {"00000000", std::string_view{"\0\0\0\0", 4}, "def96223"},
        {"8cb24797", "The quick brown fox jumps over the lazy dog", "cd26a82f"},
        {"00000000", "abc", "fa93ddb3"},
    };

    for (const auto& v : vectors) {
        SCOPED_TRACE(v.input);
        auto hasher = provider.HasherBasic(HashType::MurmurHash3_32, bytes(v.seed));
        auto first = std::string{};
        auto second = std::string{};
        ASSERT_TRUE(hasher.IsValid());
        EXPECT_TRUE(hasher(std::string{v.input.data(), v.input.size()}, util::writer(first)));
        EXPECT_TRUE(hasher(std::string{v.input.data(), v.input.size()}, util::writer(second)));
        EXPECT_EQ(hex(first), v.expected);
        EXPECT_EQ(first, second);
    }
}

TEST(FallbackProvider, Refusals)
{
    const auto provider = Fallback{};

    EXPECT_EQ(provider.ProviderName(), "fallback");
    EXPECT_FALSE(provider.HasherBasic(HashType::MurmurHash3_32, bytes("000000")).IsValid());
    EXPECT_FALSE(provider.HasherBasic(HashType::MurmurHash3_32, bytes("0000000000")).IsValid());
    EXPECT_FALSE(provider.HasherBasic(HashType::Sha256, bytes("00000000")).IsValid());
    EXPECT_FALSE(provider.HasherBasic(HashType::MurmurHash3_32).IsValid());
    EXPECT_FALSE(provider.Hasher(HashType::MurmurHash3_32).IsValid());
    EXPECT_TRUE(provider.SupportedBasic().empty());
    EXPECT_TRUE(provider.SupportedStreaming().empty());
    EXPECT_TRUE(provider.CanHMAC().empty());

    // A 4-byte output the writer cannot give fails; a failed Reset leaves seed 0.
    auto hasher = provider.HasherBasic(HashType::MurmurHash3_32, bytes("01000000"));
    auto small = std::array<std::byte, 3>{};
    EXPECT_FALSE(hasher("", util::preallocated(small.size(), small.data())));
}
} // namespace crypto_library_fallback_tests
} // namespace
} // namespace kessal::crypto::library
