#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "kessal/api/crypto/Util.internal.hpp"
#include "kessal/crypto/AsymmetricProvider.imp.hpp"
#include "kessal/crypto/EcdsaProvider.imp.hpp"
#include "kessal/crypto/HashingProvider.hpp"
#include "kessal/crypto/Scrypt.hpp"
#include "kessal/crypto/SymmetricProvider.hpp"
#include "kessal/util/pmr/Allocated.hpp"

namespace kessal::crypto::library
{
/// The libsodium provider's work: one-shot hashers and HMAC, ChaCha20-Poly1305, Argon2 and scrypt, random
/// bytes, and Ed25519 keys with their X25519 agreement. Keeps no state of its own; every operation is const
/// and may run on any thread.
class SodiumPrivate final : public util::pmr::Allocated,
                            public implementation::AsymmetricProvider,
                            public implementation::EcdsaProvider,
                            public api::crypto::internal::Util,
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
    using HashingProvider::HasherBasic;
    [[nodiscard]] auto HasherBasic(HashType type) const noexcept -> hasher::Basic final;
    [[nodiscard]] auto HasherBasic(HashType type, std::string_view key) const noexcept -> hasher::Basic final;
    [[nodiscard]] auto HMAC(HashType type, std::string_view key, std::string_view data,
                            Writer&& digest) const noexcept -> bool final;
    [[nodiscard]] auto IvSize(symmetric::Algorithm mode) const noexcept -> std::size_t final;
    [[nodiscard]] auto KeySize(symmetric::Algorithm mode) const noexcept -> std::size_t final;
    [[nodiscard]] auto PubkeyAdd(std::string_view publicKey, std::string_view scalar,
                                 Writer&& result) const noexcept -> bool final;
    using implementation::AsymmetricProvider::RandomKeypair;
    [[nodiscard]] auto RandomKeypair(Writer&& privateKey, Writer&& publicKey, asymmetric::Role role,
                                     const Parameters& options, Writer&& params) const noexcept -> bool final;
    [[nodiscard]] auto RandomizeMemory(void* destination, std::size_t size) const noexcept -> bool final;
    [[nodiscard]] auto SaltSize(symmetric::Source type) const noexcept -> std::size_t final;
    [[nodiscard]] auto ScalarAdd(std::string_view lhs, std::string_view rhs, Writer&& result) const noexcept
        -> bool final;
    [[nodiscard]] auto ScalarMultiplyBase(std::string_view scalar, Writer&& result) const noexcept
        -> bool final;
    [[nodiscard]] auto SharedSecret(std::string_view publicKey, std::string_view privateKey,
                                    SecretStyle style, base::Secret& secret) const noexcept -> bool final;
    [[nodiscard]] auto Sign(std::string_view plaintext, std::string_view key, HashType hash,
                            Writer&& signature) const noexcept -> bool final;
    [[nodiscard]] auto SupportedBasic() const noexcept -> std::span<const HashType> final;
    [[nodiscard]] auto SupportedBasicKeyed() const noexcept -> std::span<const HashType> final;
    [[nodiscard]] auto TagSize(symmetric::Algorithm mode) const noexcept -> std::size_t final;
    [[nodiscard]] auto Verify(std::string_view plaintext, std::string_view key, std::string_view signature,
                              HashType hash) const noexcept -> bool final;

    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;

    SodiumPrivate(const api::Crypto& crypto, allocator_type alloc) noexcept;
    SodiumPrivate(const SodiumPrivate&) = delete;
    SodiumPrivate(SodiumPrivate&&) = delete;
    auto operator=(const SodiumPrivate&) -> SodiumPrivate& = delete;
    auto operator=(SodiumPrivate&&) -> SodiumPrivate& = delete;

    ~SodiumPrivate() final = default;
};
} // namespace kessal::crypto::library
