#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "kessal/api/crypto/Util.hpp"
#include "kessal/crypto/EcdsaProvider.hpp"
#include "kessal/crypto/HashingProvider.hpp"
#include "kessal/crypto/Scrypt.hpp"
#include "kessal/crypto/SymmetricProvider.hpp"
#include "kessal/util/pmr/Allocated.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal::api
{
class Crypto;
} // namespace kessal::api

namespace kessal::crypto::library
{
class SodiumPrivate;

/// The libsodium provider: one-shot SHA-256, SHA-512, BLAKE2b and SipHash-2-4 hashers, HMAC-SHA-256/512,
/// ChaCha20-Poly1305 (IETF, detached tag), Argon2i/Argon2id and scrypt, random bytes, and Ed25519 keys with
/// X25519 agreement. Forwards every operation to its implementation. Any thread.
class Sodium final : public util::pmr::Allocated,
                     public EcdsaProvider,
                     public api::crypto::Util,
                     public HashingProvider,
                     public SymmetricProvider,
                     public Scrypt
{
public:
    [[nodiscard]] auto CanHMAC() const noexcept -> std::span<const HashType> final;
    [[nodiscard]] auto Decrypt(const protobuf::Ciphertext& ciphertext, const std::uint8_t* key,
                               std::size_t keySize, std::uint8_t* plaintext) const noexcept -> bool final;
    [[nodiscard]] auto DefaultMode() const noexcept -> symmetric::Algorithm final;
    [[nodiscard]] auto Derive(const std::uint8_t* input, std::size_t inputSize, const std::uint8_t* salt,
                              std::size_t saltSize, std::uint64_t operations, std::uint64_t memory,
                              std::uint64_t threads, symmetric::Source type, std::uint8_t* output,
                              std::size_t outputSize) const noexcept -> bool final;
    [[nodiscard]] auto Encrypt(const std::uint8_t* input, std::size_t inputSize, const std::uint8_t* key,
                               std::size_t keySize, protobuf::Ciphertext& ciphertext) const noexcept
        -> bool final;
    [[nodiscard]] auto Generate(std::string_view input, std::string_view salt, std::uint64_t N,
                                std::uint32_t r, std::uint32_t p, std::size_t bytes,
                                Writer&& output) const noexcept -> bool final;
    [[nodiscard]] auto HasherBasic(HashType type) const noexcept -> hasher::Basic final;
    [[nodiscard]] auto HasherBasic(HashType type, std::string_view key) const noexcept -> hasher::Basic final;
    [[nodiscard]] auto HMAC(HashType type, std::string_view key, std::string_view data,
                            Writer&& digest) const noexcept -> bool final;
    [[nodiscard]] auto InternalUtil() const noexcept -> const api::crypto::internal::Util& final;
    [[nodiscard]] auto IvSize(symmetric::Algorithm mode) const noexcept -> std::size_t final;
    [[nodiscard]] auto KeySize(symmetric::Algorithm mode) const noexcept -> std::size_t final;
    /// "libsodium".
    [[nodiscard]] auto ProviderName() const noexcept -> std::string_view final;
    [[nodiscard]] auto PubkeyAdd(std::string_view publicKey, std::string_view scalar,
                                 Writer&& result) const noexcept -> bool final;
    [[nodiscard]] auto RandomKeypair(Writer&& privateKey, Writer&& publicKey, Writer&& params) const noexcept
        -> bool final;
    [[nodiscard]] auto RandomKeypair(Writer&& privateKey, Writer&& publicKey, asymmetric::Role role,
                                     Writer&& params) const noexcept -> bool final;
    [[nodiscard]] auto RandomKeypair(Writer&& privateKey, Writer&& publicKey, const Parameters& options,
                                     Writer&& params) const noexcept -> bool final;
    [[nodiscard]] auto RandomKeypair(Writer&& privateKey, Writer&& publicKey, asymmetric::Role role,
                                     const Parameters& options, Writer&& params) const noexcept -> bool final;
    [[nodiscard]] auto RandomizeMemory(void* destination, std::size_t size) const noexcept -> bool final;
    [[nodiscard]] auto SaltSize(symmetric::Source type) const noexcept -> std::size_t final;
    [[nodiscard]] auto ScalarAdd(std::string_view lhs, std::string_view rhs, Writer&& result) const noexcept
        -> bool final;
    [[nodiscard]] auto ScalarMultiplyBase(std::string_view scalar, Writer&& result) const noexcept
        -> bool final;
    [[nodiscard]] auto SeedToCurveKey(std::string_view seed, Writer&& privateKey,
                                      Writer&& publicKey) const noexcept -> bool final;
    [[nodiscard]] auto SharedSecret(std::string_view publicKey, std::string_view privateKey,
                                    SecretStyle style, base::Secret& secret) const noexcept -> bool final;
    [[nodiscard]] auto Sign(std::string_view plaintext, std::string_view key, HashType hash,
                            Writer&& signature) const noexcept -> bool final;
    [[nodiscard]] auto SignContract(const api::Session& api, const vqx::String& contract,
                                    std::string_view key, HashType hash, Signature& output) const noexcept
        -> bool final;
    [[nodiscard]] auto SignDER(std::string_view plaintext, std::string_view key, HashType hash,
                               Writer&& signature) const noexcept -> bool final;
    [[nodiscard]] auto SupportedBasic() const noexcept -> std::span<const HashType> final;
    [[nodiscard]] auto SupportedBasicKeyed() const noexcept -> std::span<const HashType> final;
    [[nodiscard]] auto TagSize(symmetric::Algorithm mode) const noexcept -> std::size_t final;
    [[nodiscard]] auto Verify(std::string_view plaintext, std::string_view key, std::string_view signature,
                              HashType hash) const noexcept -> bool final;
    [[nodiscard]] auto VerifyContractSignature(const api::Session& api, const vqx::String& contract,
                                               std::string_view key, const Signature& signature,
                                               HashType hash) const noexcept -> bool final;

    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;
    /// Keeps a weak reference to the factory.
    auto Init(const std::shared_ptr<const api::internal::Factory>& factory) noexcept -> void final;
    [[nodiscard]] auto InternalUtil() noexcept -> api::crypto::internal::Util& final;

    /// `crypto` must outlive the provider.
    Sodium(const api::Crypto& crypto, allocator_type alloc = {}) noexcept;
    Sodium(const Sodium&) = delete;
    Sodium(Sodium&&) = delete;
    auto operator=(const Sodium&) -> Sodium& = delete;
    auto operator=(Sodium&&) -> Sodium& = delete;

    ~Sodium() final;

private:
    std::unique_ptr<SodiumPrivate, util::pmr::Deleter> imp_;
};
} // namespace kessal::crypto::library
