// The constant table of every chain the library can name.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "kessal/blockchain/params/Chains.hpp"

namespace kessal::blockchain::params
{
namespace
{
using T = type::Type;
using U = contract::unittype::UnitType;
using AS = crypto::AddressStyle;
using WireService = network::blockchain::txo::message::Service;
using Service = network::blockchain::txo::Service;
using Filter = filter::gcs::Type;

struct Identity
{
    T chain_;
    bool testnet_;
    T mainnet_;
    U unit_;
    crypto::Bip44Type coin_;
    std::pair<crypto::Bip44Type, std::uint8_t> tag_;
    bool supported_;
};

// Number, test network, main network, unit, BIP-44 coin type, chain tag, supported. Siacoin takes its own
// SLIP-44 coin type 1991 so that its tag names it alone (the test network of Siacoin keeps (1, 0x80)).
constexpr Identity identities[] = {
    {T::Bitcoin, false, T::Bitcoin, U{1}, 0, {0, 0x01}, true},
    {T::Bitcoin_testnet3, true, T::Bitcoin, U{43}, 1, {0, 0x82}, true},
    {T::BitcoinCash, false, T::BitcoinCash, U{2}, 145, {145, 0x01}, true},
    {T::BitcoinCash_testnet3, true, T::BitcoinCash, U{44}, 1, {145, 0x82}, true},
    {T::Ethereum, false, T::Ethereum, U{3}, 60, {60, 0x01}, false},
    {T::Ethereum_ropsten, true, T::Ethereum, U{62}, 1, {60, 0x82}, false},
    {T::Litecoin, false, T::Litecoin, U{5}, 2, {2, 0x01}, true},
    {T::Litecoin_testnet4, true, T::Litecoin, U{46}, 1, {2, 0x83}, true},
    {T::PKT, false, T::PKT, U{42}, 390, {390, 0x01}, true},
    {T::PKT_testnet, true, T::PKT, U{57}, 1, {390, 0x80}, false},
    {T::BitcoinSV, false, T::BitcoinSV, U{112}, 236, {236, 0x01}, true},
    {T::BitcoinSV_testnet3, true, T::BitcoinSV, U{299}, 1, {236, 0x82}, true},
    {T::eCash, false, T::eCash, U{108}, 899, {899, 0x01}, true},
    {T::eCash_testnet3, true, T::eCash, U{300}, 1, {899, 0x82}, true},
    {T::Casper, false, T::Casper, U{301}, 506, {506, 0x01}, false},
    {T::Casper_testnet, true, T::Casper, U{302}, 1, {506, 0x80}, false},
    {T::BitcoinCash_testnet4, true, T::BitcoinCash, U{303}, 1, {145, 0x83}, true},
    {T::Dash, false, T::Dash, U{8}, 5, {5, 0x01}, true},
    {T::Dash_testnet3, true, T::Dash, U{48}, 1, {5, 0x82}, true},
    {T::Ethereum_goerli, true, T::Ethereum, U{304}, 1, {60, 0x85}, false},
    {T::Ethereum_sepolia, true, T::Ethereum, U{305}, 1, {60, 0x86}, false},
    {T::Ethereum_holesovice, true, T::Ethereum, U{306}, 1, {60, 0x87}, false},
    {T::Algorand, false, T::Algorand, U{82}, 283, {283, 0x01}, false},
    {T::Arweave, false, T::Arweave, U{121}, 472, {472, 0x01}, false},
    {T::Avalanche, false, T::Avalanche, U{76}, 9000, {9000, 0x01}, false},
    {T::BinanceChain, false, T::BinanceChain, U{68}, 714, {714, 0x01}, false},
    {T::BinanceSmartChain, false, T::BinanceSmartChain, U{307}, 9006, {9006, 0x01}, false},
    {T::BitShares, false, T::BitShares, U{21}, 308, {308, 0x01}, false},
    {T::BitcoinGold, false, T::BitcoinGold, U{155}, 156, {156, 0x01}, false},
    {T::Cardano, false, T::Cardano, U{71}, 1815, {1815, 0x01}, false},
    {T::Celo, false, T::Celo, U{127}, 52752, {52752, 0x01}, false},
    {T::Chiliz, false, T::Chiliz, U{120}, 2182, {2182, 0x01}, false},
    {T::Cosmos, false, T::Cosmos, U{87}, 118, {118, 0x01}, false},
    {T::Decred, false, T::Decred, U{141}, 42, {42, 0x01}, false},
    {T::Dogecoin, false, T::Dogecoin, U{11}, 3, {3, 0x01}, false},
    {T::Dogecoin_testnet, true, T::Dogecoin, U{51}, 1, {3, 0x80}, false},
    {T::EOS, false, T::EOS, U{103}, 194, {194, 0x01}, false},
    {T::Elrond, false, T::Elrond, U{96}, 508, {508, 0x01}, false},
    {T::EthereumClassic, false, T::EthereumClassic, U{92}, 61, {61, 0x01}, false},
    {T::Ethereum_kovan, true, T::Ethereum, U{64}, 1, {60, 0x83}, false},
    {T::Ethereum_morden, true, T::Ethereum, U{61}, 1, {60, 0x81}, false},
    {T::Ethereum_olympic, true, T::Ethereum, U{58}, 1, {60, 0x80}, false},
    {T::Ethereum_rinkeby, true, T::Ethereum, U{63}, 1, {60, 0x84}, false},
    {T::Expance, false, T::Expance, U{60}, 40, {40, 0x01}, false},
    {T::Factom, false, T::Factom, U{20}, 131, {131, 0x01}, false},
    {T::Fantom, false, T::Fantom, U{93}, 1007, {1007, 0x01}, false},
    {T::Filecoin, false, T::Filecoin, U{89}, 461, {461, 0x01}, false},
    {T::Flow, false, T::Flow, U{104}, 539, {539, 0x01}, false},
    {T::Harmony, false, T::Harmony, U{115}, 1023, {1023, 0x01}, false},
    {T::Hedera, false, T::Hedera, U{97}, 3030, {3030, 0x01}, false},
    {T::Helium, false, T::Helium, U{110}, 904, {904, 0x01}, false},
    {T::Huobi, false, T::Huobi, U{135}, 553, {553, 0x01}, false},
    {T::ICON, false, T::ICON, U{142}, 74, {74, 0x01}, false},
    {T::IOTA, false, T::IOTA, U{109}, 4218, {4218, 0x01}, false},
    {T::InternetComputer, false, T::InternetComputer, U{85}, 223, {223, 0x01}, false},
    {T::Kadena, false, T::Kadena, U{131}, 626, {626, 0x01}, false},
    {T::Klaytn, false, T::Klaytn, U{106}, 8217, {8217, 0x01}, false},
    {T::Kusama, false, T::Kusama, U{107}, 434, {434, 0x01}, false},
    {T::MaidSafeCoin, false, T::MaidSafeCoin, U{9}, 6688, {6688, 0x01}, false},
    {T::MaidSafeCoin_testnet, true, T::MaidSafeCoin, U{49}, 1, {6688, 0x80}, false},
    {T::Mina, false, T::Mina, U{150}, 12586, {12586, 0x01}, false},
    {T::Monero, false, T::Monero, U{13}, 128, {128, 0x01}, false},
    {T::Monero_testnet, true, T::Monero, U{52}, 1, {128, 0x80}, false},
    {T::Near, false, T::Near, U{100}, 397, {397, 0x01}, false},
    {T::NEM, false, T::NEM, U{7}, 43, {43, 0x01}, false},
    {T::NEM_testnet, true, T::NEM, U{47}, 1, {43, 0x80}, false},
    {T::Neo, false, T::Neo, U{114}, 888, {888, 0x01}, false},
    {T::Nxt, false, T::Nxt, U{15}, 29, {29, 0x01}, false},
    {T::Nxt_testnet, true, T::Nxt, U{54}, 1, {29, 0x80}, false},
    {T::OKB, false, T::OKB, U{140}, 1, {1, 0x01}, false},
    {T::POA, false, T::POA, U{66}, 178, {178, 0x01}, false},
    {T::POA_sokol, true, T::POA, U{65}, 1, {178, 0x80}, false},
    {T::Polkadot, false, T::Polkadot, U{72}, 354, {354, 0x01}, false},
    {T::Polygon, false, T::Polygon, U{81}, 966, {966, 0x01}, false},
    {T::Qtum, false, T::Qtum, U{133}, 2301, {2301, 0x01}, false},
    {T::Quant, false, T::Quant, U{116}, 238, {238, 0x01}, false},
    {T::Ravencoin, false, T::Ravencoin, U{143}, 175, {175, 0x01}, false},
    {T::Ripple, false, T::Ripple, U{4}, 144, {144, 0x01}, false},
    {T::Ripple_testnet, true, T::Ripple, U{45}, 1, {144, 0x80}, false},
    {T::Secret, false, T::Secret, U{144}, 529, {529, 0x01}, false},
    {T::Siacoin, false, T::Siacoin, U{16}, 1991, {1991, 0x01}, false},
    {T::Siacoin_testnet, true, T::Siacoin, U{55}, 1, {1, 0x80}, false},
    {T::Solana, false, T::Solana, U{69}, 501, {501, 0x01}, false},
    {T::Stacks, false, T::Stacks, U{122}, 5757, {5757, 0x01}, false},
    {T::Steem, false, T::Steem, U{17}, 135, {135, 0x01}, false},
    {T::Steem_testnet, true, T::Steem, U{56}, 1, {135, 0x80}, false},
    {T::Stellar, false, T::Stellar, U{19}, 148, {148, 0x01}, false},
    {T::THETA, false, T::THETA, U{88}, 500, {500, 0x01}, false},
    {T::THORChain, false, T::THORChain, U{111}, 931, {931, 0x01}, false},
    {T::Terra, false, T::Terra, U{75}, 330, {330, 0x01}, false},
    {T::Tezos, false, T::Tezos, U{98}, 1729, {1729, 0x01}, false},
    {T::ThetaFuel, false, T::ThetaFuel, U{130}, 589, {589, 0x01}, false},
    {T::Tron, false, T::Tron, U{90}, 195, {195, 0x01}, false},
    {T::VeChain, false, T::VeChain, U{83}, 818, {818, 0x01}, false},
    {T::Waves, false, T::Waves, U{14}, 5741564, {5741564, 0x01}, false},
    {T::Waves_testnet, true, T::Waves, U{53}, 1, {5741564, 0x80}, false},
    {T::XDC, false, T::XDC, U{152}, 550, {550, 0x01}, false},
    {T::Zcash, false, T::Zcash, U{128}, 133, {133, 0x01}, false},
    {T::Zilliqa, false, T::Zilliqa, U{147}, 313, {313, 0x01}, false},
    {T::Namecoin, false, T::Namecoin, U{2061}, 7, {7, 0x01}, true},
    {T::Namecoin_testnet3, true, T::Namecoin_testnet3, U{2062}, 1, {7, 0x82}, false},
    {T::Bitcoin_testnet4, true, T::Bitcoin, U{2063}, 1, {0, 0x83}, true},
    {T::ZeroG, false, T::ZeroG, U{2064}, 20180, {20180, 0x01}, false},
    {T::ZeroG_galileo, true, T::ZeroG, U{2065}, 1, {20180, 0x80}, false},
    {T::UnitTest, true, T::UnitTest, U{67}, 1, {1, 0xFF}, false},
};

struct PeerToPeer
{
    T chain_;
    bool segwit_;
    bool cashtoken_;
    bool spend_unconfirmed_;
    std::uint32_t scale_;
    T forked_from_;
    std::int64_t maturation_;
    std::uint64_t max_notifications_;
    std::uint64_t cfilter_batch_;
    std::uint32_t difficulty_;
    std::int32_t version_;
    std::uint32_t magic_;
    std::uint16_t port_;
    std::span<const std::string_view> seeds_;
    int fee_rate_;
    char address_set_;
    char service_set_;
    char filter_set_;
};

// The peer-to-peer chains: the supported sixteen, tnPKT, tnNMC and the unit-test chain, with their DNS seed
// host names, made at build time from PeerToPeer.tsv.
#include "kessal/blockchain/params/PeerToPeer.inc"

auto address_styles(char set) -> boost::container::flat_map<AS, bool>
{
    switch (set) {
    case 'A':
        return {{AS::P2PKH, true}, {AS::P2SH, true},  {AS::P2WPKH, true},
                {AS::P2WSH, true}, {AS::P2TR, false}, {AS::Ethereum, false}};
    case 'B':
        return {{AS::P2PKH, true},  {AS::P2SH, true},  {AS::P2WPKH, false},
                {AS::P2WSH, false}, {AS::P2TR, false}, {AS::Ethereum, false}};
    case 'C':
        return {{AS::P2PKH, true}, {AS::P2SH, true}, {AS::P2WPKH, true}, {AS::P2WSH, true}, {AS::P2TR, true}};
    case 'E':
    default:
        return {{AS::P2PKH, false}, {AS::P2SH, false}, {AS::P2WPKH, false},
                {AS::P2WSH, false}, {AS::P2TR, false}, {AS::Ethereum, true}};
    }
}

auto default_style(char set) -> AS
{
    switch (set) {
    case 'A':
    case 'C':
        return AS::P2WPKH;
    case 'B':
        return AS::P2PKH;
    case 'E':
    default:
        return AS::Ethereum;
    }
}

auto service_bits(char set) -> boost::container::flat_map<WireService, Service>
{
    const auto pair = [](int wire, int library) {
        return std::pair{static_cast<WireService>(wire), static_cast<Service>(library)};
    };

    if ('B' == set) {
        return {pair(0, 0), pair(1, 7),  pair(2, 9), pair(3, 3),   pair(4, 11), pair(5, 12), pair(6, 2),
                pair(7, 5), pair(8, 10), pair(9, 4), pair(10, 13), pair(11, 6), pair(25, 1)};
    }

    return {pair(0, 0),  pair(1, 7), pair(2, 9), pair(3, 3), pair(4, 11),
            pair(5, 12), pair(6, 2), pair(7, 4), pair(8, 8), pair(11, 6)};
}

auto bip158_types(char set) -> boost::container::flat_map<Filter, std::uint8_t>
{
    if ('B' == set) { return {{Filter::Basic_BCHVariant, 0}, {Filter::ES, 88}}; }

    return {{Filter::Basic_BIP158, 0}, {Filter::ES, 88}};
}

auto is_evm(T chain) noexcept -> bool
{
    switch (chain) {
    case T::Ethereum:
    case T::Ethereum_ropsten:
    case T::Ethereum_goerli:
    case T::Ethereum_sepolia:
    case T::Ethereum_holesovice:
        return true;
    default:
        return false;
    }
}

auto is_evm_like(T chain) noexcept -> bool
{
    switch (chain) {
    case T::Casper:
    case T::Casper_testnet:
    case T::ZeroG:
    case T::ZeroG_galileo:
        return true;
    default:
        return false;
    }
}

auto build() -> ChainTable
{
    auto records = std::vector<std::pair<T, Data>>{};
    records.reserve(std::size(identities));

    for (const auto& row : identities) {
        auto data = Data{};
        data.supported = row.supported_;
        data.testnet = row.testnet_;
        data.associated_mainnet = row.mainnet_;
        data.currency_type = row.unit_;
        data.bip44_code = row.coin_;
        data.zmq = {row.tag_.first, static_cast<network::blockchain::Subchain>(row.tag_.second)};

        if (is_evm(row.chain_) || is_evm_like(row.chain_)) {
            data.p2p_protocol = is_evm(row.chain_) ? network::blockchain::Protocol::evm
                                                   : network::blockchain::Protocol::unknown;
            data.p2p_default_port = is_evm(row.chain_) ? std::uint16_t{30303} : std::uint16_t{0};
            data.address_styles = address_styles('E');
            data.default_address_style = default_style('E');
        }

        if (T::EthereumClassic == row.chain_) { data.forked_from = T::Ethereum; }

        records.emplace_back(row.chain_, std::move(data));
    }

    auto table = ChainTable{boost::container::ordered_unique_range, records.begin(), records.end()};

    for (const auto& row : peer_to_peer) {
        auto& data = table.at(row.chain_);
        data.style = Style::txo;
        data.p2p_protocol = network::blockchain::Protocol::txo;
        data.default_cfilter_type = Filter::ES;
        data.block_download_batch = 100u;
        data.segwit = row.segwit_;
        data.cashtoken = row.cashtoken_;
        data.spend_unconfirmed = row.spend_unconfirmed_;
        data.segwit_scale_factor = row.scale_;

        if (T::UnknownBlockchain != row.forked_from_) { data.forked_from = row.forked_from_; }

        data.maturation_interval = row.maturation_;
        data.max_notifications = row.max_notifications_;
        data.cfilter_batch_estimate = row.cfilter_batch_;
        data.difficulty = row.difficulty_;
        data.p2p_version = row.version_;
        data.p2p_magic_bits = row.magic_;
        data.p2p_default_port = row.port_;
        data.p2p_seeds.assign(row.seeds_.begin(), row.seeds_.end());
        data.fallback_fee_rate = base::Amount{row.fee_rate_};
        data.address_styles = address_styles(row.address_set_);
        data.default_address_style = default_style(row.address_set_);
        data.service_bits = service_bits(row.service_set_);
        data.bip158_types = bip158_types(row.filter_set_);
    }

    return table;
}
} // namespace

auto Chains() noexcept(false) -> const ChainTable&
{
    static const auto table = build();

    return table;
}

auto chains() noexcept(false) -> const std::set<type::Type>&
{
    static const auto out = [] {
        auto set = std::set<type::Type>{};

        for (const auto& [chain, data] : Chains()) {
            set.emplace(chain);
        }

        return set;
    }();

    return out;
}

auto supported() noexcept(false) -> const std::set<type::Type>&
{
    static const auto out = [] {
        auto set = std::set<type::Type>{};

        for (const auto& [chain, data] : Chains()) {
            if (data.supported) { set.emplace(chain); }
        }

        return set;
    }();

    return out;
}
} // namespace kessal::blockchain::params
