#pragma once

#include <cstddef>
#include <cstdint>

#include "kessal/crypto/Types.hpp"

namespace kessal::protobuf
{
class Ciphertext;
} // namespace kessal::protobuf

namespace kessal::crypto
{
/// Authenticated symmetric encryption and password-based key derivation. The defaults answer false, 0
/// and the error mode: this class itself is a usable blank provider.
class SymmetricProvider
{
public:
    /// Authenticated decryption of `ciphertext` into `plaintext`, which has room for its data.
    [[nodiscard]] virtual auto Decrypt(const protobuf::Ciphertext& ciphertext, const std::uint8_t* key,
                                       std::size_t keySize, std::uint8_t* plaintext) const noexcept -> bool;
    [[nodiscard]] virtual auto DefaultMode() const noexcept -> symmetric::Algorithm;
    /// Password-based derivation; `memory` is in bytes.
    [[nodiscard]] virtual auto Derive(const std::uint8_t* input, std::size_t inputSize,
                                      const std::uint8_t* salt, std::size_t saltSize,
                                      std::uint64_t operations, std::uint64_t memory, std::uint64_t threads,
                                      symmetric::Source type, std::uint8_t* output,
                                      std::size_t outputSize) const noexcept -> bool;
    /// Authenticated encryption into `ciphertext`.
    [[nodiscard]] virtual auto Encrypt(const std::uint8_t* input, std::size_t inputSize,
                                       const std::uint8_t* key, std::size_t keySize,
                                       protobuf::Ciphertext& ciphertext) const noexcept -> bool;
    [[nodiscard]] virtual auto IvSize(symmetric::Algorithm mode) const noexcept -> std::size_t;
    [[nodiscard]] virtual auto KeySize(symmetric::Algorithm mode) const noexcept -> std::size_t;
    [[nodiscard]] virtual auto SaltSize(symmetric::Source type) const noexcept -> std::size_t;
    [[nodiscard]] virtual auto TagSize(symmetric::Algorithm mode) const noexcept -> std::size_t;

    virtual ~SymmetricProvider() = default;

protected:
    SymmetricProvider() noexcept = default;
    SymmetricProvider(const SymmetricProvider&) noexcept = default;
    SymmetricProvider(SymmetricProvider&&) noexcept = default;
    auto operator=(const SymmetricProvider&) noexcept -> SymmetricProvider& = default;
    auto operator=(SymmetricProvider&&) noexcept -> SymmetricProvider& = default;
};
} // namespace kessal::crypto

namespace kessal::crypto::blank
{
/// Answers false, 0 and the error mode to everything.
class SymmetricProvider final : public crypto::SymmetricProvider
{
public:
    SymmetricProvider() noexcept = default;
};
} // namespace kessal::crypto::blank
