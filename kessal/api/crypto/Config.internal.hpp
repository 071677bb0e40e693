#pragma once

#include "kessal/api/crypto/Config.hpp"

namespace kessal::api::crypto::internal
{
class Config : virtual public crypto::Config
{
public:
    [[nodiscard]] auto InternalConfig() const noexcept -> const internal::Config& final { return *this; }
    [[nodiscard]] auto InternalConfig() noexcept -> internal::Config& final { return *this; }

protected:
    Config() noexcept = default;
};
} // namespace kessal::api::crypto::internal
