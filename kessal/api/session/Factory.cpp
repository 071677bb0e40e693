#include "kessal/api/session/Factory.hpp"

#include "kessal/api/session/Factory.internal.hpp"
#include "kessal/core/PasswordPrompt.hpp"

namespace kessal::api::session
{
Factory::Factory(internal::Factory* imp) noexcept
    : api::Factory(imp)
    , session_(imp)
{}

auto Factory::Internal() const noexcept -> const internal::Factory&
{
    return *session_;
}

auto Factory::PasswordPrompt(std::string_view text) const noexcept(false) -> kessal::PasswordPrompt
{
    return session_->PasswordPrompt(text);
}

auto Factory::PasswordPrompt(const kessal::PasswordPrompt& prompt) const noexcept(false)
    -> kessal::PasswordPrompt
{
    return session_->PasswordPrompt(prompt);
}

Factory::~Factory() = default;
} // namespace kessal::api::session
