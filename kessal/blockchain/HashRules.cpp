#include "kessal/blockchain/HashRules.hpp"

#include "kessal/api/Crypto.hpp"
#include "kessal/api/crypto/Hash.hpp"
#include "kessal/core/Writer.hpp"

namespace kessal::blockchain
{
namespace
{
using kessal::crypto::HashType;
using Chain = type::Type;

auto streaming(const api::Crypto& crypto, HashType type, std::string_view input, Writer&& output) noexcept
    -> bool
{
    auto hasher = crypto.Hash().Hasher(type);

    if ((false == hasher.IsValid()) || (false == hasher(input))) { return false; }

    return hasher(std::move(output));
}

auto basic(const api::Crypto& crypto, HashType type, std::string_view input, Writer&& output) noexcept -> bool
{
    auto hasher = crypto.Hash().HasherBasic(type);

    return hasher.IsValid() && hasher(input, std::move(output));
}

auto is_dash(Chain chain) noexcept -> bool
{
    return (Chain::Dash == chain) || (Chain::Dash_testnet3 == chain);
}

auto is_ethereum_style(Chain chain) noexcept -> bool
{
    switch (chain) {
    case Chain::Ethereum:
    case Chain::Ethereum_ropsten:
    case Chain::Casper:
    case Chain::Casper_testnet:
    case Chain::Ethereum_goerli:
    case Chain::Ethereum_sepolia:
    case Chain::Ethereum_holesovice:
    case Chain::ZeroG:
    case Chain::ZeroG_galileo:
        return true;
    default:
        return false;
    }
}
} // namespace

auto block_hash(const api::Crypto& crypto, Chain chain, std::string_view input, Writer&& output) noexcept
    -> bool
{
    if (is_dash(chain)) { return proof_of_work_hash(crypto, chain, input, std::move(output)); }

    return streaming(crypto, HashType::Sha256D, input, std::move(output));
}

auto proof_of_work_hash(const api::Crypto& crypto, Chain chain, std::string_view input,
                        Writer&& output) noexcept -> bool
{
    switch (chain) {
    case Chain::Dash:
    case Chain::Dash_testnet3:
        return basic(crypto, HashType::X11, input, std::move(output));
    case Chain::Litecoin:
    case Chain::Litecoin_testnet4:
        return crypto.Hash().Scrypt(input, input, 1024u, 1u, 1u, 32u, std::move(output));
    default:
        return streaming(crypto, HashType::Sha256D, input, std::move(output));
    }
}

auto merkle_hash(const api::Crypto& crypto, Chain, std::string_view input, Writer&& output) noexcept -> bool
{
    return streaming(crypto, HashType::Sha256D, input, std::move(output));
}

auto p2p_message_hash(const api::Crypto& crypto, Chain, std::string_view payload, Writer&& output) noexcept
    -> bool
{
    return basic(crypto, HashType::Sha256DC, payload, std::move(output));
}

auto pubkey_hash(const api::Crypto& crypto, Chain chain, std::string_view key, Writer&& output) noexcept
    -> bool
{
    const auto type = is_ethereum_style(chain) ? HashType::Ethereum : HashType::Bitcoin;

    return basic(crypto, type, key, std::move(output));
}

auto script_hash(const api::Crypto& crypto, Chain, std::string_view script, Writer&& output) noexcept -> bool
{
    return basic(crypto, HashType::Bitcoin, script, std::move(output));
}

auto script_hash_segwit(const api::Crypto& crypto, Chain, std::string_view script, Writer&& output) noexcept
    -> bool
{
    return streaming(crypto, HashType::Sha256, script, std::move(output));
}

auto transaction_hasher(const api::Crypto& crypto, Chain) noexcept -> crypto::hasher::Streaming
{
    return crypto.Hash().Hasher(HashType::Sha256D);
}
} // namespace kessal::blockchain
