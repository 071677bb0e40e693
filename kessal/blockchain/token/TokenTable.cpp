// The tokens whose identity on their chain is known, each with its unit, in ascending order of unit.
// Only these tokens resolve to a unit; every other token descriptor gives the error unit, since a wrong
// address would show a token under another unit and its decimals.

#include <algorithm>
#include <array>
#include <string_view>

#include "kessal/blockchain/token/Types.hpp"
#include "kessal/contract/unittype/UnitType.hpp"

namespace kessal::blockchain::token
{
namespace
{
using contract::unittype::UnitType;
using Chain = blockchain::type::Type;

struct Row
{
    Descriptor token_;
    UnitType unit_;
};

// A 20-byte contract address in lower-case hex, left-aligned in the 32-byte id and padded with zeros.
consteval auto contract(std::string_view hex) -> std::array<std::byte, 32>
{
    constexpr auto nibble = [](char c) -> unsigned {
        if (('0' <= c) && (c <= '9')) { return static_cast<unsigned>(c - '0'); }
        if (('a' <= c) && (c <= 'f')) { return static_cast<unsigned>(c - 'a' + 10); }

        throw "not lower-case hex";
    };

    if (40u != hex.size()) { throw "a contract address is 20 bytes"; }

    auto out = std::array<std::byte, 32>{};

    for (auto i = std::size_t{0}; i < 20u; ++i) {
        out[i] = static_cast<std::byte>((nibble(hex[2u * i]) << 4u) | nibble(hex[2u * i + 1u]));
    }

    return out;
}

constexpr auto rows_ = std::array<Row, 6>{{
    {{Chain::Ethereum, Type::erc20, contract("bb9bc244d798123fde783fcc1c72d3bb8c189413")},
     UnitType::erc20_eth_dao},
    {{Chain::Ethereum, Type::erc20, contract("dac17f958d2ee523a2206206994597c13d831ec7")},
     UnitType::erc20_eth_usdt},
    {{Chain::Ethereum, Type::erc20, contract("a0b86991c6218b36c1d19d4a2e9eb0ce3606eb48")},
     UnitType::erc20_eth_usdc},
    {{Chain::BinanceChain, Type::bep2, contract("7130d2a12b9bcbfae4f2634d864a1ee1ce3ead9c")},
     UnitType::bep2_bnb_btcb},
    {{Chain::BinanceSmartChain, Type::bsc20, contract("0e09fabb73bd3ade0a17ecc321fd13a19e81ce82")},
     UnitType::bsc20_bsc_cake},
    {{Chain::Tron, Type::trc20, contract("032017411f4663b317fe77c257d28d5cd1b26e3d")},
     UnitType::trc20_trx_btt},
}};
} // namespace

auto token_to_unit(const Descriptor& token) noexcept -> contract::unittype::UnitType
{
    const auto* i =
        std::find_if(rows_.begin(), rows_.end(), [&](const auto& row) { return row.token_ == token; });

    if (rows_.end() != i) { return i->unit_; }

    return UnitType::Error;
}
} // namespace kessal::blockchain::token
