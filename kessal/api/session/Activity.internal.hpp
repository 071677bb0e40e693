#pragma once

#include "kessal/api/session/Activity.hpp"

namespace kessal::api::session::internal
{
/// What the client session holds of its activity records. An object of this class itself is the blank
/// service a session holds while it records no activity.
class Activity : public api::session::Activity
{
public:
    [[nodiscard]] auto Internal() const noexcept -> const internal::Activity& final { return *this; }
    [[nodiscard]] auto Internal() noexcept -> internal::Activity& final { return *this; }

    Activity() noexcept = default;
    Activity(const Activity&) = delete;
    Activity(Activity&&) = delete;
    auto operator=(const Activity&) -> Activity& = delete;
    auto operator=(Activity&&) -> Activity& = delete;

    ~Activity() override = default;
};
} // namespace kessal::api::session::internal
