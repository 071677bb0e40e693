#include "evmrpc/eth/transaction/Hex.hpp"

#include <boost/algorithm/hex.hpp>
#include <boost/multiprecision/cpp_int.hpp>

#include <iterator>

namespace redezevado::eth::transaction
{
auto hex_to_bytes(const std::string& text) -> std::vector<unsigned char>
{
    auto begin = text.begin();
    if (text.size() >= 2 && text[0] == '0' && text[1] == 'x') begin += 2;
    auto out = std::vector<unsigned char>{};
    out.reserve(static_cast<std::size_t>(text.end() - begin) / 2);
    boost::algorithm::unhex(begin, text.end(), std::back_inserter(out));
    return out;
}

auto number_to_bytes(std::uint64_t number) -> std::vector<unsigned char>
{
    if (number == 0) return {0x00};
    auto out = std::vector<unsigned char>{};
    for (auto shift = 56; shift >= 0; shift -= 8) {
        const auto byte = static_cast<unsigned char>((number >> shift) & 0xff);
        if (!out.empty() || byte != 0) out.push_back(byte);
    }
    return out;
}

auto number_to_bytes(std::uint32_t number) -> std::vector<unsigned char>
{
    return number_to_bytes(static_cast<std::uint64_t>(number));
}

auto number_to_bytes(std::int64_t number) -> std::vector<unsigned char>
{
    return number_to_bytes(static_cast<std::uint64_t>(number));
}

auto number_to_bytes(const boost::multiprecision::int128_t& number) -> std::vector<unsigned char>
{
    if (number == 0) return {0x00};
    auto out = std::vector<unsigned char>{};
    boost::multiprecision::export_bits(number, std::back_inserter(out), 8, true);
    return out;
}
} // namespace redezevado::eth::transaction
