#pragma once

#include <memory>

namespace kessal
{
/// An atomic boolean behind an interface, handed around by reference as a running flag or used for state
/// bits. Every operation is one sequentially consistent atomic operation; any thread.
class Flag
{
public:
    /// A new flag holding `value`.
    [[nodiscard]] static auto Factory(bool value) noexcept(false) -> std::unique_ptr<Flag>;

    virtual operator bool() const noexcept = 0;
    /// Sets false; true when this call changed the value.
    virtual auto Off() noexcept -> bool = 0;
    /// Sets true; true when this call changed the value.
    virtual auto On() noexcept -> bool = 0;
    /// Stores `value`; returns the previous value.
    virtual auto Set(bool value) noexcept -> bool = 0;
    /// Inverts the value; returns the previous value.
    virtual auto Toggle() noexcept -> bool = 0;

    virtual ~Flag() = default;

    /// A new independent flag with the current value.
    [[nodiscard]] virtual auto clone() const noexcept(false) -> std::unique_ptr<Flag> = 0;

protected:
    Flag() noexcept = default;
    Flag(const Flag&) = delete;
    Flag(Flag&&) = delete;
    auto operator=(const Flag&) -> Flag& = delete;
    auto operator=(Flag&&) -> Flag& = delete;
};
} // namespace kessal
