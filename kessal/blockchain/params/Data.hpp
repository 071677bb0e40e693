#pragma once

#include <boost/container/flat_map.hpp>

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "kessal/base/Amount.hpp"
#include "kessal/blockchain/Style.hpp"
#include "kessal/blockchain/crypto/Types.hpp"
#include "kessal/blockchain/filter/gcs/Types.hpp"
#include "kessal/blockchain/type/Type.hpp"
#include "kessal/contract/unittype/UnitType.hpp"
#include "kessal/network/blockchain/Types.hpp"
#include "kessal/network/blockchain/txo/Types.hpp"

namespace kessal::blockchain::params
{
/// The chain tag that names a chain inside ZeroMQ messages.
using ChainTag = std::pair<crypto::Bip44Type, network::blockchain::Subchain>;

/// The fixed parameters of one chain: a plain value, one per defined chain identifier.
struct Data
{
    bool supported{false};
    bool testnet{false};
    bool segwit{false};
    bool cashtoken{false};
    bool spend_unconfirmed{true};
    std::uint32_t segwit_scale_factor{0};
    type::Type associated_mainnet{type::Type::UnknownBlockchain};
    Style style{Style::other};
    std::optional<type::Type> forked_from{};
    contract::unittype::UnitType currency_type{};
    crypto::Bip44Type bip44_code{0};
    ChainTag zmq{};
    std::uint32_t difficulty{0};
    filter::gcs::Type default_cfilter_type{filter::gcs::Type::Basic_BIP158};
    network::blockchain::Protocol p2p_protocol{network::blockchain::Protocol::unknown};
    std::int32_t p2p_version{0};
    std::uint32_t p2p_magic_bits{0};
    std::uint16_t p2p_default_port{0};
    std::vector<std::string_view> p2p_seeds{};
    base::Amount fallback_fee_rate{};
    std::uint64_t block_download_batch{0};
    boost::container::flat_map<crypto::AddressStyle, bool> address_styles{};
    crypto::AddressStyle default_address_style{crypto::AddressStyle::Unknown};
    std::int64_t maturation_interval{0};
    std::uint64_t cfilter_batch_estimate{0};
    boost::container::flat_map<network::blockchain::txo::message::Service, network::blockchain::txo::Service>
        service_bits{};
    boost::container::flat_map<filter::gcs::Type, std::uint8_t> bip158_types{};
    std::uint64_t max_notifications{0};
};
} // namespace kessal::blockchain::params
