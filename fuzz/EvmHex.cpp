// EVM numbers and hex from outside: the shape checks of hex arguments and results, node quantities, decimal
// numbers, typed amounts and hex bytes. A text of a checked shape must read; nothing may crash.

#include <boost/multiprecision/cpp_int.hpp>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "evmrpc/common/utils/Converters.hpp"
#include "evmrpc/common/utils/Shown.hpp"
#include "evmrpc/eth/helpers/Amount.hpp"
#include "evmrpc/eth/rpc/Rpc.imp.hpp"
#include "evmrpc/eth/transaction/Hex.hpp"

namespace
{
auto require(bool condition) noexcept -> void
{
    if (!condition) __builtin_trap();
}
} // namespace

extern "C" auto LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) -> int
{
    using namespace redezevado;
    using eth::rpc::details::Hex;
    using eth::rpc::details::is_hex;
    const auto text = std::string{reinterpret_cast<const char*>(data), size};

    const auto shown = common::utils::shown(text);
    require(shown.size() <= 4 * common::utils::shown_bytes + 32);
    for (const auto c : shown)
        require(c >= 0x20 && c < 0x7f);

    // A quantity of at most 64 bits reads as one.
    if (is_hex(Hex::quantity, text)) require(common::utils::to_number(text).has_value());
    (void)common::utils::to_number(text);
    for (const auto kind : {Hex::address, Hex::hash, Hex::bytes}) {
        if (is_hex(kind, text)) require(eth::transaction::hex_to_bytes(text).size() == (text.size() - 2) / 2);
    }

    try {
        const auto value = eth::helpers::parse_quantity(text);
        // Up to 31 hex digits always fit in 128 bits; a value read back prints as decimal that reads again.
        require(eth::helpers::parse_decimal(value.str()) == value);
    } catch (const std::exception&) {
        require(!(is_hex(Hex::number, text) && text.size() <= 2 + 31));
    }
    try {
        (void)eth::helpers::parse_decimal(text);
    } catch (const std::exception&) {}
    for (const auto decimals : {0u, 6u, 18u}) {
        const auto units = eth::helpers::text_to_units(text, decimals);
        if (units.has_value()) {
            const auto again = eth::helpers::text_to_units(
                eth::helpers::units_to_text(units.get_value(), decimals), decimals);
            require(again.has_value() && again.get_value() == units.get_value());
        }
    }
    try {
        (void)eth::transaction::hex_to_bytes(text);
    } catch (const std::exception&) {}
    return 0;
}
