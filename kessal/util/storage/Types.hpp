#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "kessal/core/Hash.hpp"

namespace kessal::util::storage
{
/// The two halves every driver keeps its objects in.
enum class Bucket : std::uint8_t
{
    left = 0,
    right = 1
};
/// Which bucket a driver looks in first: the bucket of the same value.
enum class Search : std::uint8_t
{
    ltr = 0,
    rtl = 1
};
/// How loudly a missing object is logged: error level (verbose) or trace level (silent).
enum class ErrorReporting : std::uint8_t
{
    verbose = 0,
    silent = 1
};

/// The name of a stored object: blank, a SHA-256 digest, or a text read back from a driver.
using Key = std::variant<std::monostate, kessal::Hash, std::string>;
/// Keys and their objects' bytes, equally long and in the same order.
using Batch = std::pair<std::span<const Key>, std::span<const std::string_view>>;

/// The record form of a blank key.
inline constexpr auto blank_key_ = std::string_view{"blankblankblankblankblank"};

[[nodiscard]] auto get_search_order(Bucket bucket) noexcept -> Search;
/// The other bucket.
[[nodiscard]] auto next(Bucket bucket) noexcept -> Bucket;
/// "left" or "right".
[[nodiscard]] auto print(Bucket bucket) noexcept -> std::string_view;
/// The bucket a search looks in first.
[[nodiscard]] auto first(Search search) noexcept -> Bucket;

/// Blank: false; hash: not null; text: neither empty nor the blank text.
[[nodiscard]] auto is_valid(const Key& key) noexcept -> bool;
/// The blank text, a hash's lower-case hex, or the text.
[[nodiscard]] auto to_string(const Key& key) noexcept -> std::string;
/// The bytes a driver keys the object with: the blank text, a hash's 32 bytes, or the text.
[[nodiscard]] auto unencoded_view(const Key& key) noexcept -> std::string_view;
/// By length: under 32 bytes blank; 32 a hash of those bytes; 64 valid hex a hash; otherwise text.
[[nodiscard]] auto read(std::string_view bytes) noexcept -> Key;
/// Assigns the unencoded_view bytes.
auto write(const Key& key, std::string& out) noexcept -> void;
} // namespace kessal::util::storage
