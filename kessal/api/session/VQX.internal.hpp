#pragma once

#include "kessal/api/session/VQX.hpp"

namespace kessal::api::session::internal
{
/// What the client session holds of its notary operations. An object of this class itself is the blank
/// service a session holds while it runs no notary operation.
class VQX : public api::session::VQX
{
public:
    [[nodiscard]] auto Internal() const noexcept -> const internal::VQX& final { return *this; }
    [[nodiscard]] auto Internal() noexcept -> internal::VQX& final { return *this; }

    VQX() noexcept = default;
    VQX(const VQX&) = delete;
    VQX(VQX&&) = delete;
    auto operator=(const VQX&) -> VQX& = delete;
    auto operator=(VQX&&) -> VQX& = delete;

    ~VQX() override = default;
};
} // namespace kessal::api::session::internal
