#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "evmrpc/common/datatypes/Int128.hpp"

namespace redezevado::eth::transaction
{
enum class AdjustmentOperation : std::uint32_t
{
    TrimLeadingZeros = 0, // numbers: their minimal form
    KeepLeadingZeros = 1, // byte strings: taken as they are
};

/// One RLP list of byte-string items. Add every item, then take the result; the list header is written once.
struct RLPEncoder
{
    std::vector<unsigned char> buffer{0x00}; // the first byte is kept for the list header
    bool encoded{false};

    /// Appends one item. Throws std::out_of_range for an empty byte sequence.
    auto add_item(const std::vector<unsigned char>& bytes, AdjustmentOperation operation) -> void;
    auto add_item(const std::string& hex, AdjustmentOperation operation) -> void;
    auto add_item(const unsigned int& number, AdjustmentOperation operation) -> void;
    auto add_item(const common::datatypes::int128_t& number, AdjustmentOperation operation) -> void;

    auto encode_message() -> void;
    [[nodiscard]] auto get_result() -> std::vector<unsigned char>;
    /// Upper-case hex of the list, without prefix.
    [[nodiscard]] auto get_result_as_hex() -> std::string;
};
} // namespace redezevado::eth::transaction
