#pragma once

#include <type_traits>
#include <utility>

namespace kessal::util
{
/// Runs a callable when the scope ends, however it ends, unless Dismiss() was called first. The callable
/// must not throw: the guard runs it from a destructor.
/// `auto guard = ScopeGuard{[&] { undo(); }};`
template <typename F>
requires std::is_invocable_v<F&>
class [[nodiscard]] ScopeGuard
{
public:
    /// The callable will not run.
    auto Dismiss() noexcept -> void { active_ = false; }

    explicit ScopeGuard(F action) noexcept(std::is_nothrow_move_constructible_v<F>)
        : action_(std::move(action))
        , active_(true)
    {}
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard(ScopeGuard&&) = delete;
    auto operator=(const ScopeGuard&) -> ScopeGuard& = delete;
    auto operator=(ScopeGuard&&) -> ScopeGuard& = delete;
    ~ScopeGuard()
    {
        if (active_) { action_(); }
    }

private:
    F action_;
    bool active_;
};
} // namespace kessal::util
