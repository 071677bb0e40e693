#pragma once

#include "kessal/crypto/asymmetric/key/EllipticCurve.internal.hpp"

namespace kessal::crypto::asymmetric::internal::key
{
/// What the library asks of an HD key; it adds nothing to the operations of its base.
class HD : virtual public EllipticCurve
{
public:
    /// One object of this interface itself, shared by the whole process.
    [[nodiscard]] static auto Blank() noexcept -> HD&
    {
        static HD blank{};

        return blank;
    }

    ~HD() override = default;

protected:
    HD() noexcept = default;
    HD(const HD&) noexcept = default;
    HD(HD&&) noexcept = default;
    auto operator=(const HD&) noexcept -> HD& = default;
    auto operator=(HD&&) noexcept -> HD& = default;
};
} // namespace kessal::crypto::asymmetric::internal::key
