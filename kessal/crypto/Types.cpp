#include "kessal/crypto/Types.hpp"

#include <array>
#include <utility>

namespace kessal::crypto
{
namespace
{
template <typename Enum, std::size_t N>
constexpr auto find(const std::array<std::pair<Enum, std::string_view>, N>& table, Enum value,
                    std::string_view unknown) noexcept -> std::string_view
{
    for (const auto& [key, text] : table) {
        if (key == value) { return text; }
    }

    return unknown;
}

constexpr auto hash_names = std::array<std::pair<HashType, std::string_view>, 17>{{
    {HashType::Error, "invalid"},
    {HashType::None, "none"},
    {HashType::Sha256, "Sha256"},
    {HashType::Sha512, "Sha512"},
    {HashType::Blake2b160, "Blake2b160"},
    {HashType::Blake2b256, "Blake2b256"},
    {HashType::Blake2b512, "Blake2b512"},
    {HashType::Ripemd160, "Ripemd160"},
    {HashType::Sha1, "Sha1"},
    {HashType::Sha256D, "Sha256D"},
    {HashType::Sha256DC, "Sha256DC"},
    {HashType::Bitcoin, "Bitcoin"},
    {HashType::SipHash24, "SipHash24"},
    {HashType::X11, "X11"},
    {HashType::Keccak256, "Keccak256"},
    {HashType::Ethereum, "Ethereum"},
    {HashType::MurmurHash3_32, "MurmurHash3_32"},
}};

constexpr auto language_names = std::array<std::pair<Language, std::string_view>, 11>{{
    {Language::none, "none"},
    {Language::en, "English"},
    {Language::ja, "日本語"},
    {Language::ko, "한국어"},
    {Language::es, "Español"},
    {Language::zh_hans, "中华人民共和国"},
    {Language::zh_hant, "中国"},
    {Language::fr, "Français"},
    {Language::it, "Italiano"},
    {Language::cz, "Čeština"},
    {Language::pt, "Português"},
}};

constexpr auto style_names = std::array<std::pair<SeedStyle, std::string_view>, 4>{{
    {SeedStyle::Error, "invalid"},
    {SeedStyle::BIP32, "BIP-32"},
    {SeedStyle::BIP39, "BIP-39"},
    {SeedStyle::PKT, "Keepstone"},
}};

constexpr auto strength_names = std::array<std::pair<SeedStrength, std::string_view>, 5>{{
    {SeedStrength::Twelve, "12 words"},
    {SeedStrength::Fifteen, "15 words"},
    {SeedStrength::Eighteen, "18 words"},
    {SeedStrength::TwentyOne, "21 words"},
    {SeedStrength::TwentyFour, "24 words"},
}};

constexpr auto algorithm_names = std::array<std::pair<asymmetric::Algorithm, std::string_view>, 5>{{
    {asymmetric::Algorithm::Error, "error"},
    {asymmetric::Algorithm::Null, "Null"},
    {asymmetric::Algorithm::Legacy, "Legacy"},
    {asymmetric::Algorithm::Secp256k1, "Secp256k1"},
    {asymmetric::Algorithm::ED25519, "ED25519"},
}};

constexpr auto source_names = std::array<std::pair<symmetric::Source, std::string_view>, 5>{{
    {symmetric::Source::Error, "error"},
    {symmetric::Source::Raw, "Raw"},
    {symmetric::Source::ECDH, "ECDH"},
    {symmetric::Source::Argon2i, "Argon2i"},
    {symmetric::Source::Argon2id, "Argon2id"},
}};
} // namespace

auto print(HashType value) noexcept -> std::string_view
{
    return find(hash_names, value, "unknown crypto::HashType");
}

auto print(Language value) noexcept -> std::string_view
{
    return find(language_names, value, "unknown crypto::Language");
}

auto print(SeedStyle value) noexcept -> std::string_view
{
    return find(style_names, value, "unknown crypto::SeedStyle");
}

auto print(SeedStrength value) noexcept -> std::string_view
{
    return find(strength_names, value, "unknown crypto::SeedStrength");
}
} // namespace kessal::crypto

namespace kessal::crypto::asymmetric
{
auto print(Algorithm value) noexcept -> std::string_view
{
    return crypto::find(algorithm_names, value, "unknown crypto::asymmetric::Algorithm");
}
} // namespace kessal::crypto::asymmetric

namespace kessal::crypto::symmetric
{
auto print(Source value) noexcept -> std::string_view
{
    return crypto::find(source_names, value, "unknown crypto::symmetric::Source");
}
} // namespace kessal::crypto::symmetric
