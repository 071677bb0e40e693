#pragma once

#include "kessal/api/session/Workflow.hpp"

namespace kessal::api::session::internal
{
/// What the client session holds of its payment workflows. An object of this class itself is the blank
/// service a session holds while it follows no workflow.
class Workflow : public api::session::Workflow
{
public:
    [[nodiscard]] auto Internal() const noexcept -> const internal::Workflow& final { return *this; }
    [[nodiscard]] auto Internal() noexcept -> internal::Workflow& final { return *this; }

    Workflow() noexcept = default;
    Workflow(const Workflow&) = delete;
    Workflow(Workflow&&) = delete;
    auto operator=(const Workflow&) -> Workflow& = delete;
    auto operator=(Workflow&&) -> Workflow& = delete;

    ~Workflow() override = default;
};
} // namespace kessal::api::session::internal
