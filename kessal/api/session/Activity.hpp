#pragma once

namespace kessal::api::session::internal
{
class Activity;
} // namespace kessal::api::session::internal

namespace kessal::api::session
{
/// The activity records of a client session: threads, mail and payment events by nym. Any thread while the
/// session lives.
class Activity
{
public:
    [[nodiscard]] virtual auto Internal() const noexcept -> const internal::Activity& = 0;
    [[nodiscard]] virtual auto Internal() noexcept -> internal::Activity& = 0;

    Activity(const Activity&) = delete;
    Activity(Activity&&) = delete;
    auto operator=(const Activity&) -> Activity& = delete;
    auto operator=(Activity&&) -> Activity& = delete;

    virtual ~Activity() = default;

protected:
    Activity() noexcept = default;
};
} // namespace kessal::api::session
