#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "kessal/blockchain/Types.hpp"
#include "kessal/blockchain/params/Chains.hpp"
#include "kessal/display/Definition.hpp"
#include "kessal/display/Registry.hpp"

namespace
{
namespace blockchain_params_chain_table_tests
{
using kessal::blockchain::Style;
using kessal::blockchain::crypto::AddressStyle;
using kessal::blockchain::filter::gcs::Type;
using kessal::blockchain::params::Chains;
using Chain = kessal::blockchain::type::Type;
using WireService = kessal::network::blockchain::txo::message::Service;

// Every chain number with its ticker symbol, as the chain table lists them.
const std::map<std::uint32_t, std::string> tickers = {{1, "BTC"},
                                                      {2, "tnBTC"},
                                                      {3, "BCH"},
                                                      {4, "tnBCH"},
                                                      {5, "ETH"},
                                                      {6, "ETHropsten"},
                                                      {7, "LTC"},
                                                      {8, "tnLTC"},
                                                      {9, "PKT"},
                                                      {10, "tnPKT"},
                                                      {11, "BSV"},
                                                      {12, "tnBSV"},
                                                      {13, "XEC"},
                                                      {14, "tnXEC"},
                                                      {15, "CSPR"},
                                                      {16, "tCSPR"},
                                                      {17, "tn4BCH"},
                                                      {18, "DASH"},
                                                      {19, "tnDASH"},
                                                      {20, "ETHgoerli"},
                                                      {21, "ETHsepolia"},
                                                      {22, "ETHholesovice"},
                                                      {23, "ALGO"},
                                                      {24, "AR"},
                                                      {25, "AVAX"},
                                                      {26, "BNB"},
                                                      {27, "BSC"},
                                                      {28, "BTS"},
                                                      {29, "BTG"},
                                                      {30, "ADA"},
                                                      {31, "CELO"},
                                                      {32, "CHZ"},
                                                      {33, "ATOM"},
                                                      {34, "DCR"},
                                                      {35, "DOGE"},
                                                      {36, "tnDOGE"},
                                                      {37, "EOS"},
                                                      {38, "EGLD"},
                                                      {39, "ETC"},
                                                      {40, "ETHkovan"},
                                                      {41, "ETHmorden"},
                                                      {42, "ETHolympic"},
                                                      {43, "ETHrinkeby"},
                                                      {44, "EXP"},
                                                      {45, "FCT"},
                                                      {46, "FTM"},
                                                      {47, "FIL"},
                                                      {48, "FLOW"},
                                                      {49, "ONE"},
                                                      {50, "HBAR"},
                                                      {51, "HNT"},
                                                      {52, "HT"},
                                                      {53, "ICX"},
                                                      {54, "MIOTA"},
                                                      {55, "ICP"},
                                                      {56, "KDA"},
                                                      {57, "KLAY"},
                                                      {58, "KSM"},
                                                      {59, "MAID"},
                                                      {60, "tnMAID"},
                                                      {61, "MINA"},
                                                      {62, "XMR"},
                                                      {63, "tnXMR"},
                                                      {64, "NEAR"},
                                                      {65, "XEM"},
                                                      {66, "tnNEM"},
                                                      {67, "NEO"},
                                                      {68, "NXT"},
                                                      {69, "tnNXT"},
                                                      {70, "OKB"},
                                                      {71, "POA"},
                                                      {72, "tnPOA"},
                                                      {73, "DOT"},
                                                      {74, "MATIC"},
                                                      {75, "QTUM"},
                                                      {76, "QNT"},
                                                      {77, "RVN"},
                                                      {78, "XRP"},
                                                      {79, "tnXRP"},
                                                      {80, "SCRT"},
                                                      {81, "SC"},
                                                      {82, "tnSC"},
                                                      {83, "SOL"},
                                                      {84, "STX"},
                                                      {85, "STEEM"},
                                                      {86, "tnSTEEM"},
                                                      {87, "XLM"},
                                                      {88, "THETA"},
                                                      {89, "RUNE"},
                                                      {90, "LUNA"},
                                                      {91, "XTZ"},
                                                      {92, "TFUEL"},
                                                      {93, "TRX"},
                                                      {94, "VET"},
                                                      {95, "WAVES"},
                                                      {96, "tnWAVES"},
                                                      {97, "XDC"},
                                                      {98, "ZEC"},
                                                      {99, "ZIL"},
                                                      {100, "NMC"},
                                                      {101, "tnNMC"},
                                                      {102, "tn4BTC"},
                                                      {103, "0G"},
                                                      {104, "0Ggalileo"},
                                                      {2147483647u, "UNITTEST"}};

auto record(Chain chain) -> const kessal::blockchain::params::Data&
{
    return Chains().at(chain);
}

TEST(ChainTable, DefinesEveryChainAndSupportsSixteen)
{
    const auto& chains = kessal::blockchain::params::chains();
    EXPECT_EQ(105u, chains.size());
    EXPECT_EQ(Chain::Bitcoin, *chains.begin());
    EXPECT_EQ(Chain::UnitTest, *chains.rbegin());
    EXPECT_FALSE(chains.contains(Chain::UnknownBlockchain));

    const auto expected = std::set<std::uint32_t>{1, 2, 3, 4, 7, 8, 9, 11, 12, 13, 14, 17, 18, 19, 100, 102};
    auto supported = std::set<std::uint32_t>{};

    for (const auto chain : kessal::blockchain::params::supported()) {
        supported.emplace(static_cast<std::uint32_t>(chain));
    }

    EXPECT_EQ(expected, supported);
}

TEST(ChainTable, TickerIsTheShortNameOfTheUnitAndTagsAreUnique)
{
    auto tags = std::set<std::pair<std::uint32_t, std::uint8_t>>{};

    for (const auto& [chain, data] : Chains()) {
        const auto& definition = kessal::display::GetDefinition(data.currency_type);
        EXPECT_EQ(tickers.at(static_cast<std::uint32_t>(chain)), definition.ShortName())
            << "chain " << static_cast<std::uint32_t>(chain);
        EXPECT_EQ(definition.ShortName(), kessal::blockchain::ticker_symbol(chain));
        const auto tag = std::pair{data.zmq.first, static_cast<std::uint8_t>(data.zmq.second)};
        EXPECT_TRUE(tags.emplace(tag).second) << "tag of chain " << static_cast<std::uint32_t>(chain);
    }
}

TEST(ChainTable, PeerToPeerParameters)
{
    using Service = kessal::network::blockchain::txo::Service;
    using AddressStyles = boost::container::flat_map<AddressStyle, bool>;
    using ServiceBits = boost::container::flat_map<WireService, Service>;
    using FilterTypes = boost::container::flat_map<Type, std::uint8_t>;

    // The address style sets: allowed and present-but-not-allowed styles, and the default style.
    const auto addresses = std::map<char, std::pair<AddressStyles, AddressStyle>>{
        {'A',
         {{{AddressStyle::P2PKH, true},
           {AddressStyle::P2SH, true},
           {AddressStyle::P2WPKH, true},
           {AddressStyle::P2WSH, true},
           {AddressStyle::P2TR, false},
           {AddressStyle::Ethereum, false}},
          AddressStyle::P2WPKH}},
        {'B',
         {{{AddressStyle::P2PKH, true},
           {AddressStyle::P2SH, true},
           {AddressStyle::P2WPKH, false},
           {AddressStyle::P2WSH, false},
           {AddressStyle::P2TR, false},
           {AddressStyle::Ethereum, false}},
          AddressStyle::P2PKH}},
        {'C',
         {{{AddressStyle::P2PKH, true},
           {AddressStyle::P2SH, true},
           {AddressStyle::P2WPKH, true},
           {AddressStyle::P2WSH, true},
           {AddressStyle::P2TR, true}},
          AddressStyle::P2WPKH}},
    };
    // Wire value of a service bit to the library's value.
    const auto services = [](std::initializer_list<std::pair<int, int>> pairs) {
        auto out = ServiceBits{};

        for (const auto& [wire, library] : pairs) {
            out.emplace(static_cast<WireService>(wire), static_cast<Service>(library));
        }

        return out;
    };
    const auto serviceSets = std::map<char, ServiceBits>{
        {'A', services({{0, 0}, {1, 7}, {2, 9}, {3, 3}, {4, 11}, {5, 12}, {6, 2}, {7, 4}, {8, 8}, {11, 6}})},
        {'B', services({{0, 0},
                        {1, 7},
                        {2, 9},
                        {3, 3},
                        {4, 11},
                        {5, 12},
                        {6, 2},
                        {7, 5},
                        {8, 10},
                        {9, 4},
                        {10, 13},
                        {11, 6},
                        {25, 1}})},
    };
    const auto filterSets = std::map<char, FilterTypes>{
        {'A', {{Type::Basic_BIP158, 0}, {Type::ES, 88}}},
        {'B', {{Type::Basic_BCHVariant, 0}, {Type::ES, 88}}},
    };

    struct Row
    {
        Chain chain;
        std::uint32_t difficulty;
        std::int32_t version;
        std::uint32_t magic;
        std::uint16_t port;
        std::size_t seeds;
        int fee;
        char addresses;
        char services;
        char filters;
    };
    // One row per peer-to-peer chain.
    const Row rows[] = {
        {Chain::Bitcoin, 0x1D00FFFF, 70015, 0xD9B4BEF9, 8333, 8, 25000, 'A', 'A', 'A'},
        {Chain::Bitcoin_testnet3, 0x1D00FFFF, 70015, 0x0709110B, 18333, 5, 4000, 'A', 'A', 'A'},
        {Chain::Bitcoin_testnet4, 0x1D00FFFF, 70015, 0x283F161C, 48333, 2, 4000, 'A', 'A', 'A'},
        {Chain::BitcoinCash, 0x1D00FFFF, 70015, 0xE8F3E1E3, 8333, 6, 1000, 'B', 'B', 'B'},
        {Chain::BitcoinCash_testnet3, 0x1D00FFFF, 70015, 0xF4F3E5F4, 18333, 4, 1000, 'B', 'B', 'B'},
        {Chain::BitcoinCash_testnet4, 0x1D00FFFF, 70015, 0xAFDAB7E2, 28333, 4, 1000, 'B', 'B', 'B'},
        {Chain::Litecoin, 0x1E0FFFF0, 70015, 0xDBB6C0FB, 9333, 5, 2000, 'A', 'A', 'A'},
        {Chain::Litecoin_testnet4, 0x1E0FFFF0, 70015, 0xF1C8D2FD, 19335, 3, 3000, 'A', 'A', 'A'},
        {Chain::PKT, 0x1F0FFFFF, 70015, 0x082F00FC, 64764, 3, 1000, 'A', 'A', 'A'},
        {Chain::PKT_testnet, 0x1F0FFFFF, 70015, 0x070911FC, 64764, 3, 1000, 'A', 'A', 'A'},
        {Chain::BitcoinSV, 0x1D00FFFF, 70015, 0xE8F3E1E3, 8333, 3, 1000, 'B', 'B', 'B'},
        {Chain::BitcoinSV_testnet3, 0x1D00FFFF, 70015, 0xF4F3E5F4, 18333, 3, 1000, 'B', 'B', 'B'},
        {Chain::eCash, 0x1D00FFFF, 70015, 0xE8F3E1E3, 8333, 7, 1000, 'B', 'B', 'B'},
        {Chain::eCash_testnet3, 0x1D00FFFF, 70015, 0xF4F3E5F4, 18333, 5, 1000, 'B', 'B', 'B'},
        {Chain::Dash, 0x1D00FFFF, 70227, 0xBD6B0CBF, 9999, 1, 25000, 'B', 'A', 'A'},
        {Chain::Dash_testnet3, 0x1D00FFFF, 70227, 0xFFCAE2CE, 19999, 1, 1000, 'B', 'A', 'A'},
        {Chain::Namecoin, 0x1C007FFF, 70015, 0xFEB4BEF9, 8334, 6, 25000, 'A', 'A', 'A'},
        {Chain::Namecoin_testnet3, 0x1D07FFF8, 70015, 0xFEB5BFFA, 18334, 2, 1000, 'A', 'A', 'A'},
        {Chain::UnitTest, 0x207FFFFF, 70015, 0xDAB5BFFA, 18444, 0, 1000, 'C', 'A', 'A'},
    };
    auto peerToPeer = std::set<Chain>{};

    for (const auto& row : rows) {
        const auto& data = record(row.chain);
        const auto chain = static_cast<std::uint32_t>(row.chain);
        peerToPeer.emplace(row.chain);
        EXPECT_EQ(row.difficulty, data.difficulty) << chain;
        EXPECT_EQ(row.version, data.p2p_version) << chain;
        EXPECT_EQ(row.magic, data.p2p_magic_bits) << chain;
        EXPECT_EQ(row.port, data.p2p_default_port) << chain;
        EXPECT_EQ(row.seeds, data.p2p_seeds.size()) << chain;
        EXPECT_TRUE(kessal::base::Amount{row.fee} == data.fallback_fee_rate) << chain;
        EXPECT_TRUE(addresses.at(row.addresses).first == data.address_styles) << chain;
        EXPECT_EQ(addresses.at(row.addresses).second, data.default_address_style) << chain;
        EXPECT_TRUE(serviceSets.at(row.services) == data.service_bits) << chain;
        EXPECT_TRUE(filterSets.at(row.filters) == data.bip158_types) << chain;
        EXPECT_EQ(Style::txo, data.style) << chain;
        EXPECT_EQ(kessal::network::blockchain::Protocol::txo, data.p2p_protocol) << chain;
        EXPECT_EQ(Type::ES, data.default_cfilter_type) << chain;
        EXPECT_EQ(100u, data.block_download_batch) << chain;
    }

    // No other chain speaks the peer-to-peer protocol.
    for (const auto& [chain, data] : Chains()) {
        EXPECT_EQ(peerToPeer.contains(chain), kessal::network::blockchain::Protocol::txo == data.p2p_protocol)
            << static_cast<std::uint32_t>(chain);
    }

    // The magic goes out little-endian.
    const auto wire = [](std::uint32_t magic) {
        auto out = std::string{};

        for (auto i = 0u; i < 4u; ++i) {
            out.push_back(static_cast<char>(magic >> (8u * i)));
        }

        return out;
    };
    EXPECT_EQ(std::string("\xF9\xBE\xB4\xD9", 4), wire(record(Chain::Bitcoin).p2p_magic_bits));
    EXPECT_EQ(std::string("\xFA\xBF\xB5\xDA", 4), wire(record(Chain::UnitTest).p2p_magic_bits));
}

TEST(ChainTable, TheExceptionsOfTheTable)
{
    for (const auto& [chain, data] : Chains()) {
        const auto strict = (Chain::Bitcoin == chain) || (Chain::Namecoin == chain);
        EXPECT_EQ(strict, false == data.spend_unconfirmed) << static_cast<std::uint32_t>(chain);
    }

    EXPECT_EQ(2u, record(Chain::Bitcoin).max_notifications);
    EXPECT_EQ(8u, record(Chain::Litecoin).max_notifications);
    EXPECT_EQ(250u, record(Chain::BitcoinSV).cfilter_batch_estimate);
    EXPECT_EQ(25u, record(Chain::eCash).cfilter_batch_estimate);
    EXPECT_EQ(10, record(Chain::UnitTest).maturation_interval);
    EXPECT_FALSE(record(Chain::BitcoinCash_testnet4).forked_from.has_value());
    EXPECT_EQ(Chain::Bitcoin_testnet3, record(Chain::BitcoinCash_testnet3).forked_from);
    EXPECT_EQ(Chain::Ethereum, record(Chain::EthereumClassic).forked_from);
    EXPECT_EQ(Chain::Namecoin_testnet3, record(Chain::Namecoin_testnet3).associated_mainnet);
    EXPECT_EQ(7u, record(Chain::Namecoin_testnet3).zmq.first);
    EXPECT_EQ(Chain::UnitTest, record(Chain::UnitTest).associated_mainnet);
    EXPECT_TRUE(record(Chain::UnitTest).address_styles.at(AddressStyle::P2TR));
    EXPECT_FALSE(record(Chain::UnitTest).address_styles.contains(AddressStyle::Ethereum));
    EXPECT_FALSE(record(Chain::Bitcoin).address_styles.at(AddressStyle::P2TR));
    EXPECT_TRUE(record(Chain::Cardano).address_styles.empty());
    EXPECT_EQ(AddressStyle::Unknown, record(Chain::Cardano).default_address_style);
    EXPECT_EQ(30303u, record(Chain::Ethereum_sepolia).p2p_default_port);
    EXPECT_EQ(0u, record(Chain::ZeroG).p2p_default_port);
    EXPECT_TRUE(record(Chain::ZeroG).address_styles.at(AddressStyle::Ethereum));
}

TEST(ChainTable, ServiceAndFilterSets)
{
    const auto& a = record(Chain::Bitcoin);
    const auto& b = record(Chain::BitcoinCash);
    EXPECT_FALSE(a.service_bits.contains(static_cast<WireService>(9)));
    EXPECT_EQ(4, static_cast<int>(b.service_bits.at(static_cast<WireService>(9))));
    EXPECT_EQ(1, static_cast<int>(b.service_bits.at(static_cast<WireService>(25))));
    EXPECT_EQ(4, static_cast<int>(a.service_bits.at(static_cast<WireService>(7))));
    EXPECT_FALSE(a.bip158_types.contains(Type::Basic_BCHVariant));
    EXPECT_FALSE(b.bip158_types.contains(Type::Basic_BIP158));
    EXPECT_EQ(0u, b.bip158_types.at(Type::Basic_BCHVariant));
    EXPECT_EQ(88u, a.bip158_types.at(Type::ES));
    // Dash: address set B, service and filter set A.
    EXPECT_FALSE(record(Chain::Dash).address_styles.at(AddressStyle::P2WPKH));
    EXPECT_TRUE(record(Chain::Dash).bip158_types.contains(Type::Basic_BIP158));
}
} // namespace blockchain_params_chain_table_tests
} // namespace
