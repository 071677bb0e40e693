#pragma once

#include <string_view>

#include "kessal/crypto/asymmetric/key/HDPrivate.hpp"
#include "kessal/crypto/asymmetric/key/Secp256k1.internal.hpp"

namespace kessal::crypto::asymmetric::key
{
/// The private side of a secp256k1 key. An object of this class itself is a blank key of the kind: it holds
/// no key material and answers as a blank key, except that it casts to itself.
class Secp256k1Private : virtual public internal::key::Secp256k1, virtual public HDPrivate
{
public:
    [[nodiscard]] auto asSecp256k1() const noexcept -> const internal::key::Secp256k1& override
    {
        return *this;
    }
    [[nodiscard]] auto asSecp256k1Private() const noexcept -> const Secp256k1Private& override
    {
        return *this;
    }
    [[nodiscard]] auto clone(allocator_type alloc) const noexcept -> asymmetric::KeyPrivate* override;
    /// The 65-byte uncompressed form of the public key; empty here.
    [[nodiscard]] virtual auto UncompressedPubkey() const noexcept -> std::string_view { return {}; }

    [[nodiscard]] auto asSecp256k1() noexcept -> internal::key::Secp256k1& override { return *this; }
    [[nodiscard]] auto asSecp256k1Private() noexcept -> Secp256k1Private& override { return *this; }

    [[nodiscard]] auto get_deleter() noexcept -> delete_function override;

    explicit Secp256k1Private(allocator_type alloc) noexcept;
    Secp256k1Private(const Secp256k1Private& rhs, allocator_type alloc) noexcept;
    Secp256k1Private(const Secp256k1Private&) = delete;
    Secp256k1Private(Secp256k1Private&&) = delete;
    auto operator=(const Secp256k1Private&) -> Secp256k1Private& = delete;
    auto operator=(Secp256k1Private&&) -> Secp256k1Private& = delete;

    ~Secp256k1Private() override;
};
} // namespace kessal::crypto::asymmetric::key
