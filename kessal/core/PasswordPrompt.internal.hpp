#pragma once

namespace kessal::api
{
class Session;
} // namespace kessal::api

namespace kessal::base
{
class Secret;
} // namespace kessal::base

namespace kessal::internal
{
/// The password a prompt carries, as library code reaches it. Not synchronised.
class PasswordPrompt
{
public:
    /// The session the prompt belongs to.
    [[nodiscard]] virtual auto API() const noexcept -> const api::Session& = 0;
    [[nodiscard]] virtual auto Password() const noexcept -> const base::Secret& = 0;
    /// Wipes the password. Always true.
    virtual auto ClearPassword() noexcept -> bool = 0;
    /// Replaces the password with a copy of `password`. True unless the copy cannot be made.
    virtual auto SetPassword(const base::Secret& password) noexcept -> bool = 0;

    virtual ~PasswordPrompt() = default;

protected:
    PasswordPrompt() noexcept = default;
    PasswordPrompt(const PasswordPrompt&) noexcept = default;
    PasswordPrompt(PasswordPrompt&&) noexcept = default;
    auto operator=(const PasswordPrompt&) noexcept -> PasswordPrompt& = default;
    auto operator=(PasswordPrompt&&) noexcept -> PasswordPrompt& = default;
};
} // namespace kessal::internal
