#pragma once

#include <memory>

namespace kessal::api::internal
{
class Session;
} // namespace kessal::api::internal

namespace kessal::api::network::internal
{
/// A session's data-distribution services. Its own bodies form the blank services, which start nothing.
class VQDHT
{
public:
    /// New blank services.
    [[nodiscard]] static auto Blank() noexcept(false) -> std::unique_ptr<VQDHT>;

    /// Starts the services for `session`; called once when the session starts.
    virtual auto Start(std::shared_ptr<const api::internal::Session> session) noexcept -> void;

    VQDHT() = default;
    VQDHT(const VQDHT&) = delete;
    VQDHT(VQDHT&&) = delete;
    auto operator=(const VQDHT&) -> VQDHT& = delete;
    auto operator=(VQDHT&&) -> VQDHT& = delete;

    virtual ~VQDHT() = default;
};
} // namespace kessal::api::network::internal
