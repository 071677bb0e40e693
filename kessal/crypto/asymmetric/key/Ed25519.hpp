#pragma once

#include "kessal/crypto/asymmetric/key/HD.hpp"

namespace kessal::crypto::asymmetric::key
{
/// An Ed25519 key. A blank one stands in for a key of another kind.
class Ed25519 : public HD
{
public:
    /// One blank key of this kind for the whole process, made on first use.
    [[nodiscard]] static auto Blank() noexcept -> Ed25519&;

    [[nodiscard]] auto get_deleter() noexcept -> delete_function override;

    /// Takes ownership of `imp`; a null pointer is a broken invariant.
    Ed25519(KeyPrivate* imp) noexcept;
    /// A blank key of this kind whose implementation lives in `alloc`.
    explicit Ed25519(allocator_type alloc) noexcept;
    Ed25519(const Ed25519& rhs, allocator_type alloc = {}) noexcept;
    Ed25519(Ed25519&& rhs) noexcept;
    auto operator=(Ed25519&& rhs) noexcept -> Ed25519&;
    auto operator=(const Ed25519&) -> Ed25519& = delete;

    ~Ed25519() override;
};
} // namespace kessal::crypto::asymmetric::key
