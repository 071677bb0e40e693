#pragma once

#include "kessal/crypto/asymmetric/KeyPrivate.hpp"
#include "kessal/crypto/asymmetric/key/RSA.internal.hpp"

namespace kessal::crypto::asymmetric::key
{
/// The private side of an RSA key. An object of this class itself is a blank key of the kind: it holds no key
/// material and answers as a blank key, except that it casts to itself.
class RSAPrivate : virtual public internal::key::RSA, virtual public asymmetric::KeyPrivate
{
public:
    [[nodiscard]] auto asRSA() const noexcept -> const internal::key::RSA& override { return *this; }
    [[nodiscard]] auto asRSAPrivate() const noexcept -> const RSAPrivate& override { return *this; }
    [[nodiscard]] auto clone(allocator_type alloc) const noexcept -> asymmetric::KeyPrivate* override;

    [[nodiscard]] auto asRSA() noexcept -> internal::key::RSA& override { return *this; }
    [[nodiscard]] auto asRSAPrivate() noexcept -> RSAPrivate& override { return *this; }

    [[nodiscard]] auto get_deleter() noexcept -> delete_function override;

    explicit RSAPrivate(allocator_type alloc) noexcept;
    RSAPrivate(const RSAPrivate& rhs, allocator_type alloc) noexcept;
    RSAPrivate(const RSAPrivate&) = delete;
    RSAPrivate(RSAPrivate&&) = delete;
    auto operator=(const RSAPrivate&) -> RSAPrivate& = delete;
    auto operator=(RSAPrivate&&) -> RSAPrivate& = delete;

    ~RSAPrivate() override;
};
} // namespace kessal::crypto::asymmetric::key
