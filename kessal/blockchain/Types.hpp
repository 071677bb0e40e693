#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "kessal/blockchain/type/Type.hpp"

namespace kessal::blockchain
{
using Type = type::Type;

/// How much of a chain a node keeps: mobile 0, desktop 1, server 2 (downloads the complete blockchain).
enum class Profile : std::uint8_t
{
    mobile = 0,
    desktop = 1,
    server = 2,
};

/// Every defined chain, in ascending numeric order.
[[nodiscard]] inline auto defined_chains() noexcept -> std::span<const Type>;
[[nodiscard]] inline auto is_defined(Type chain) noexcept -> bool;
/// The chain's ticker symbol ("BTC"); empty for a chain that is not defined.
[[nodiscard]] inline auto ticker_symbol(Type chain) -> std::string;
} // namespace kessal::blockchain

namespace kessal::blockchain::detail
{
struct ChainName
{
    Type chain_;
    std::string_view ticker_;
};

// The chain table's identifiers and tickers, ascending by number.
inline constexpr auto chain_names_ = std::array{
    ChainName{Type::Bitcoin, "BTC"},
    ChainName{Type::Bitcoin_testnet3, "tnBTC"},
    ChainName{Type::BitcoinCash, "BCH"},
    ChainName{Type::BitcoinCash_testnet3, "tnBCH"},
    ChainName{Type::Ethereum, "ETH"},
    ChainName{Type::Ethereum_ropsten, "ETHropsten"},
    ChainName{Type::Litecoin, "LTC"},
    ChainName{Type::Litecoin_testnet4, "tnLTC"},
    ChainName{Type::PKT, "PKT"},
    ChainName{Type::PKT_testnet, "tnPKT"},
    ChainName{Type::BitcoinSV, "BSV"},
    ChainName{Type::BitcoinSV_testnet3, "tnBSV"},
    ChainName{Type::eCash, "XEC"},
    ChainName{Type::eCash_testnet3, "tnXEC"},
    ChainName{Type::Casper, "CSPR"},
    ChainName{Type::Casper_testnet, "tCSPR"},
    ChainName{Type::BitcoinCash_testnet4, "tn4BCH"},
    ChainName{Type::Dash, "DASH"},
    ChainName{Type::Dash_testnet3, "tnDASH"},
    ChainName{Type::Ethereum_goerli, "ETHgoerli"},
    ChainName{Type::Ethereum_sepolia, "ETHsepolia"},
    ChainName{Type::Ethereum_holesovice, "ETHholesovice"},
    ChainName{Type::Algorand, "ALGO"},
    ChainName{Type::Arweave, "AR"},
    ChainName{Type::Avalanche, "AVAX"},
    ChainName{Type::BinanceChain, "BNB"},
    ChainName{Type::BinanceSmartChain, "BSC"},
    ChainName{Type::BitShares, "BTS"},
    ChainName{Type::BitcoinGold, "BTG"},
    ChainName{Type::Cardano, "ADA"},
    ChainName{Type::Celo, "CELO"},
    ChainName{Type::Chiliz, "CHZ"},
    ChainName{Type::Cosmos, "ATOM"},
    ChainName{Type::Decred, "DCR"},
    ChainName{Type::Dogecoin, "DOGE"},
    ChainName{Type::Dogecoin_testnet, "tnDOGE"},
    ChainName{Type::EOS, "EOS"},
    ChainName{Type::Elrond, "EGLD"},
    ChainName{Type::EthereumClassic, "ETC"},
    ChainName{Type::Ethereum_kovan, "ETHkovan"},
    ChainName{Type::Ethereum_morden, "ETHmorden"},
    ChainName{Type::Ethereum_olympic, "ETHolympic"},
    ChainName{Type::Ethereum_rinkeby, "ETHrinkeby"},
    ChainName{Type::Expance, "EXP"},
    ChainName{Type::Factom, "FCT"},
    ChainName{Type::Fantom, "FTM"},
    ChainName{Type::Filecoin, "FIL"},
    ChainName{Type::Flow, "FLOW"},
    ChainName{Type::Harmony, "ONE"},
    ChainName{Type::Hedera, "HBAR"},
    ChainName{Type::Helium, "HNT"},
    ChainName{Type::Huobi, "HT"},
    ChainName{Type::ICON, "ICX"},
    ChainName{Type::IOTA, "MIOTA"},
    ChainName{Type::InternetComputer, "ICP"},
    ChainName{Type::Kadena, "KDA"},
    ChainName{Type::Klaytn, "KLAY"},
    ChainName{Type::Kusama, "KSM"},
    ChainName{Type::MaidSafeCoin, "MAID"},
    ChainName{Type::MaidSafeCoin_testnet, "tnMAID"},
    ChainName{Type::Mina, "MINA"},
    ChainName{Type::Monero, "XMR"},
    ChainName{Type::Monero_testnet, "tnXMR"},
    ChainName{Type::Near, "NEAR"},
    ChainName{Type::NEM, "XEM"},
    ChainName{Type::NEM_testnet, "tnNEM"},
    ChainName{Type::Neo, "NEO"},
    ChainName{Type::Nxt, "NXT"},
    ChainName{Type::Nxt_testnet, "tnNXT"},
    ChainName{Type::OKB, "OKB"},
    ChainName{Type::POA, "POA"},
    ChainName{Type::POA_sokol, "tnPOA"},
    ChainName{Type::Polkadot, "DOT"},
    ChainName{Type::Polygon, "MATIC"},
    ChainName{Type::Qtum, "QTUM"},
    ChainName{Type::Quant, "QNT"},
    ChainName{Type::Ravencoin, "RVN"},
    ChainName{Type::Ripple, "XRP"},
    ChainName{Type::Ripple_testnet, "tnXRP"},
    ChainName{Type::Secret, "SCRT"},
    ChainName{Type::Siacoin, "SC"},
    ChainName{Type::Siacoin_testnet, "tnSC"},
    ChainName{Type::Solana, "SOL"},
    ChainName{Type::Stacks, "STX"},
    ChainName{Type::Steem, "STEEM"},
    ChainName{Type::Steem_testnet, "tnSTEEM"},
    ChainName{Type::Stellar, "XLM"},
    ChainName{Type::THETA, "THETA"},
    ChainName{Type::THORChain, "RUNE"},
    ChainName{Type::Terra, "LUNA"},
    ChainName{Type::Tezos, "XTZ"},
    ChainName{Type::ThetaFuel, "TFUEL"},
    ChainName{Type::Tron, "TRX"},
    ChainName{Type::VeChain, "VET"},
    ChainName{Type::Waves, "WAVES"},
    ChainName{Type::Waves_testnet, "tnWAVES"},
    ChainName{Type::XDC, "XDC"},
    ChainName{Type::Zcash, "ZEC"},
    ChainName{Type::Zilliqa, "ZIL"},
    ChainName{Type::Namecoin, "NMC"},
    ChainName{Type::Namecoin_testnet3, "tnNMC"},
    ChainName{Type::Bitcoin_testnet4, "tn4BTC"},
    ChainName{Type::ZeroG, "0G"},
    ChainName{Type::ZeroG_galileo, "0Ggalileo"},
    ChainName{Type::UnitTest, "UNITTEST"},
};

inline constexpr auto chain_list_ = [] {
    auto out = std::array<Type, chain_names_.size()>{};
    std::transform(chain_names_.begin(), chain_names_.end(), out.begin(),
                   [](const auto& row) { return row.chain_; });

    return out;
}();

[[nodiscard]] inline auto find_chain(Type chain) noexcept -> const ChainName*
{
    const auto* it = std::lower_bound(chain_names_.begin(), chain_names_.end(), chain,
                                      [](const auto& row, Type key) { return row.chain_ < key; });

    return ((chain_names_.end() != it) && (it->chain_ == chain)) ? it : nullptr;
}
} // namespace kessal::blockchain::detail

namespace kessal::blockchain
{
inline auto defined_chains() noexcept -> std::span<const Type>
{
    return detail::chain_list_;
}

inline auto is_defined(Type chain) noexcept -> bool
{
    return nullptr != detail::find_chain(chain);
}

inline auto ticker_symbol(Type chain) -> std::string
{
    const auto* row = detail::find_chain(chain);

    return (nullptr == row) ? std::string{} : std::string{row->ticker_};
}
} // namespace kessal::blockchain
