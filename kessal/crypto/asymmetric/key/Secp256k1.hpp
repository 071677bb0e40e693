#pragma once

#include <string_view>

#include "kessal/crypto/asymmetric/key/HD.hpp"

namespace kessal::crypto::asymmetric::key
{
/// A secp256k1 key: the key of the wallet's Bitcoin-family accounts, payment codes and transaction
/// signatures. A blank one stands in for a key of another kind.
class Secp256k1 : public HD
{
public:
    /// One blank key of this kind for the whole process, made on first use.
    [[nodiscard]] static auto Blank() noexcept -> Secp256k1&;

    /// The 65-byte uncompressed form of the public key; empty when it cannot be had.
    [[nodiscard]] auto UncompressedPubkey() const noexcept -> std::string_view;

    [[nodiscard]] auto get_deleter() noexcept -> delete_function override;

    /// Takes ownership of `imp`; a null pointer is a broken invariant.
    Secp256k1(KeyPrivate* imp) noexcept;
    /// A blank key of this kind whose implementation lives in `alloc`.
    explicit Secp256k1(allocator_type alloc) noexcept;
    Secp256k1(const Secp256k1& rhs, allocator_type alloc = {}) noexcept;
    Secp256k1(Secp256k1&& rhs) noexcept;
    auto operator=(Secp256k1&& rhs) noexcept -> Secp256k1&;
    auto operator=(const Secp256k1&) -> Secp256k1& = delete;

    ~Secp256k1() override;
};
} // namespace kessal::crypto::asymmetric::key
