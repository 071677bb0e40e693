#pragma once

#include <memory_resource>
#include <string_view>

#include "kessal/util/alloc/Aware.hpp"

namespace kessal::internal
{
class PasswordPrompt;
} // namespace kessal::internal

namespace kessal
{
class PasswordPromptPrivate;

/// Carries the reason for a password request to the user and, once known, the password itself, so that a
/// chain of calls asks at most once. Made by the session factory; used by one operation at a time.
class PasswordPrompt final : public util::alloc::Aware
{
public:
    [[nodiscard]] auto GetDisplayString() const noexcept -> std::string_view;
    [[nodiscard]] auto Internal() const noexcept -> const internal::PasswordPrompt&;
    [[nodiscard]] auto Internal() noexcept -> internal::PasswordPrompt&;

    [[nodiscard]] auto get_allocator() const noexcept -> allocator_type final;
    /// The delete function of the implementation, not of the prompt.
    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;

    /// Takes ownership; a null pointer is a broken invariant.
    explicit PasswordPrompt(PasswordPromptPrivate* imp) noexcept;
    /// A copy in `alloc`, password included.
    PasswordPrompt(const PasswordPrompt& rhs, allocator_type alloc) noexcept(false);
    /// The source is left without implementation: only destruction is allowed afterwards. Moving from such a
    /// prompt is a broken invariant.
    PasswordPrompt(PasswordPrompt&& rhs) noexcept;
    PasswordPrompt(const PasswordPrompt&) = delete;
    auto operator=(const PasswordPrompt&) -> PasswordPrompt& = delete;
    auto operator=(PasswordPrompt&&) -> PasswordPrompt& = delete;

    ~PasswordPrompt() final;

private:
    PasswordPromptPrivate* imp_;
};
} // namespace kessal
