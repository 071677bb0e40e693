#pragma once

#include "kessal/crypto/asymmetric/key/EllipticCurvePrivate.hpp"
#include "kessal/crypto/asymmetric/key/HD.internal.hpp"

namespace kessal::crypto::asymmetric::key
{
/// The private side of an HD key. An object of this class itself is a blank key of the kind: it holds no key
/// material and answers as a blank key, except that it casts to itself.
class HDPrivate : virtual public internal::key::HD, virtual public EllipticCurvePrivate
{
public:
    [[nodiscard]] auto asHD() const noexcept -> const internal::key::HD& override { return *this; }
    [[nodiscard]] auto asHDPrivate() const noexcept -> const HDPrivate& override { return *this; }
    [[nodiscard]] auto clone(allocator_type alloc) const noexcept -> asymmetric::KeyPrivate* override;

    [[nodiscard]] auto asHD() noexcept -> internal::key::HD& override { return *this; }
    [[nodiscard]] auto asHDPrivate() noexcept -> HDPrivate& override { return *this; }

    [[nodiscard]] auto get_deleter() noexcept -> delete_function override;

    explicit HDPrivate(allocator_type alloc) noexcept;
    HDPrivate(const HDPrivate& rhs, allocator_type alloc) noexcept;
    HDPrivate(const HDPrivate&) = delete;
    HDPrivate(HDPrivate&&) = delete;
    auto operator=(const HDPrivate&) -> HDPrivate& = delete;
    auto operator=(HDPrivate&&) -> HDPrivate& = delete;

    ~HDPrivate() override;
};
} // namespace kessal::crypto::asymmetric::key
