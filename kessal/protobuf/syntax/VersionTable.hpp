#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "kessal/util/ConstantMap.hpp"

namespace kessal::protobuf::syntax
{
/// A read-only view of a constant, key-sorted table (a util::ConstantMap of any size), so that tables of
/// different lengths share one type. The viewed table must outlive the view; the tables of this folder
/// are constants of static storage duration.
template <typename Key, typename Value>
class ConstantTable
{
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using const_iterator = const value_type*;

    [[nodiscard]] constexpr auto begin() const noexcept -> const_iterator { return begin_; }
    [[nodiscard]] constexpr auto end() const noexcept -> const_iterator { return end_; }
    [[nodiscard]] constexpr auto size() const noexcept -> std::size_t
    {
        return static_cast<std::size_t>(end_ - begin_);
    }
    [[nodiscard]] constexpr auto empty() const noexcept -> bool { return begin_ == end_; }
    /// The entry with the largest key. The table must not be empty.
    [[nodiscard]] constexpr auto back() const noexcept -> const value_type& { return *(end_ - 1); }

    /// The entry of `key`, or end().
    [[nodiscard]] constexpr auto find(const Key& key) const noexcept -> const_iterator
    {
        const auto* i = std::lower_bound(begin_, end_, key,
                                         [](const value_type& item, const Key& k) { return item.first < k; });

        if ((end_ != i) && (false == (key < i->first))) { return i; }

        return end_;
    }
    [[nodiscard]] constexpr auto contains(const Key& key) const noexcept -> bool { return end_ != find(key); }
    [[nodiscard]] constexpr auto count(const Key& key) const noexcept -> std::size_t
    {
        return contains(key) ? 1u : 0u;
    }
    /// The value of `key`; throws std::out_of_range when the table has none.
    [[nodiscard]] constexpr auto at(const Key& key) const -> const Value&
    {
        const auto i = find(key);

        if (end_ == i) { throw std::out_of_range{"key not found in constant table"}; }

        return i->second;
    }

    template <std::size_t N>
    constexpr explicit ConstantTable(const util::ConstantMap<Key, Value, N>& table) noexcept
        : begin_(table.begin())
        , end_(table.end())
    {}

private:
    const_iterator begin_;
    const_iterator end_;
};

/// The inclusive range of nested record versions that one version of an outer record admits:
/// `first` is the minimum, `second` the maximum. The range 0-0 marks a field that this version of the
/// outer record does not carry: no nested record satisfies it.
using VersionRange = std::pair<std::uint32_t, std::uint32_t>;
/// A nested-version table: outer record version -> VersionRange, ascending, with consecutive keys.
using VersionTable = ConstantTable<std::uint32_t, VersionRange>;

/// True when a nested-version table has at least one entry, its keys start at 1 or above and follow
/// each other without a gap, and no range has its minimum above its maximum.
[[nodiscard]] constexpr auto well_formed(const VersionTable& table) noexcept -> bool
{
    if (table.empty() || (0u == table.begin()->first)) { return false; }

    auto expected = table.begin()->first;

    for (const auto& [version, range] : table) {
        if ((expected != version) || (range.first > range.second)) { return false; }

        ++expected;
    }

    return true;
}

/// An ordered set of enumerator values, held as plain integers. Views a constant, sorted array.
class EnumerationSet
{
public:
    using value_type = int;
    using const_iterator = const int*;

    [[nodiscard]] constexpr auto begin() const noexcept -> const_iterator { return begin_; }
    [[nodiscard]] constexpr auto end() const noexcept -> const_iterator { return end_; }
    [[nodiscard]] constexpr auto size() const noexcept -> std::size_t
    {
        return static_cast<std::size_t>(end_ - begin_);
    }
    [[nodiscard]] constexpr auto contains(int value) const noexcept -> bool
    {
        return std::binary_search(begin_, end_, value);
    }
    [[nodiscard]] constexpr auto count(int value) const noexcept -> std::size_t
    {
        return contains(value) ? 1u : 0u;
    }

    template <std::size_t N>
    constexpr explicit EnumerationSet(const int (&values)[N]) noexcept
        : begin_(values)
        , end_(values + N)
    {}
    constexpr EnumerationSet() noexcept = default;

private:
    const_iterator begin_{nullptr};
    const_iterator end_{nullptr};
};

/// Record version -> allowed enumerator values.
using EnumerationSetTable = ConstantTable<std::uint32_t, EnumerationSet>;
/// (record version, kind enumerator) -> allowed enumerator values; keys order by version, then kind.
using KindEnumerationSetTable = ConstantTable<std::pair<std::uint32_t, int>, EnumerationSet>;
} // namespace kessal::protobuf::syntax
