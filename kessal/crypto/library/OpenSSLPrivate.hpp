#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "kessal/crypto/AsymmetricProvider.hpp"
#include "kessal/crypto/HashingProvider.hpp"
#include "kessal/crypto/Pbkdf2.hpp"
#include "kessal/util/pmr/Allocated.hpp"

namespace kessal::crypto::library
{
class OpenSSLPrivate final : public util::pmr::Allocated, public HashingProvider, public Pbkdf2
{
public:
    [[nodiscard]] auto CanHMAC() const noexcept -> std::span<const HashType> final { return hmac_; }
    [[nodiscard]] auto HMAC(HashType type, std::string_view key, std::string_view data,
                            Writer&& digest) const noexcept -> bool final;
    [[nodiscard]] auto Hasher(HashType type) const noexcept -> hasher::Streaming final;
    [[nodiscard]] auto Hasher(HashType type, std::string_view key) const noexcept -> hasher::Streaming final;
    [[nodiscard]] auto PKCS5_PBKDF2_HMAC(const void* input, std::size_t inputSize, const void* salt,
                                         std::size_t saltSize, std::size_t iterations, HashType type,
                                         std::size_t bytes, void* output) const noexcept -> bool final;
    [[nodiscard]] auto ProviderName() const noexcept -> std::string_view final { return "openssl"; }
    [[nodiscard]] auto SupportedStreaming() const noexcept -> std::span<const HashType> final
    {
        return streaming_;
    }
    [[nodiscard]] auto SupportedStreamingKeyed() const noexcept -> std::span<const HashType> final
    {
        return keyed_;
    }

    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;

    OpenSSLPrivate(allocator_type alloc) noexcept;
    OpenSSLPrivate(const OpenSSLPrivate&) = delete;
    OpenSSLPrivate(OpenSSLPrivate&&) = delete;
    auto operator=(const OpenSSLPrivate&) -> OpenSSLPrivate& = delete;
    auto operator=(OpenSSLPrivate&&) -> OpenSSLPrivate& = delete;

    ~OpenSSLPrivate() final = default;

private:
    // Ascending, filled once at construction.
    const std::vector<HashType> streaming_;
    const std::vector<HashType> keyed_;
    const std::vector<HashType> hmac_;
};
} // namespace kessal::crypto::library
