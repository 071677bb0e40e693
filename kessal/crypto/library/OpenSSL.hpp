#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "kessal/crypto/AsymmetricProvider.hpp"
#include "kessal/crypto/HashingProvider.hpp"
#include "kessal/crypto/Pbkdf2.hpp"
#include "kessal/util/pmr/Allocated.hpp"

namespace kessal::crypto::library
{
class OpenSSLPrivate;

/// The provider over OpenSSL: streaming digests (SHA-256, SHA-512, BLAKE2b-512, RIPEMD-160, SHA-1 and
/// Keccak-256), keyed SipHash-2-4, HMAC and PBKDF2. Its asymmetric operations (RSA and Diffie-Hellman keys)
/// answer false in this build. Immutable after construction; any thread.
class OpenSSL final : virtual public util::pmr::Allocated,
                      public HashingProvider,
                      public Pbkdf2,
                      public AsymmetricProvider
{
public:
    /// Initialises OpenSSL and loads its "default" and "legacy" providers, once per process; failures
    /// are logged and start-up goes on.
    static auto InitOpenSSL() noexcept -> void;

    [[nodiscard]] auto CanHMAC() const noexcept -> std::span<const HashType> final;
    [[nodiscard]] auto HMAC(HashType type, std::string_view key, std::string_view data,
                            Writer&& digest) const noexcept -> bool final;
    [[nodiscard]] auto Hasher(HashType type) const noexcept -> hasher::Streaming final;
    [[nodiscard]] auto Hasher(HashType type, std::string_view key) const noexcept -> hasher::Streaming final;
    /// Always true.
    [[nodiscard]] auto IsValid() const noexcept -> bool { return true; }
    [[nodiscard]] auto PKCS5_PBKDF2_HMAC(const void* input, std::size_t inputSize, const void* salt,
                                         std::size_t saltSize, std::size_t iterations, HashType type,
                                         std::size_t bytes, void* output) const noexcept -> bool final;
    [[nodiscard]] auto ProviderName() const noexcept -> std::string_view final { return "openssl"; }
    [[nodiscard]] auto SupportedStreaming() const noexcept -> std::span<const HashType> final;
    [[nodiscard]] auto SupportedStreamingKeyed() const noexcept -> std::span<const HashType> final;

    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;

    OpenSSL(allocator_type alloc = {}) noexcept;
    OpenSSL(const OpenSSL&) = delete;
    OpenSSL(OpenSSL&&) = delete;
    auto operator=(const OpenSSL&) -> OpenSSL& = delete;
    auto operator=(OpenSSL&&) -> OpenSSL& = delete;

    ~OpenSSL() final;

private:
    OpenSSLPrivate* imp_;
};
} // namespace kessal::crypto::library
