#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "kessal/blockchain/token/Types.hpp"
#include "kessal/blockchain/type/Type.hpp"
#include "kessal/contract/unittype/UnitType.hpp"

namespace
{
namespace blockchain_token_types_tests
{
using kessal::blockchain::token::Descriptor;
using kessal::blockchain::token::token_to_unit;
using kessal::blockchain::token::Type;
using kessal::contract::unittype::UnitType;
using Chain = kessal::blockchain::type::Type;

auto id(std::string_view hex) -> std::array<std::byte, 32>
{
    auto out = std::array<std::byte, 32>{};

    for (auto i = std::size_t{0}; (2u * i + 1u) < hex.size(); ++i) {
        out[i] = static_cast<std::byte>(std::stoi(std::string{hex.substr(2u * i, 2u)}, nullptr, 16));
    }

    return out;
}

TEST(BlockchainToken, PrintStandards)
{
    constexpr std::string_view names[] = {"null",     "SLP",    "Cashtoken", "ERC-20", "ERC-721", "ERC-1155",
                                          "ERC-4626", "EOS",    "NEP-5",     "NEP-11", "NEP-17",  "TZIP-7",
                                          "TZIP-12",  "TRC-20", "TRC-10",    "BEP-2",  "BSC-20"};

    for (auto value = 0u; value < std::size(names); ++value) {
        EXPECT_EQ(print(static_cast<Type>(value)), names[value]) << value;
    }

    for (const auto value : {17u, 255u, 4294967295u}) {
        EXPECT_EQ(print(static_cast<Type>(value)), "invalid token type") << value;
    }
}

TEST(BlockchainToken, KnownTokensGiveTheirUnit)
{
    const struct
    {
        Descriptor token;
        UnitType unit;
    } cases[] = {
        {{Chain::Ethereum, Type::erc20, id("bb9bc244d798123fde783fcc1c72d3bb8c189413")},
         UnitType::erc20_eth_dao},
        {{Chain::Ethereum, Type::erc20, id("dac17f958d2ee523a2206206994597c13d831ec7")},
         UnitType::erc20_eth_usdt},
        {{Chain::Ethereum, Type::erc20, id("a0b86991c6218b36c1d19d4a2e9eb0ce3606eb48")},
         UnitType::erc20_eth_usdc},
        {{Chain::BinanceChain, Type::bep2, id("7130d2a12b9bcbfae4f2634d864a1ee1ce3ead9c")},
         UnitType::bep2_bnb_btcb},
        {{Chain::BinanceSmartChain, Type::bsc20, id("0e09fabb73bd3ade0a17ecc321fd13a19e81ce82")},
         UnitType::bsc20_bsc_cake},
        {{Chain::Tron, Type::trc20, id("032017411f4663b317fe77c257d28d5cd1b26e3d")}, UnitType::trc20_trx_btt},
    };

    for (const auto& [token, unit] : cases) {
        SCOPED_TRACE(static_cast<std::uint32_t>(unit));
        EXPECT_EQ(token_to_unit(token), unit);

        // Every field takes part: a descriptor that differs in any one names no known token.
        auto other = token;
        other.id.back() = std::byte{1};
        EXPECT_EQ(token_to_unit(other), UnitType::Error);
        other = token;
        other.id[19] ^= std::byte{1};
        EXPECT_EQ(token_to_unit(other), UnitType::Error);
        other = token;
        other.chain = Chain::Ethereum_sepolia;
        EXPECT_EQ(token_to_unit(other), UnitType::Error);
        other = token;
        other.type = Type::erc721;
        EXPECT_EQ(token_to_unit(other), UnitType::Error);
    }

    EXPECT_EQ(token_to_unit(Descriptor{}), UnitType::Error);
}
} // namespace blockchain_token_types_tests
} // namespace
