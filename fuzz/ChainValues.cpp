// Hex texts of chain values, the first byte choosing the reader: 0 an EVM native amount, 1 a blockchain
// hash, 2 a token descriptor's id. What is read has one optional prefix and hex digits after it, and writes
// back to the same value.

#include <algorithm>
#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

#include "fuzz/Common.hpp"
#include "kessal/base/ByteArray.hpp"
#include "kessal/blockchain/Hash.hpp"
#include "kessal/blockchain/style/evm/Amount.hpp"
#include "kessal/blockchain/token/cashtoken/Value.hpp"
#include "kessal/core/Hex.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/util/Bytes.hpp"

namespace
{
namespace evm = kessal::blockchain::style::evm;

auto digits_only(std::string_view text) -> bool
{
    return std::ranges::all_of(kessal::strip_hex_prefix(text), [](char c) {
        return (('0' <= c) && (c <= '9')) || (('a' <= c) && (c <= 'f')) || (('A' <= c) && (c <= 'F'));
    });
}

auto amount(std::string_view input) -> void
{
    const auto value = evm::native_to_amount(input);

    if (false == value.has_value()) { return; }

    fuzz::require(digits_only(input));
    auto text = std::string{};
    fuzz::require(evm::amount_to_native(*value, kessal::util::writer(text)));
    fuzz::require(value == evm::native_to_amount(text));
}

auto hash(std::string_view input) -> void
{
    try {
        const auto value = kessal::blockchain::Hash{kessal::util::hex_type, input};

        if (input.empty()) {
            fuzz::require(value.IsNull());

            return;
        }

        const auto digits = kessal::strip_hex_prefix(input).size();
        fuzz::require(digits_only(input) && ((63u == digits) || (64u == digits)));
        fuzz::require(value == kessal::blockchain::Hash(kessal::util::hex_type, value.asHex()));
    } catch (const std::exception&) {}
}

auto token(std::string_view input) -> void
{
    try {
        const auto value = kessal::blockchain::token::from_hex(kessal::blockchain::type::Type::Ethereum,
                                                               kessal::blockchain::token::Type::erc20, input);
        const auto bytes = kessal::base::ByteArray{kessal::util::hex_type, input};
        const auto id = std::string_view{reinterpret_cast<const char*>(value.id.data()), value.id.size()};
        const auto read = bytes.Bytes().substr(0u, id.size());
        fuzz::require(digits_only(input));
        fuzz::require(id.substr(0u, read.size()) == read);
        fuzz::require(id.find_first_not_of('\0', read.size()) == std::string_view::npos);
    } catch (const std::exception&) {}
}
} // namespace

extern "C" auto LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) -> int
{
    if (0u == size) { return 0; }

    const auto input = fuzz::text(data + 1, size - 1u);

    switch (data[0] % 3u) {
    case 0u: {
        amount(input);
    } break;
    case 1u: {
        hash(input);
    } break;
    default: {
        token(input);
    }
    }

    return 0;
}
