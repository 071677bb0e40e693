#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <utility>

namespace kessal::util
{
/// A fixed table of key/value pairs, sorted once (at compile time when declared constexpr) and searched
/// by binary search. Keys must be unique: a duplicate fails to compile in a constant expression and
/// throws std::logic_error otherwise.
/// `constexpr auto names = make_constant_map<Kind, std::string_view>({{Kind::A, "a"}, {Kind::B, "b"}});`
template <typename Key, typename Value, std::size_t N, typename Compare = std::less<Key>>
class ConstantMap
{
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using const_iterator = const value_type*;

    [[nodiscard]] constexpr auto begin() const noexcept -> const_iterator { return items_.data(); }
    [[nodiscard]] constexpr auto end() const noexcept -> const_iterator { return items_.data() + N; }
    [[nodiscard]] constexpr auto size() const noexcept -> std::size_t { return N; }
    [[nodiscard]] constexpr auto empty() const noexcept -> bool { return 0u == N; }

    /// The entry of `key`, or end().
    [[nodiscard]] constexpr auto find(const Key& key) const noexcept -> const_iterator
    {
        const auto* i = std::lower_bound(begin(), end(), key, [](const value_type& item, const Key& k) {
            return Compare{}(item.first, k);
        });

        if ((end() != i) && (false == Compare{}(key, i->first))) { return i; }

        return end();
    }
    [[nodiscard]] constexpr auto contains(const Key& key) const noexcept -> bool
    {
        return end() != find(key);
    }
    [[nodiscard]] constexpr auto count(const Key& key) const noexcept -> std::size_t
    {
        return contains(key) ? 1u : 0u;
    }
    /// The value of `key`; throws std::out_of_range when the table has none.
    [[nodiscard]] constexpr auto at(const Key& key) const -> const Value&
    {
        const auto i = find(key);

        if (end() == i) { throw std::out_of_range{"key not found in constant table"}; }

        return i->second;
    }

    constexpr explicit ConstantMap(const std::array<value_type, N>& items)
        : items_(items)
    {
        std::sort(items_.begin(), items_.end(), [](const value_type& lhs, const value_type& rhs) {
            return Compare{}(lhs.first, rhs.first);
        });
        const auto duplicate =
            std::adjacent_find(items_.begin(), items_.end(), [](const auto& lhs, const auto& rhs) {
                return false == Compare{}(lhs.first, rhs.first);
            });

        if (items_.end() != duplicate) { throw std::logic_error{"duplicate key in constant table"}; }
    }
    constexpr explicit ConstantMap(const value_type (&items)[N])
        : ConstantMap(std::to_array(items))
    {}

private:
    std::array<value_type, N> items_;
};

template <typename Key, typename Value, std::size_t N>
[[nodiscard]] constexpr auto make_constant_map(const std::pair<Key, Value> (&items)[N])
    -> ConstantMap<Key, Value, N>
{
    return ConstantMap<Key, Value, N>{items};
}
} // namespace kessal::util
