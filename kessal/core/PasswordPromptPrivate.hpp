#pragma once

#include <string>
#include <string_view>

#include "kessal/base/Secret.hpp"
#include "kessal/core/PasswordPrompt.internal.hpp"
#include "kessal/util/alloc/Aware.hpp"

namespace kessal
{
/// The state of a prompt: its session, the display text and the password (empty at first).
class PasswordPromptPrivate final : public internal::PasswordPrompt, public util::alloc::Aware
{
public:
    [[nodiscard]] auto API() const noexcept -> const api::Session& final { return api_; }
    [[nodiscard]] auto GetDisplayString() const noexcept -> std::string_view { return display_; }
    [[nodiscard]] auto Password() const noexcept -> const base::Secret& final { return password_; }
    auto ClearPassword() noexcept -> bool final;
    auto SetPassword(const base::Secret& password) noexcept -> bool final;

    [[nodiscard]] auto get_allocator() const noexcept -> allocator_type final;
    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;

    /// Copies `display` into `alloc`; the password starts empty.
    PasswordPromptPrivate(const api::Session& api, std::string_view display,
                          allocator_type alloc) noexcept(false);
    /// Session, text and password.
    PasswordPromptPrivate(const PasswordPromptPrivate& rhs, allocator_type alloc) noexcept(false);
    PasswordPromptPrivate(const PasswordPromptPrivate&) = delete;
    PasswordPromptPrivate(PasswordPromptPrivate&&) = delete;
    auto operator=(const PasswordPromptPrivate&) -> PasswordPromptPrivate& = delete;
    auto operator=(PasswordPromptPrivate&&) -> PasswordPromptPrivate& = delete;

    ~PasswordPromptPrivate() final;

private:
    const api::Session& api_;
    const std::pmr::string display_;
    base::Secret password_;
};
} // namespace kessal
