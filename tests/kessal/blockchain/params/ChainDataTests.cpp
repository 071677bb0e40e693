#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "kessal/blockchain/params/ChainData.hpp"
#include "kessal/blockchain/params/Chains.hpp"

namespace
{
namespace blockchain_params_chain_data_tests
{
using kessal::blockchain::crypto::AddressStyle;
using kessal::blockchain::filter::gcs::Type;
using kessal::blockchain::params::Checkpoint;
using kessal::blockchain::params::get;
using kessal::blockchain::params::Time;
using Chain = kessal::blockchain::type::Type;
using WireService = kessal::network::blockchain::txo::message::Service;
using Service = kessal::network::blockchain::txo::Service;

TEST(ChainData, EveryDefinedChainIsBuilt)
{
    try {
        (void)get(Chain::UnknownBlockchain);
        ADD_FAILURE();
    } catch (const std::out_of_range& e) {
        EXPECT_EQ(std::string{"undefined chain 0"}, e.what());
    }

    EXPECT_THROW((void)get(static_cast<Chain>(6000)), std::out_of_range);

    for (const auto chain : kessal::blockchain::params::chains()) {
        const auto& data = get(chain);
        EXPECT_EQ(0, data.Genesis().position.height_);
        EXPECT_EQ(kessal::blockchain::params::Chains().at(chain).p2p_magic_bits, data.P2PMagicBits());
    }

    EXPECT_EQ(Chain::UnitTest, get(Chain::UnitTest).AssociatedMainnet());
}

TEST(ChainData, GenesisBlocksComeFromTheEmbeddedFiles)
{
    const Chain startable[] = {
        Chain::Bitcoin,  Chain::Bitcoin_testnet3,  Chain::BitcoinCash, Chain::BitcoinCash_testnet3,
        Chain::Litecoin, Chain::Litecoin_testnet4, Chain::BitcoinSV,   Chain::BitcoinSV_testnet3,
        Chain::eCash,    Chain::eCash_testnet3,    Chain::UnitTest};
    const Chain missing[] = {Chain::Bitcoin_testnet4,
                             Chain::BitcoinCash_testnet4,
                             Chain::PKT,
                             Chain::PKT_testnet,
                             Chain::Dash,
                             Chain::Dash_testnet3,
                             Chain::Namecoin,
                             Chain::Namecoin_testnet3};

    for (const auto chain : startable) {
        EXPECT_TRUE(get(chain).HasGenesisBlock()) << static_cast<int>(chain);
    }
    for (const auto chain : missing) {
        EXPECT_FALSE(get(chain).HasGenesisBlock()) << static_cast<int>(chain);
    }

    EXPECT_EQ("06226e46111a0b59caaf126043eb5bbf28c34f3a5e332a1fc7b2b73cf188910f",
              get(Chain::UnitTest).Genesis().position.hash_.asHex());
    EXPECT_EQ(get(Chain::Bitcoin).Genesis().position, get(Chain::BitcoinCash).Genesis().position);
    EXPECT_EQ("d4e56740f876aef8c010b86a40d5f56745a118d0906a34e69aec8c0db1cb8fa3",
              get(Chain::Ethereum).Genesis().position.hash_.asHex());
}

TEST(ChainData, TableLookups)
{
    const auto& btc = get(Chain::Bitcoin);
    EXPECT_EQ(AddressStyle::P2WPKH, btc.DefaultAddressStyle());
    EXPECT_FALSE(btc.IsAllowed(AddressStyle::P2TR));
    EXPECT_TRUE(get(Chain::UnitTest).IsAllowed(AddressStyle::P2TR));
    EXPECT_FALSE(get(Chain::Cardano).DefaultAddressStyle().has_value());
    EXPECT_FALSE(btc.TranslateService(static_cast<WireService>(9)).has_value());
    EXPECT_EQ(static_cast<Service>(4), get(Chain::BitcoinCash).TranslateService(static_cast<WireService>(9)));
    EXPECT_EQ(static_cast<WireService>(7), btc.TranslateService(static_cast<Service>(4)));
    EXPECT_FALSE(btc.TranslateService(static_cast<Service>(13)).has_value());
    EXPECT_EQ(0u, btc.TranslateBip158(Type::Basic_BIP158));
    EXPECT_FALSE(btc.TranslateBip158(Type::Basic_BCHVariant).has_value());

    EXPECT_EQ(Chain::Bitcoin, get(Chain::Namecoin).MergeMiningParent(0));
    EXPECT_EQ(Chain::Bitcoin, get(Chain::Namecoin).MergeMiningParent(5000000));
    EXPECT_FALSE(get(Chain::Namecoin).MergeMiningParent(-1).has_value());
    EXPECT_EQ(Chain::Bitcoin_testnet3, get(Chain::Namecoin_testnet3).MergeMiningParent(1));
    EXPECT_FALSE(btc.MergeMiningParent(1).has_value());
}

TEST(ChainData, CheckpointStore)
{
    // The unit-test chain's store is the one tests may change: nothing else reads it.
    const auto& data = get(Chain::UnitTest);
    const auto at = [](std::int64_t height, char c) {
        return kessal::blockchain::block::Position{height,
                                                   kessal::blockchain::block::Hash{std::string(32u, c)}};
    };
    const auto day = std::chrono::microseconds{86400000000LL};
    const auto base = Time{std::chrono::microseconds{1700000000000000LL}};

    EXPECT_THROW(data.AddOrUpdate(-1, [](auto&) { ADD_FAILURE(); }), std::out_of_range);
    EXPECT_THROW(data.AddOrUpdate(1000, {}), std::out_of_range);

    data.AddOrUpdate(1000, [&](Checkpoint& c) {
        c.position = at(55, 'a');
        c.prior_position = at(7, 'p');
        c.time = base;
        c.work = kessal::blockchain::Work{kessal::util::hex_type, "0a"};
        c.cfheaders[Type::ES] = kessal::blockchain::filter::gcs::Header{std::string(32u, 'h')};
    });
    EXPECT_THROW(data.AddOrUpdate(2000,
                                  [](Checkpoint& c) {
                                      c.position.height_ = 3;
                                      throw std::logic_error{"modify"};
                                  }),
                 std::logic_error);

    const auto stored = data.CheckpointAt(1000);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(1000, stored->position.height_);
    EXPECT_EQ(999, stored->prior_position.height_);
    EXPECT_EQ(2000, data.CheckpointAt(2000)->position.height_);
    EXPECT_FALSE(data.CheckpointAt(3000).has_value());
    EXPECT_EQ(3u, data.Checkpoints({}).size());

    EXPECT_EQ(1000, data.HighestCheckpoint(Type::ES).position.height_);
    EXPECT_EQ(0, data.HighestCheckpoint(static_cast<Type>(7)).position.height_);
    EXPECT_EQ(1000, data.CfheaderBefore(Type::ES, 1001));
    EXPECT_EQ(0, data.CfheaderBefore(Type::ES, 1000));
    EXPECT_TRUE(data.CfheaderAt(Type::ES, 1000).has_value());
    EXPECT_FALSE(data.CfheaderAt(Type::Basic_BIP158, 1000).has_value());
    EXPECT_EQ(1000, data.HeaderCheckpoint().position.height_);

    // Exactly fourteen days qualify; a day less falls back to the genesis.
    EXPECT_EQ(at(1000, 'a'), data.BirthDate(base + 14 * day));
    EXPECT_EQ(data.Genesis().position, data.BirthDate(base + 13 * day));
    // The snapshots taken at construction do not move.
    EXPECT_EQ(0, data.DefaultCheckpoint().position.height_);
}
} // namespace blockchain_params_chain_data_tests
} // namespace
