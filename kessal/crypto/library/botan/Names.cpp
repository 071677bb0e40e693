#include "kessal/crypto/library/botan/Names.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace kessal::crypto::library::botan
{
namespace
{
using Row = std::pair<HashType, std::string_view>;

constexpr auto hash_ = std::array<Row, 7>{{
    {HashType::Sha256, "SHA-256"},
    {HashType::Sha512, "SHA-512"},
    {HashType::Blake2b160, "BLAKE2b(160)"},
    {HashType::Blake2b256, "BLAKE2b(256)"},
    {HashType::Blake2b512, "BLAKE2b(512)"},
    {HashType::Sha1, "SHA-1"},
    {HashType::Keccak256, "Keccak-1600(256)"},
}};
constexpr auto hmac_ = std::array<Row, 2>{{
    {HashType::Sha256, "HMAC(SHA-256)"},
    {HashType::Sha512, "HMAC(SHA-512)"},
}};
constexpr auto keyed_ = std::array<Row, 4>{{
    {HashType::Blake2b160, "BLAKE2b(160)"},
    {HashType::Blake2b256, "BLAKE2b(256)"},
    {HashType::Blake2b512, "BLAKE2b(512)"},
    {HashType::SipHash24, "SipHash(2,4)"},
}};

template <std::size_t N>
constexpr auto types(const std::array<Row, N>& table) noexcept -> std::array<HashType, N>
{
    auto out = std::array<HashType, N>{};
    std::transform(table.begin(), table.end(), out.begin(), [](const auto& row) { return row.first; });

    return out;
}

// Each list holds exactly the keys of its table, so the two cannot drift apart.
constexpr auto supported_hash_ = types(hash_);
constexpr auto supported_hmac_ = types(hmac_);
constexpr auto supported_keyed_ = types(keyed_);

template <std::size_t N>
constexpr auto find(const std::array<Row, N>& table, HashType type) noexcept -> std::string_view
{
    const auto* i =
        std::find_if(table.begin(), table.end(), [&](const auto& row) { return row.first == type; });

    return (table.end() == i) ? std::string_view{} : i->second;
}
} // namespace

auto supported_hash() noexcept -> std::span<const HashType>
{
    return supported_hash_;
}
auto supported_hmac() noexcept -> std::span<const HashType>
{
    return supported_hmac_;
}
auto supported_keyed() noexcept -> std::span<const HashType>
{
    return supported_keyed_;
}
auto translate_hash(HashType type) noexcept -> std::string_view
{
    return find(hash_, type);
}
auto translate_hmac(HashType type) noexcept -> std::string_view
{
    return find(hmac_, type);
}
auto translate_mac(HashType type) noexcept -> std::string_view
{
    return find(keyed_, type);
}
} // namespace kessal::crypto::library::botan
