#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace kessal::protobuf::implementation
{
// One pair of a conversion table: a value of one of the library's enumerations and the record value that
// stands for it, both as plain numbers so that the library side needs no definition of its enumeration.
struct TranslationPair
{
    std::uint32_t library;
    int record;
};

template <std::size_t N>
using TranslationTable = std::array<TranslationPair, N>;

/// The zero value of an enumeration: what a conversion gives for a value its table does not list.
template <typename Enum>
constexpr auto zero = static_cast<Enum>(0);

/// The record value paired with the library value, or `miss` when the table lists no such library value.
template <typename Record, typename Library, std::size_t N>
constexpr auto to_record(const TranslationTable<N>& table, Library value, Record miss) noexcept -> Record
{
    const auto number = static_cast<std::uint32_t>(static_cast<std::underlying_type_t<Library>>(value));

    for (const auto& pair : table) {
        if (pair.library == number) { return static_cast<Record>(pair.record); }
    }

    return miss;
}

/// The library value paired with the record value, or `miss` when the table lists no such record value.
template <typename Library, typename Record, std::size_t N>
constexpr auto to_library(const TranslationTable<N>& table, Record value, Library miss) noexcept -> Library
{
    const auto number = static_cast<int>(value);

    for (const auto& pair : table) {
        if (pair.record == number) {
            return static_cast<Library>(static_cast<std::underlying_type_t<Library>>(pair.library));
        }
    }

    return miss;
}
} // namespace kessal::protobuf::implementation
