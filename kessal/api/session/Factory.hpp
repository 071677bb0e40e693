#pragma once

#include <string_view>

#include "kessal/api/Factory.hpp"

namespace kessal
{
class PasswordPrompt;
} // namespace kessal

namespace kessal::api::session::internal
{
class Factory;
} // namespace kessal::api::session::internal

namespace kessal::api::session
{
/// The session's object factory: everything the library factory makes, plus the objects bound to a session.
/// Handed out by the session, which owns the implementation.
class Factory : public api::Factory
{
public:
    [[nodiscard]] auto Internal() const noexcept -> const internal::Factory&;
    /// A prompt of this session that asks for a password with `text`; it carries no password.
    [[nodiscard]] auto PasswordPrompt(std::string_view text) const noexcept(false) -> kessal::PasswordPrompt;
    /// A new prompt with the display text of `prompt` and no password, even when `prompt` carries one.
    [[nodiscard]] auto PasswordPrompt(const kessal::PasswordPrompt& prompt) const noexcept(false)
        -> kessal::PasswordPrompt;

    /// A null implementation is a broken invariant.
    explicit Factory(internal::Factory* imp) noexcept;
    Factory(const Factory&) = delete;
    Factory(Factory&&) = delete;
    auto operator=(const Factory&) -> Factory& = delete;
    auto operator=(Factory&&) -> Factory& = delete;

    ~Factory() override;

private:
    internal::Factory* session_;
};
} // namespace kessal::api::session
