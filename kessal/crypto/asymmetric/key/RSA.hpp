#pragma once

#include "kessal/crypto/asymmetric/Key.hpp"

namespace kessal::crypto::asymmetric::key
{
/// An RSA key, or in the encryption role a Diffie-Hellman key. A blank one stands in for a key of another
/// kind.
class RSA : public asymmetric::Key
{
public:
    /// One blank key of this kind for the whole process, made on first use.
    [[nodiscard]] static auto Blank() noexcept -> RSA&;

    [[nodiscard]] auto get_deleter() noexcept -> delete_function override;

    /// Takes ownership of `imp`; a null pointer is a broken invariant.
    RSA(KeyPrivate* imp) noexcept;
    /// A blank key of this kind whose implementation lives in `alloc`.
    explicit RSA(allocator_type alloc) noexcept;
    RSA(const RSA& rhs, allocator_type alloc = {}) noexcept;
    RSA(RSA&& rhs) noexcept;
    auto operator=(RSA&& rhs) noexcept -> RSA&;
    auto operator=(const RSA&) -> RSA& = delete;

    ~RSA() override;
};
} // namespace kessal::crypto::asymmetric::key
