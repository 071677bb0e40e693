#pragma once

#include <string_view>

namespace kessal::base
{
class Secret;
} // namespace kessal::base

namespace kessal::util
{
/// What a host application implements to answer the library's password requests. Runs on whatever thread
/// asks; a host that needs its user-interface thread arranges that itself.
class PasswordCallback
{
public:
    /// Asks for a password once and writes it into `out`.
    virtual auto runOne(base::Secret& out, std::string_view display, std::string_view key) const -> void = 0;
    /// Asks for a new password twice (entry and confirmation) and writes it into `out`.
    virtual auto runTwo(base::Secret& out, std::string_view display, std::string_view key) const -> void = 0;

    virtual ~PasswordCallback() = default;

protected:
    PasswordCallback() noexcept = default;
    PasswordCallback(const PasswordCallback&) = default;
    PasswordCallback(PasswordCallback&&) = default;
    auto operator=(const PasswordCallback&) -> PasswordCallback& = default;
    auto operator=(PasswordCallback&&) -> PasswordCallback& = default;
};
} // namespace kessal::util
