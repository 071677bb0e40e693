#pragma once

#include "kessal/crypto/asymmetric/key/Ed25519.internal.hpp"
#include "kessal/crypto/asymmetric/key/HDPrivate.hpp"

namespace kessal::crypto::asymmetric::key
{
/// The private side of an Ed25519 key. An object of this class itself is a blank key of the kind: it holds no
/// key material and answers as a blank key, except that it casts to itself.
class Ed25519Private : virtual public internal::key::Ed25519, virtual public HDPrivate
{
public:
    [[nodiscard]] auto asEd25519() const noexcept -> const internal::key::Ed25519& override { return *this; }
    [[nodiscard]] auto asEd25519Private() const noexcept -> const Ed25519Private& override { return *this; }
    [[nodiscard]] auto clone(allocator_type alloc) const noexcept -> asymmetric::KeyPrivate* override;

    [[nodiscard]] auto asEd25519() noexcept -> internal::key::Ed25519& override { return *this; }
    [[nodiscard]] auto asEd25519Private() noexcept -> Ed25519Private& override { return *this; }

    [[nodiscard]] auto get_deleter() noexcept -> delete_function override;

    explicit Ed25519Private(allocator_type alloc) noexcept;
    Ed25519Private(const Ed25519Private& rhs, allocator_type alloc) noexcept;
    Ed25519Private(const Ed25519Private&) = delete;
    Ed25519Private(Ed25519Private&&) = delete;
    auto operator=(const Ed25519Private&) -> Ed25519Private& = delete;
    auto operator=(Ed25519Private&&) -> Ed25519Private& = delete;

    ~Ed25519Private() override;
};
} // namespace kessal::crypto::asymmetric::key
