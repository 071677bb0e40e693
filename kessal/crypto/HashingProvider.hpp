#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "kessal/crypto/Types.hpp"
#include "kessal/crypto/hasher/Basic.hpp"
#include "kessal/crypto/hasher/Streaming.hpp"

namespace kessal
{
class Writer;
} // namespace kessal

namespace kessal::crypto
{
/// What a hashing library offers. Every operation has a default here (empty lists, false, blank hashers on
/// the default memory resource, the name "undefined"); a provider overrides what it serves. A hasher asked
/// for a type outside a provider's lists is blank, never empty. Any thread.
class HashingProvider
{
public:
    /// Digest size in bytes; 0 for Error, None, MurmurHash3_32 and any unknown value.
    [[nodiscard]] static auto HashSize(HashType type) noexcept -> std::size_t;
    /// "NULL", "SHA256", "SHA512", "BLAKE2B160", "BLAKE2B256", "BLAKE2B512", "X11", "KECCAK256" for the
    /// types 1 to 6, 13 and 14; "ERROR" for every other value.
    [[nodiscard]] static auto HashTypeToString(HashType type) noexcept -> std::string_view;
    /// The reverse of HashTypeToString, case-sensitive; any other text gives Error.
    [[nodiscard]] static auto StringToHashType(std::string_view name) noexcept -> HashType;
    /// Argon2i or Argon2id with any number of lanes; fills all of `output`. Memory is in bytes.
    [[nodiscard]] static auto Argon(symmetric::Source type, std::string_view password, std::string_view salt,
                                    std::uint32_t iterations, std::uint64_t memory, std::uint32_t parallelism,
                                    std::span<std::byte> output) noexcept -> bool;

    /// The types HMAC serves.
    [[nodiscard]] virtual auto CanHMAC() const noexcept -> std::span<const HashType>;
    /// Writes the HMAC of `data` under `key`.
    [[nodiscard]] virtual auto HMAC(HashType type, std::string_view key, std::string_view data,
                                    Writer&& digest) const noexcept -> bool;
    [[nodiscard]] virtual auto Hasher(HashType type) const noexcept -> hasher::Streaming;
    [[nodiscard]] virtual auto Hasher(HashType type, std::string_view key) const noexcept
        -> hasher::Streaming;
    [[nodiscard]] virtual auto HasherBasic(HashType type) const noexcept -> hasher::Basic;
    [[nodiscard]] virtual auto HasherBasic(HashType type, std::string_view key) const noexcept
        -> hasher::Basic;
    [[nodiscard]] virtual auto ProviderName() const noexcept -> std::string_view;
    [[nodiscard]] virtual auto SupportedBasic() const noexcept -> std::span<const HashType>;
    [[nodiscard]] virtual auto SupportedBasicKeyed() const noexcept -> std::span<const HashType>;
    [[nodiscard]] virtual auto SupportedStreaming() const noexcept -> std::span<const HashType>;
    [[nodiscard]] virtual auto SupportedStreamingKeyed() const noexcept -> std::span<const HashType>;

    virtual ~HashingProvider() = default;

protected:
    HashingProvider() noexcept = default;
    HashingProvider(const HashingProvider&) noexcept = default;
    HashingProvider(HashingProvider&&) noexcept = default;
    auto operator=(const HashingProvider&) noexcept -> HashingProvider& = default;
    auto operator=(HashingProvider&&) noexcept -> HashingProvider& = default;
};
} // namespace kessal::crypto
