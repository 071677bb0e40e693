#pragma once

namespace kessal::api::session::internal
{
class UI;
} // namespace kessal::api::session::internal

namespace kessal::api::session
{
/// The UI models of a client session, made on first request and kept for the session's life. Any thread
/// while the session lives.
class UI
{
public:
    [[nodiscard]] virtual auto Internal() const noexcept -> const internal::UI& = 0;
    [[nodiscard]] virtual auto Internal() noexcept -> internal::UI& = 0;

    UI(const UI&) = delete;
    UI(UI&&) = delete;
    auto operator=(const UI&) -> UI& = delete;
    auto operator=(UI&&) -> UI& = delete;

    virtual ~UI() = default;

protected:
    UI() noexcept = default;
};
} // namespace kessal::api::session
