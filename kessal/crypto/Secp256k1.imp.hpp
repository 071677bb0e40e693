#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <string_view>

#include "kessal/crypto/AsymmetricProvider.imp.hpp"
#include "kessal/crypto/EcdsaProvider.imp.hpp"
#include "kessal/crypto/Secp256k1.hpp"

extern "C" {
struct secp256k1_context_struct;
}

namespace kessal::api::crypto
{
class Util;
} // namespace kessal::api::crypto

namespace kessal::crypto::implementation
{
/// The elliptic-curve provider of secp256k1, over libsecp256k1. Private keys are 32 bytes; the public keys it
/// makes are 33-byte compressed points and it accepts whatever libsecp256k1 parses (33 or 65 bytes). Its
/// 64-byte signatures hold r then s, each as a 256-bit little-endian number: the compact form with each half
/// reversed. Every operation is const and may run on any thread once Init has run.
class Secp256k1 final : virtual public crypto::Secp256k1,
                        public implementation::AsymmetricProvider,
                        public implementation::EcdsaProvider
{
public:
    static constexpr std::size_t private_key_size_{32};
    static constexpr std::size_t public_key_size_{33};
    static constexpr std::size_t uncompressed_size_{65};
    static constexpr std::size_t signature_size_{64};

    /// Style X_only: the x coordinate of the shared point; any other style: SHA-256 of the compressed point.
    [[nodiscard]] auto SharedSecret(std::string_view publicKey, std::string_view privateKey,
                                    SecretStyle style, base::Secret& secret) const noexcept -> bool final;
    using implementation::AsymmetricProvider::RandomKeypair;
    /// A new 32-byte private key and its 33-byte public key; role and parameters are not used.
    [[nodiscard]] auto RandomKeypair(Writer&& privateKey, Writer&& publicKey, asymmetric::Role role,
                                     const Parameters& options, Writer&& params) const noexcept -> bool final;
    /// ECDSA (RFC 6979 nonce, low S) over the first 32 bytes of the plaintext's digest of type `hash`.
    [[nodiscard]] auto Sign(std::string_view plaintext, std::string_view key, HashType hash,
                            Writer&& signature) const noexcept -> bool final;
    [[nodiscard]] auto Verify(std::string_view plaintext, std::string_view key, std::string_view signature,
                              HashType hash) const noexcept -> bool final;

    [[nodiscard]] auto PubkeyAdd(std::string_view publicKey, std::string_view scalar,
                                 Writer&& result) const noexcept -> bool final;
    [[nodiscard]] auto ScalarAdd(std::string_view lhs, std::string_view rhs, Writer&& result) const noexcept
        -> bool final;
    [[nodiscard]] auto ScalarMultiplyBase(std::string_view scalar, Writer&& result) const noexcept
        -> bool final;
    /// At most 72 bytes.
    [[nodiscard]] auto SignDER(std::string_view plaintext, std::string_view key, HashType hash,
                               Writer&& signature) const noexcept -> bool final;
    [[nodiscard]] auto Uncompress(std::string_view publicKey, Writer&& result) const noexcept -> bool final;

    using crypto::Secp256k1::Init;
    /// Randomises the context once per process; later calls find that done and return.
    auto Init() noexcept -> void final;

    Secp256k1(const api::Crypto& crypto, const api::crypto::Util& util) noexcept;
    Secp256k1(const Secp256k1&) = delete;
    Secp256k1(Secp256k1&&) = delete;
    auto operator=(const Secp256k1&) -> Secp256k1& = delete;
    auto operator=(Secp256k1&&) -> Secp256k1& = delete;

    ~Secp256k1() final;

private:
    using Digest = std::array<unsigned char, 32>;

    const api::crypto::Util& util_;
    secp256k1_context_struct* context_;
    std::once_flag initialized_;

    /// The digest of `plaintext`, cut or zero-padded to 32 bytes. Throws on failure.
    auto digest(HashType hash, std::string_view plaintext) const noexcept(false) -> Digest;
    /// Shared checks and signing of Sign and SignDER; throws with `texts` on failure.
    auto sign(std::string_view plaintext, std::string_view key, HashType hash, bool der) const noexcept(false)
        -> std::array<unsigned char, 64>;
};
} // namespace kessal::crypto::implementation
