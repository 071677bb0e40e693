#include <gtest/gtest.h>

#include "kessal/blockchain/Types.hpp"

namespace
{
namespace blockchain_chain_facts_tests
{
using Chain = kessal::blockchain::type::Type;
namespace bc = kessal::blockchain;

TEST(ChainFacts, UndefinedChainsAnswerDefaults)
{
    const auto undefined = static_cast<Chain>(6000);
    EXPECT_FALSE(bc::is_defined(undefined));
    EXPECT_FALSE(bc::is_supported(undefined));
    EXPECT_EQ(Chain::UnknownBlockchain, bc::associated_mainnet(undefined));
    EXPECT_EQ(kessal::contract::unittype::UnitType{2147483647}, bc::blockchain_to_unit(undefined));
    EXPECT_FALSE(bc::has_segwit(undefined));
    EXPECT_FALSE(bc::is_testnet(undefined));
    EXPECT_EQ(bc::Style::unknown, bc::get_style(undefined));
    EXPECT_FALSE(bc::is_descended_from(undefined, undefined));
}

TEST(ChainFacts, NamesAndRelations)
{
    EXPECT_EQ(105u, bc::defined_chains().size());
    EXPECT_EQ(16u, bc::supported_chains().size());
    EXPECT_TRUE(bc::is_supported(Chain::Bitcoin_testnet4));
    EXPECT_FALSE(bc::is_supported(Chain::UnitTest));
    EXPECT_EQ("Bitcoin", bc::print(Chain::Bitcoin));
    EXPECT_EQ("On chain BTC (this device)", bc::account_name(Chain::Bitcoin));
    EXPECT_EQ("UNITTEST", bc::ticker_symbol(Chain::UnitTest));
    EXPECT_EQ("unknown kessal::Profile", bc::print(static_cast<bc::Profile>(3)));
    EXPECT_EQ("server", bc::print(bc::Profile::server));
    EXPECT_TRUE(bc::is_descended_from(Chain::Bitcoin, Chain::Bitcoin));
    EXPECT_TRUE(bc::is_descended_from(Chain::BitcoinSV, Chain::Bitcoin));
    EXPECT_TRUE(bc::is_descended_from(Chain::eCash_testnet3, Chain::Bitcoin_testnet3));
    EXPECT_FALSE(bc::is_descended_from(Chain::Bitcoin, Chain::BitcoinCash));
    EXPECT_FALSE(bc::is_descended_from(Chain::BitcoinCash_testnet4, Chain::BitcoinCash));
    EXPECT_EQ(Chain::Bitcoin, kessal::unit_to_blockchain(bc::blockchain_to_unit(Chain::Bitcoin)));
    EXPECT_EQ(Chain::UnknownBlockchain,
              kessal::unit_to_blockchain(kessal::contract::unittype::UnitType{999999}));
    EXPECT_TRUE(bc::is_testnet(Chain::UnitTest));
    EXPECT_EQ(Chain::Bitcoin, bc::associated_mainnet(Chain::Bitcoin_testnet4));
}
} // namespace blockchain_chain_facts_tests
} // namespace
