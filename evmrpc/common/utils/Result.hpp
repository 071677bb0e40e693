#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "evmrpc/common/utils/Stacktrace.hpp"

namespace redezevado::common::utils
{
enum class Status : std::uint32_t
{
    Ok = 0,
    Error = 1,
};

/// A value or an error text: what every operation of the library returns. A default-constructed Result holds
/// neither and counts as a success; reading the side it does not hold is a programming error and throws a
/// std::logic_error that carries the stack.
template <typename T, typename E = std::string>
class Result
{
public:
    std::optional<E> error;
    Status status{Status::Ok};
    std::optional<T> value;

    Result() = default;
    template <typename... Args>
    Result(Status s, Args&&... args)
    {
        if (s == Status::Error) {
            if constexpr (std::is_constructible_v<E, Args...>) {
                set_error(std::forward<Args>(args)...);
            } else {
                throw_stacktrace("An error cannot be made of these arguments. Stacktrace ");
            }
        } else {
            if constexpr (std::is_constructible_v<T, Args...>) {
                set_value(std::forward<Args>(args)...);
            } else {
                throw_stacktrace("A value cannot be made of these arguments. Stacktrace ");
            }
        }
    }

    template <typename... Args>
    auto set_value(Args&&... args) -> Result&
    {
        value.reset();
        value.emplace(std::forward<Args>(args)...);
        error.reset();
        status = Status::Ok;
        return *this;
    }
    template <typename... Args>
    auto set_error(Args&&... args) -> Result&
    {
        value.reset();
        error.emplace(std::forward<Args>(args)...);
        status = Status::Error;
        return *this;
    }

    [[nodiscard]] auto has_value() const noexcept -> bool { return value.has_value(); }
    [[nodiscard]] auto get_value() const -> const T&
    {
        if (!value) throw_stacktrace("Value is not set for the object. Stacktrace ");
        return *value;
    }
    [[nodiscard]] auto get_value() -> T&
    {
        if (!value) throw_stacktrace("Value is not set for the object. Stacktrace ");
        return *value;
    }
    [[nodiscard]] auto get_error() const -> const E&
    {
        if (!error) throw_stacktrace("Doesn't make sense to return error if value is set. Stacktrace ");
        return *error;
    }

    friend auto operator==(const Result&, const Result&) -> bool = default;
};

/// The form without a value: a success exactly when it holds no error.
template <typename E>
class Result<void, E>
{
public:
    std::optional<E> error;
    Status status{Status::Ok};

    Result() = default;
    template <typename... Args>
    Result(Status s, Args&&... args)
    {
        if (s == Status::Error) set_error(std::forward<Args>(args)...);
    }

    auto set_value() -> Result&
    {
        error.reset();
        status = Status::Ok;
        return *this;
    }
    template <typename... Args>
    auto set_error(Args&&... args) -> Result&
    {
        error.emplace(std::forward<Args>(args)...);
        status = Status::Error;
        return *this;
    }

    [[nodiscard]] auto has_error() const noexcept -> bool { return error.has_value(); }
    [[nodiscard]] auto get_error() const -> const E&
    {
        if (!error) throw_stacktrace("Doesn't make sense to return error if value is set. Stacktrace ");
        return *error;
    }

    friend auto operator==(const Result&, const Result&) -> bool = default;
};
} // namespace redezevado::common::utils
