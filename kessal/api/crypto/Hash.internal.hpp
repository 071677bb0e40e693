#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "kessal/crypto/Types.hpp"
#include "kessal/crypto/hasher/Basic.hpp"
#include "kessal/crypto/hasher/Streaming.hpp"
#include "kessal/util/pmr/Allocated.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal
{
class Writer;
} // namespace kessal

namespace kessal::crypto
{
class HashingProvider;
} // namespace kessal::crypto

namespace kessal::api::crypto::internal
{
/// The hash service's interface. This class itself is the null service: no provider, every hash fails.
class Hash : public util::pmr::Allocated
{
public:
    using Pointer = std::unique_ptr<Hash, util::pmr::Deleter>;
    using Providers = std::span<const kessal::crypto::HashingProvider* const>;

    [[nodiscard]] virtual auto clone(allocator_type alloc) const noexcept -> Pointer;
    [[nodiscard]] virtual auto DefaultKeyedBasicProviderName(kessal::crypto::HashType type) const noexcept
        -> std::string_view;
    [[nodiscard]] virtual auto DefaultKeyedStreamingProviderName(kessal::crypto::HashType type) const noexcept
        -> std::string_view;
    [[nodiscard]] virtual auto DefaultNonKeyedBasicProviderName(kessal::crypto::HashType type) const noexcept
        -> std::string_view;
    [[nodiscard]] virtual auto
    DefaultNonKeyedStreamingProviderName(kessal::crypto::HashType type) const noexcept -> std::string_view;
    [[nodiscard]] virtual auto HMAC(kessal::crypto::HashType type, std::string_view key,
                                    std::string_view data, Writer&& digest) const noexcept -> bool;
    [[nodiscard]] virtual auto Hasher(kessal::crypto::HashType type, allocator_type alloc) const noexcept
        -> kessal::crypto::hasher::Streaming;
    [[nodiscard]] virtual auto Hasher(kessal::crypto::HashType type, std::string_view key,
                                      allocator_type alloc) const noexcept
        -> kessal::crypto::hasher::Streaming;
    [[nodiscard]] virtual auto HasherBasic(kessal::crypto::HashType type, allocator_type alloc) const noexcept
        -> kessal::crypto::hasher::Basic;
    [[nodiscard]] virtual auto HasherBasic(kessal::crypto::HashType type, std::string_view key,
                                           allocator_type alloc) const noexcept
        -> kessal::crypto::hasher::Basic;
    [[nodiscard]] virtual auto KeyedBasicProviders(kessal::crypto::HashType type) const noexcept -> Providers;
    [[nodiscard]] virtual auto KeyedStreamingProviders(kessal::crypto::HashType type) const noexcept
        -> Providers;
    [[nodiscard]] virtual auto NonKeyedBasicProviders(kessal::crypto::HashType type) const noexcept
        -> Providers;
    [[nodiscard]] virtual auto NonKeyedStreamingProviders(kessal::crypto::HashType type) const noexcept
        -> Providers;
    [[nodiscard]] virtual auto PKCS5_PBKDF2_HMAC(std::string_view input, std::string_view salt,
                                                 std::uint64_t iterations, kessal::crypto::HashType type,
                                                 std::uint64_t bytes, Writer&& output) const noexcept -> bool;
    [[nodiscard]] virtual auto Scrypt(std::string_view input, std::string_view salt, std::uint64_t N,
                                      std::uint32_t r, std::uint32_t p, std::uint64_t bytes,
                                      Writer&& output) const noexcept -> bool;

    [[nodiscard]] auto get_deleter() noexcept -> delete_function override;

    explicit Hash(allocator_type alloc) noexcept;
    Hash(const Hash&) = delete;
    Hash(Hash&&) = delete;
    auto operator=(const Hash&) -> Hash& = delete;
    auto operator=(Hash&&) -> Hash& = delete;

    ~Hash() override = default;
};
} // namespace kessal::api::crypto::internal
