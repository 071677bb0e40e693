#pragma once

#include "kessal/api/crypto/Util.hpp"

namespace kessal::api::crypto::internal
{
class Util : virtual public crypto::Util
{
public:
    [[nodiscard]] auto InternalUtil() const noexcept -> const internal::Util& final { return *this; }
    [[nodiscard]] auto InternalUtil() noexcept -> internal::Util& final { return *this; }

protected:
    Util() noexcept = default;
};
} // namespace kessal::api::crypto::internal
