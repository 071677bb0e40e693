#include "evmrpc/eth/transaction/RLPEncoder.hpp"

#include <boost/multiprecision/cpp_int.hpp>

#include "evmrpc/common/utils/Converters.hpp"
#include "evmrpc/eth/transaction/Hex.hpp"

namespace redezevado::eth::transaction
{
namespace
{
constexpr auto short_string = std::uint8_t{0x80};
constexpr auto long_string = std::uint8_t{0xb7};
constexpr auto short_list = std::uint8_t{0xc0};
constexpr auto long_list = std::uint8_t{0xf7};
constexpr auto longest_short_payload = std::size_t{55};
} // namespace

auto RLPEncoder::add_item(const std::vector<unsigned char>& bytes, AdjustmentOperation operation) -> void
{
    (void)bytes.at(0);
    auto begin = bytes.begin();
    if (operation == AdjustmentOperation::TrimLeadingZeros) {
        while (begin != bytes.end() && *begin == 0x00)
            ++begin;
    }
    const auto size = static_cast<std::size_t>(bytes.end() - begin);
    if (size == 0 || (size == 1 && *begin == 0x00)) {
        buffer.push_back(short_string);
    } else if (size == 1 && *begin < short_string) {
        buffer.push_back(*begin);
    } else if (size <= longest_short_payload) {
        buffer.push_back(static_cast<unsigned char>(short_string + size));
        buffer.insert(buffer.end(), begin, bytes.end());
    } else {
        const auto length = number_to_bytes(static_cast<std::uint64_t>(size));
        buffer.push_back(static_cast<unsigned char>(long_string + length.size()));
        buffer.insert(buffer.end(), length.begin(), length.end());
        buffer.insert(buffer.end(), begin, bytes.end());
    }
}

auto RLPEncoder::add_item(const std::string& hex, AdjustmentOperation operation) -> void
{
    add_item(hex_to_bytes(hex), operation);
}

auto RLPEncoder::add_item(const unsigned int& number, AdjustmentOperation operation) -> void
{
    add_item(number_to_bytes(static_cast<std::uint32_t>(number)), operation);
}

auto RLPEncoder::add_item(const boost::multiprecision::int128_t& number, AdjustmentOperation operation)
    -> void
{
    add_item(number_to_bytes(number), operation);
}

auto RLPEncoder::encode_message() -> void
{
    if (encoded) return;
    const auto payload = buffer.size() - 1;
    if (payload <= longest_short_payload) {
        buffer[0] = static_cast<unsigned char>(short_list + payload);
    } else {
        const auto length = number_to_bytes(static_cast<std::uint64_t>(payload));
        buffer[0] = static_cast<unsigned char>(long_list + length.size());
        buffer.insert(buffer.begin() + 1, length.begin(), length.end());
    }
    encoded = true;
}

auto RLPEncoder::get_result() -> std::vector<unsigned char>
{
    encode_message();
    return buffer;
}

auto RLPEncoder::get_result_as_hex() -> std::string
{
    encode_message();
    return common::utils::to_hex(buffer).substr(2);
}
} // namespace redezevado::eth::transaction
