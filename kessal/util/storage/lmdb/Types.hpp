#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace kessal::base
{
class ByteArray;
} // namespace kessal::base

namespace kessal::util::storage::lmdb
{
/// Which values of a key a load delivers: the first only, or every value in the table's order.
enum class Mode : bool
{
    One = false,
    Multiple = true
};
/// The direction of a walk over a whole table.
enum class Dir : bool
{
    Forward = false,
    Backward = true
};

/// Receives one stored value.
using Callback = std::function<void(std::string_view)>;
/// Receives a key and its value; returning false ends the walk.
using ReadCallback = std::function<bool(std::string_view, std::string_view)>;
/// Makes the value to store from the current one (an empty view when the key is absent).
using UpdateCallback = std::function<base::ByteArray(std::string_view)>;
/// Success and LMDB's result code (0 on success).
using Result = std::pair<bool, int>;
/// Table number to table name. The database refers to it: it must outlive the database.
using TableNames = std::map<int, const std::string, std::less<void>>;
/// Table number and the LMDB flags it is opened with.
using TableList = std::span<const std::pair<int, unsigned int>>;

/// LMDB's text for the result's code.
[[nodiscard]] auto print(const Result& result) noexcept -> std::string_view;
/// LMDB's text for the code.
[[nodiscard]] auto print_lmdb_error(int code) noexcept -> std::string_view;
} // namespace kessal::util::storage::lmdb
