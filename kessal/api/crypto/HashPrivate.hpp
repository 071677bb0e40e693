#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "kessal/api/crypto/Hash.internal.hpp"

namespace kessal::crypto
{
class HashingProvider;
class Pbkdf2;
class Scrypt;
} // namespace kessal::crypto

namespace kessal::api::crypto
{
/// Chooses, per hash type and mode, the first provider that lists the type, and composes the types no
/// provider offers. Fixed at construction.
class HashPrivate final : public internal::Hash
{
public:
    /// At most this many providers serve one type in one mode.
    static constexpr auto max_providers_ = std::size_t{5};

    struct Entry
    {
        std::array<const kessal::crypto::HashingProvider*, max_providers_> list_{};
        std::size_t count_{};
    };
    /// Indexed by hash type; an absent entry means the type can never have a provider in that mode.
    using Table = std::array<std::optional<Entry>, 17>;

    /// Cloning is refused: the service is built once, in the allocator it lives in.
    [[nodiscard]] auto clone(allocator_type alloc) const noexcept -> Pointer final;
    [[nodiscard]] auto DefaultKeyedBasicProviderName(kessal::crypto::HashType type) const noexcept
        -> std::string_view final;
    [[nodiscard]] auto DefaultKeyedStreamingProviderName(kessal::crypto::HashType type) const noexcept
        -> std::string_view final;
    [[nodiscard]] auto DefaultNonKeyedBasicProviderName(kessal::crypto::HashType type) const noexcept
        -> std::string_view final;
    [[nodiscard]] auto DefaultNonKeyedStreamingProviderName(kessal::crypto::HashType type) const noexcept
        -> std::string_view final;
    [[nodiscard]] auto HMAC(kessal::crypto::HashType type, std::string_view key, std::string_view data,
                            Writer&& digest) const noexcept -> bool final;
    [[nodiscard]] auto Hasher(kessal::crypto::HashType type, allocator_type alloc) const noexcept
        -> kessal::crypto::hasher::Streaming final;
    [[nodiscard]] auto Hasher(kessal::crypto::HashType type, std::string_view key,
                              allocator_type alloc) const noexcept -> kessal::crypto::hasher::Streaming final;
    [[nodiscard]] auto HasherBasic(kessal::crypto::HashType type, allocator_type alloc) const noexcept
        -> kessal::crypto::hasher::Basic final;
    [[nodiscard]] auto HasherBasic(kessal::crypto::HashType type, std::string_view key,
                                   allocator_type alloc) const noexcept
        -> kessal::crypto::hasher::Basic final;
    [[nodiscard]] auto KeyedBasicProviders(kessal::crypto::HashType type) const noexcept -> Providers final;
    [[nodiscard]] auto KeyedStreamingProviders(kessal::crypto::HashType type) const noexcept
        -> Providers final;
    [[nodiscard]] auto NonKeyedBasicProviders(kessal::crypto::HashType type) const noexcept
        -> Providers final;
    [[nodiscard]] auto NonKeyedStreamingProviders(kessal::crypto::HashType type) const noexcept
        -> Providers final;
    [[nodiscard]] auto PKCS5_PBKDF2_HMAC(std::string_view input, std::string_view salt,
                                         std::uint64_t iterations, kessal::crypto::HashType type,
                                         std::uint64_t bytes, Writer&& output) const noexcept -> bool final;
    [[nodiscard]] auto Scrypt(std::string_view input, std::string_view salt, std::uint64_t N, std::uint32_t r,
                              std::uint32_t p, std::uint64_t bytes, Writer&& output) const noexcept
        -> bool final;

    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;

    /// Aborts on a null provider, a provider listing a type outside the tables or a sixth provider for
    /// one entry; logs every type left without a provider.
    HashPrivate(Providers providers, const kessal::crypto::Pbkdf2& pbkdf2,
                const kessal::crypto::Scrypt& scrypt, allocator_type alloc) noexcept;

    ~HashPrivate() final = default;

private:
    class Compound;
    class Ethereum;
    class StreamingToBasic;
    class Sha256;
    class Sha256Basic;

    /// What the service's own SHA-256 hashers write: the digest, the digest of the digest, or the first four
    /// bytes of that (the Base58Check checksum).
    enum class Sha256Output : std::uint8_t
    {
        single,
        twice,
        checksum
    };

    Table unkeyed_streaming_;
    Table keyed_streaming_;
    Table unkeyed_basic_;
    Table keyed_basic_;
    Table hmac_;
    const kessal::crypto::Pbkdf2& pbkdf2_;
    const kessal::crypto::Scrypt& scrypt_;

    /// The types the service's own SHA-256 hashers serve, in both modes.
    [[nodiscard]] static auto own_sha256(kessal::crypto::HashType type) noexcept
        -> std::optional<Sha256Output>;
    /// SHA-256 and its doubled forms kept inside the hasher handle: no provider and no allocation per hasher.
    [[nodiscard]] static auto sha256(Sha256Output output, allocator_type alloc) noexcept
        -> kessal::crypto::hasher::Streaming;
    [[nodiscard]] static auto sha256_basic(Sha256Output output, allocator_type alloc) noexcept
        -> kessal::crypto::hasher::Basic;

    auto check_hash_providers() const noexcept -> void;
    auto check_hmac_providers() const noexcept -> void;
};

/// Appends `provider`; a sixth one is a broken invariant.
auto emplace_back(HashPrivate::Entry& entry, const kessal::crypto::HashingProvider* provider) noexcept
    -> void;
/// The first provider, or null.
[[nodiscard]] auto first(const std::optional<HashPrivate::Entry>& entry) noexcept
    -> const kessal::crypto::HashingProvider*;
[[nodiscard]] auto all(const std::optional<HashPrivate::Entry>& entry) noexcept -> internal::Hash::Providers;
} // namespace kessal::api::crypto
