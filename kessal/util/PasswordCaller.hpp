#pragma once

#include <string_view>

namespace kessal
{
class PasswordPrompt;
} // namespace kessal

namespace kessal::base
{
class Secret;
} // namespace kessal::base

namespace kessal::util
{
class PasswordCallback;

/// Forwards the library's password requests to the host's callback. Not synchronised: set the callback before
/// anyone asks.
class PasswordCaller
{
public:
    /// Asks once: the callback's runOne with the prompt's display text and `key`. Asking without a callback
    /// is a broken invariant.
    auto AskOnce(const PasswordPrompt& prompt, base::Secret& out, std::string_view key) const noexcept(false)
        -> void;
    /// Asks for a new password, entered twice: the callback's runTwo. Asking without a callback is a broken
    /// invariant.
    auto AskTwice(const PasswordPrompt& prompt, base::Secret& out, std::string_view key) const noexcept(false)
        -> void;
    [[nodiscard]] auto HaveCallback() const noexcept -> bool;
    /// Not owned; may replace an earlier one, or clear it with nullptr.
    auto SetCallback(PasswordCallback* callback) noexcept -> void;

    PasswordCaller() noexcept = default;
    PasswordCaller(const PasswordCaller&) = delete;
    PasswordCaller(PasswordCaller&&) = delete;
    auto operator=(const PasswordCaller&) -> PasswordCaller& = delete;
    auto operator=(PasswordCaller&&) -> PasswordCaller& = delete;
    ~PasswordCaller() = default;

private:
    PasswordCallback* callback_{nullptr};

    auto callback() const noexcept -> const PasswordCallback&;
};
} // namespace kessal::util
