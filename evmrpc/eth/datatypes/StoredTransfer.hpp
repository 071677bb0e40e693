#pragma once

#include <string>

#include "evmrpc/common/datatypes/Transfer.hpp"

namespace redezevado::eth::datatypes
{
/// The stored text of one transfer: a compact JSON object of eight strings in key order, the amount as a
/// whole number of wei. Throws std::runtime_error for an amount that is no decimal number, and nlohmann's
/// type_error for a text field that is not UTF-8.
[[nodiscard]] auto convert_to_json(const common::datatypes::Transfer& transfer) -> std::string;
/// The record of one stored text, its amount as exact ether text with at least ten places. Never throws: a
/// text that cannot be read is logged on the default logger and gives the record as read so far.
[[nodiscard]] auto convert_from_json(const std::string& text) -> common::datatypes::Transfer;
} // namespace redezevado::eth::datatypes
