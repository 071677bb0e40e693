#include "kessal/blockchain/HashRules.hpp"

// The low-level SHA-256 calls cost no lookup per digest; OpenSSL 3 keeps them, marked deprecated.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/sha.h>

#include <cstddef>
#include <memory_resource>

#include "kessal/api/Crypto.hpp"
#include "kessal/api/crypto/Hash.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/util/Bytes.hpp"

namespace kessal::blockchain
{
namespace
{
using kessal::crypto::HashType;
using Chain = type::Type;

auto basic(const api::Crypto& crypto, HashType type, std::string_view input, Writer&& output) noexcept -> bool
{
    alignas(std::max_align_t) std::byte buffer[2048];
    auto arena =
        std::pmr::monotonic_buffer_resource{buffer, sizeof(buffer), std::pmr::null_memory_resource()};
    auto hasher = crypto.Hash().HasherBasic(type, &arena);

    return hasher.IsValid() && hasher(input, std::move(output));
}

// Double SHA-256 names every header, transaction, merkle node and message checksum: it is computed here with
// OpenSSL's SHA-256 (hardware accelerated where the processor has it), with no hasher to build per call.
auto sha256d(std::string_view input, Writer&& output, std::size_t size = SHA256_DIGEST_LENGTH) noexcept
    -> bool
{
    unsigned char digest[SHA256_DIGEST_LENGTH];
    auto context = SHA256_CTX{};
    SHA256_Init(&context);
    SHA256_Update(&context, input.data(), input.size());
    SHA256_Final(digest, &context);
    SHA256_Init(&context);
    SHA256_Update(&context, digest, sizeof(digest));
    SHA256_Final(digest, &context);

    return util::copy(std::string_view{reinterpret_cast<const char*>(digest), size}, std::move(output));
}

auto sha256(std::string_view input, Writer&& output) noexcept -> bool
{
    unsigned char digest[SHA256_DIGEST_LENGTH];
    auto context = SHA256_CTX{};
    SHA256_Init(&context);
    SHA256_Update(&context, input.data(), input.size());
    SHA256_Final(digest, &context);

    return util::copy(std::string_view{reinterpret_cast<const char*>(digest), sizeof(digest)},
                      std::move(output));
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

    return sha256d(input, std::move(output));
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
        return sha256d(input, std::move(output));
    }
}

auto merkle_hash(const api::Crypto&, Chain, std::string_view input, Writer&& output) noexcept -> bool
{
    return sha256d(input, std::move(output));
}

auto p2p_message_hash(const api::Crypto&, Chain, std::string_view payload, Writer&& output) noexcept -> bool
{
    return sha256d(payload, std::move(output), 4u);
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

auto script_hash_segwit(const api::Crypto&, Chain, std::string_view script, Writer&& output) noexcept -> bool
{
    return sha256(script, std::move(output));
}

auto transaction_hasher(const api::Crypto& crypto, Chain) noexcept -> crypto::hasher::Streaming
{
    return crypto.Hash().Hasher(HashType::Sha256D);
}
} // namespace kessal::blockchain
