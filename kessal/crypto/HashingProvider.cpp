#include "kessal/crypto/HashingProvider.hpp"

#include <array>
#include <utility>

#include "kessal/crypto/Argon2.hpp"

namespace kessal::crypto
{
namespace
{
constexpr auto names = std::array<std::pair<HashType, std::string_view>, 8>{{
    {HashType::None, "NULL"},
    {HashType::Sha256, "SHA256"},
    {HashType::Sha512, "SHA512"},
    {HashType::Blake2b160, "BLAKE2B160"},
    {HashType::Blake2b256, "BLAKE2B256"},
    {HashType::Blake2b512, "BLAKE2B512"},
    {HashType::X11, "X11"},
    {HashType::Keccak256, "KECCAK256"},
}};
} // namespace

auto HashingProvider::HashSize(HashType type) noexcept -> std::size_t
{
    switch (type) {
    case HashType::Sha256:
    case HashType::Blake2b256:
    case HashType::Sha256D:
    case HashType::X11:
    case HashType::Keccak256:
        return 32u;
    case HashType::Sha512:
    case HashType::Blake2b512:
        return 64u;
    case HashType::Blake2b160:
    case HashType::Ripemd160:
    case HashType::Sha1:
    case HashType::Bitcoin:
    case HashType::Ethereum:
        return 20u;
    case HashType::Sha256DC:
        return 4u;
    case HashType::SipHash24:
        return 8u;
    case HashType::Error:
    case HashType::None:
    case HashType::MurmurHash3_32:
    default:
        return 0u;
    }
}

auto HashingProvider::HashTypeToString(HashType type) noexcept -> std::string_view
{
    for (const auto& [key, name] : names) {
        if (key == type) { return name; }
    }

    return "ERROR";
}

auto HashingProvider::StringToHashType(std::string_view name) noexcept -> HashType
{
    for (const auto& [key, text] : names) {
        if (text == name) { return key; }
    }

    return HashType::Error;
}

auto HashingProvider::Argon(symmetric::Source type, std::string_view password, std::string_view salt,
                            std::uint32_t iterations, std::uint64_t memory, std::uint32_t parallelism,
                            std::span<std::byte> output) noexcept -> bool
{
    return argon_openssl(type, password, salt, iterations, memory, parallelism, output);
}

auto HashingProvider::CanHMAC() const noexcept -> std::span<const HashType>
{
    return {};
}

auto HashingProvider::HMAC(HashType, std::string_view, std::string_view, Writer&&) const noexcept -> bool
{
    return false;
}

auto HashingProvider::Hasher(HashType) const noexcept -> hasher::Streaming
{
    return hasher::Streaming{};
}

auto HashingProvider::Hasher(HashType, std::string_view) const noexcept -> hasher::Streaming
{
    return hasher::Streaming{};
}

auto HashingProvider::HasherBasic(HashType) const noexcept -> hasher::Basic
{
    return hasher::Basic{};
}

auto HashingProvider::HasherBasic(HashType, std::string_view) const noexcept -> hasher::Basic
{
    return hasher::Basic{};
}

auto HashingProvider::ProviderName() const noexcept -> std::string_view
{
    return "undefined";
}

auto HashingProvider::SupportedBasic() const noexcept -> std::span<const HashType>
{
    return {};
}

auto HashingProvider::SupportedBasicKeyed() const noexcept -> std::span<const HashType>
{
    return {};
}

auto HashingProvider::SupportedStreaming() const noexcept -> std::span<const HashType>
{
    return {};
}

auto HashingProvider::SupportedStreamingKeyed() const noexcept -> std::span<const HashType>
{
    return {};
}
} // namespace kessal::crypto
