#pragma once

#include "kessal/api/session/UI.hpp"

namespace kessal::api::crypto
{
class Blockchain;
} // namespace kessal::api::crypto

namespace kessal::api::session::internal
{
/// What the client session drives of its UI models. An object of this class itself is the blank service a
/// session holds while it offers no model: nothing to start or stop.
class UI : public api::session::UI
{
public:
    [[nodiscard]] auto Internal() const noexcept -> const internal::UI& final { return *this; }
    [[nodiscard]] auto Internal() noexcept -> internal::UI& final { return *this; }

    /// Starts the models' update manager; called once when the session starts.
    virtual auto Start() noexcept -> void {}
    /// Shuts every model down; called once when the session cleans up.
    virtual auto Shutdown() noexcept -> void {}

    UI() noexcept = default;
    UI(const UI&) = delete;
    UI(UI&&) = delete;
    auto operator=(const UI&) -> UI& = delete;
    auto operator=(UI&&) -> UI& = delete;

    ~UI() override = default;
};
} // namespace kessal::api::session::internal
