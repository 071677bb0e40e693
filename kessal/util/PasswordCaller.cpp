#include "kessal/util/PasswordCaller.hpp"

#include <source_location>

#include "kessal/core/PasswordPrompt.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/PasswordCallback.hpp"

namespace kessal::util
{
auto PasswordCaller::AskOnce(const PasswordPrompt& prompt, base::Secret& out, std::string_view key) const
    noexcept(false) -> void
{
    callback().runOne(out, prompt.GetDisplayString(), key);
}

auto PasswordCaller::AskTwice(const PasswordPrompt& prompt, base::Secret& out, std::string_view key) const
    noexcept(false) -> void
{
    callback().runTwo(out, prompt.GetDisplayString(), key);
}

auto PasswordCaller::callback() const noexcept -> const PasswordCallback&
{
    if (nullptr == callback_) { util::broken_invariant("the password caller holds a callback"); }

    return *callback_;
}

auto PasswordCaller::HaveCallback() const noexcept -> bool
{
    return nullptr != callback_;
}

auto PasswordCaller::SetCallback(PasswordCallback* callback) noexcept -> void
{
    callback_ = callback;
}
} // namespace kessal::util
