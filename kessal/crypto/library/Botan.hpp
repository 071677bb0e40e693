#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "kessal/crypto/HashingProvider.hpp"
#include "kessal/crypto/Pbkdf2.hpp"
#include "kessal/util/pmr/Allocated.hpp"

namespace kessal::crypto::library
{
/// The Botan provider: streaming SHA-256, SHA-512, BLAKE2b, SHA-1 and Keccak-256; keyed streaming BLAKE2b and
/// SipHash-2-4; HMAC-SHA-256/512; PBKDF2. It holds nothing but its allocator; every hasher it hands out lives
/// in the system memory resource. Any thread.
class Botan final : public util::pmr::Allocated, public HashingProvider, public Pbkdf2
{
public:
    [[nodiscard]] auto CanHMAC() const noexcept -> std::span<const HashType> final;
    /// One-shot HMAC; false, with nothing written, for a type without an HMAC.
    [[nodiscard]] auto HMAC(HashType type, std::string_view key, std::string_view data,
                            Writer&& digest) const noexcept -> bool final;
    using HashingProvider::HasherBasic;
    /// Any type is accepted here; one without a name fails at its first use.
    [[nodiscard]] auto Hasher(HashType type) const noexcept -> hasher::Streaming final;
    /// Any type is accepted here; one without a keyed name fails at its first use.
    [[nodiscard]] auto Hasher(HashType type, std::string_view key) const noexcept -> hasher::Streaming final;
    /// PBKDF2 (RFC 8018) over the HMAC of `type`; `output` has room for `bytes` bytes.
    [[nodiscard]] auto PKCS5_PBKDF2_HMAC(const void* input, std::size_t inputSize, const void* salt,
                                         std::size_t saltSize, std::size_t iterations, HashType type,
                                         std::size_t bytes, void* output) const noexcept -> bool final;
    /// "botan".
    [[nodiscard]] auto ProviderName() const noexcept -> std::string_view final;
    [[nodiscard]] auto SupportedStreaming() const noexcept -> std::span<const HashType> final;
    [[nodiscard]] auto SupportedStreamingKeyed() const noexcept -> std::span<const HashType> final;

    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;

    Botan(allocator_type alloc = {}) noexcept;
    Botan(const Botan&) = delete;
    Botan(Botan&&) = delete;
    auto operator=(const Botan&) -> Botan& = delete;
    auto operator=(Botan&&) -> Botan& = delete;

    ~Botan() final = default;
};
} // namespace kessal::crypto::library
