#pragma once

#include <string_view>

#include "kessal/blockchain/type/Type.hpp"
#include "kessal/crypto/hasher/Streaming.hpp"

namespace kessal
{
class Writer;
} // namespace kessal

namespace kessal::api
{
class Crypto;
} // namespace kessal::api

namespace kessal::blockchain
{
// The hash functions of each chain. Each answers whether the digest was written: false when the hash
// service refuses the input or the writer cannot supply the room. Any thread.

/// The identifier of a serialised header: X11 on Dash and its test network, double SHA-256 elsewhere.
[[nodiscard]] auto block_hash(const api::Crypto& crypto, type::Type chain, std::string_view input,
                              Writer&& output) noexcept -> bool;
/// The value compared with a header's target: X11 on Dash, scrypt (N 1024, r 1, p 1, the input as password
/// and salt, 32 bytes) on Litecoin and its test network, double SHA-256 elsewhere.
[[nodiscard]] auto proof_of_work_hash(const api::Crypto& crypto, type::Type chain, std::string_view input,
                                      Writer&& output) noexcept -> bool;
/// Double SHA-256: merkle nodes, compact filters and their header chain.
[[nodiscard]] auto merkle_hash(const api::Crypto& crypto, type::Type chain, std::string_view input,
                               Writer&& output) noexcept -> bool;
/// The 4-byte checksum of a peer message payload.
[[nodiscard]] auto p2p_message_hash(const api::Crypto& crypto, type::Type chain, std::string_view payload,
                                    Writer&& output) noexcept -> bool;
/// The key hash of addresses: the Ethereum hash on the EVM, Casper and 0G chains, RIPEMD-160 of SHA-256
/// elsewhere.
[[nodiscard]] auto pubkey_hash(const api::Crypto& crypto, type::Type chain, std::string_view key,
                               Writer&& output) noexcept -> bool;
/// RIPEMD-160 of SHA-256 (pay to script hash).
[[nodiscard]] auto script_hash(const api::Crypto& crypto, type::Type chain, std::string_view script,
                               Writer&& output) noexcept -> bool;
/// SHA-256 (pay to witness script hash).
[[nodiscard]] auto script_hash_segwit(const api::Crypto& crypto, type::Type chain, std::string_view script,
                                      Writer&& output) noexcept -> bool;
/// A fresh streaming double SHA-256 hasher for transaction identifiers.
[[nodiscard]] auto transaction_hasher(const api::Crypto& crypto, type::Type chain) noexcept
    -> kessal::crypto::hasher::Streaming;
} // namespace kessal::blockchain
