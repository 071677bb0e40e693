#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "kessal/util/ConstantMap.hpp"

namespace kessal::util
{
/// Names of an enumeration's values, looked up both ways from one table. Values and names must each be
/// unique (a duplicate fails to compile when the table is constexpr).
/// `constexpr auto kind_names = make_enum_names<Kind>({{Kind::A, "a"}, {Kind::B, "b"}});`
template <typename E, std::size_t N>
requires std::is_enum_v<E>
class EnumNames
{
public:
    /// Empty for a value the table does not name.
    [[nodiscard]] constexpr auto Name(E value) const noexcept -> std::optional<std::string_view>
    {
        if (const auto i = by_value_.find(value); by_value_.end() != i) { return i->second; }

        return std::nullopt;
    }
    /// Empty for a text that is not exactly one of the names.
    [[nodiscard]] constexpr auto Value(std::string_view name) const noexcept -> std::optional<E>
    {
        if (const auto i = by_name_.find(name); by_name_.end() != i) { return i->second; }

        return std::nullopt;
    }
    [[nodiscard]] constexpr auto size() const noexcept -> std::size_t { return N; }

    constexpr explicit EnumNames(const std::pair<E, std::string_view> (&items)[N])
        : by_value_(items)
        , by_name_(swapped(items))
    {}

private:
    ConstantMap<E, std::string_view, N> by_value_;
    ConstantMap<std::string_view, E, N> by_name_;

    static constexpr auto swapped(const std::pair<E, std::string_view> (&items)[N])
        -> std::array<std::pair<std::string_view, E>, N>
    {
        auto out = std::array<std::pair<std::string_view, E>, N>{};

        for (auto i = std::size_t{0}; i < N; ++i) {
            out[i] = {items[i].second, items[i].first};
        }

        return out;
    }
};

template <typename E, std::size_t N>
[[nodiscard]] constexpr auto make_enum_names(const std::pair<E, std::string_view> (&items)[N])
    -> EnumNames<E, N>
{
    return EnumNames<E, N>{items};
}
} // namespace kessal::util
