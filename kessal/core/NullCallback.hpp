#pragma once

#include <string_view>

#include "kessal/util/PasswordCallback.hpp"

namespace kessal::implementation
{
/// Answers every password request with the library's default password, in text form. Stateless; any thread.
class NullCallback final : public util::PasswordCallback
{
public:
    auto runOne(base::Secret& out, std::string_view display, std::string_view key) const -> void final;
    auto runTwo(base::Secret& out, std::string_view display, std::string_view key) const -> void final;
};
} // namespace kessal::implementation

namespace kessal
{
/// Root factory functions that need no session.
class Factory
{
public:
    /// A new null callback; the caller owns it.
    [[nodiscard]] static auto NullCallback() noexcept(false) -> util::PasswordCallback*;

    Factory() = delete;
};
} // namespace kessal
