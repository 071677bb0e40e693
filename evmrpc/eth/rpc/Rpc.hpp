#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "evmrpc/common/datatypes/Int128.hpp"
#include "evmrpc/common/utils/Result.hpp"
#include "evmrpc/eth/Configuration.hpp"

namespace redezevado::eth::datatypes
{
struct Block;
struct Transaction;
struct TransactionReceipt;
enum class TransactionStatus : std::uint32_t;
} // namespace redezevado::eth::datatypes

namespace redezevado::eth::rpc
{
/// JSON-RPC 2.0 calls to the configuration's node, one HTTPS POST each, on the calling thread. Arguments that
/// are not hex texts of the expected shape are refused before anything is sent. A reply that is not JSON,
/// nests too deep, carries another id than the request (or none), has both or neither of "result" and
/// "error", or comes too late counts as a failed call; so does a result of the wrong shape. Logs and error
/// texts quote the node only cut and escaped.

/// The "result" of eth_call at the latest block ("0x" and hex bytes), or an empty text.
[[nodiscard]] auto eth_call(const data::Configuration& configuration, const std::string& contract_address,
                            const std::string& data) -> std::string;
/// The balance as exact ether text, or an error text.
[[nodiscard]] auto get_balance(const data::Configuration& configuration, const std::string& address)
    -> common::utils::Result<std::string, std::string>;
/// The block with its full transactions; none when the node does not know it or the call failed.
[[nodiscard]] auto get_block(const data::Configuration& configuration, const std::string& hash)
    -> std::optional<datatypes::Block>;
/// The account's code ("0x" and hex bytes; "0x" for none), or an empty text.
[[nodiscard]] auto get_code(const data::Configuration& configuration, const std::string& address)
    -> std::string;
/// The gas price in wei, or 0.
[[nodiscard]] auto get_gas_price(const data::Configuration& configuration) -> common::datatypes::int128_t;
/// The transaction; none when the node does not know it, could not be asked, or answered no transaction.
[[nodiscard]] auto get_transaction(const data::Configuration& configuration, const std::string& hash)
    -> std::optional<datatypes::Transaction>;
/// The receipt; none while the transaction is not in a block, or when the node could not be asked or answered
/// no receipt.
[[nodiscard]] auto get_transaction_receipt(const data::Configuration& configuration, const std::string& hash)
    -> std::optional<datatypes::TransactionReceipt>;
/// failed only for a receipt whose status is 0; succeed for status 1; pending otherwise: no receipt yet, or
/// none could be read (a malformed one is logged as an error and never fails the send).
[[nodiscard]] auto get_transaction_status(const data::Configuration& configuration, const std::string& hash)
    -> datatypes::TransactionStatus;
/// The account's transaction count including its pending transactions (its next nonce), or 0.
[[nodiscard]] auto get_transaction_count(const data::Configuration& configuration, const std::string& address)
    -> unsigned int;
/// Broadcasts a signed transaction ("0x" and hex digits): its hash, or an error text for the user.
[[nodiscard]] auto send_raw_transaction(const data::Configuration& configuration, const std::string& raw)
    -> common::utils::Result<std::string, std::string>;

namespace details
{
/// Readers of the node's records. Each member the record needs must be there with the hex shape of its kind
/// (a receipt's status is "0x0" or "0x1"); a record that is not an object, lacks a member or has one of the
/// wrong shape is an error saying which, never a record filled with defaults.
[[nodiscard]] auto read_receipt(const nlohmann::json& receipt)
    -> common::utils::Result<datatypes::TransactionReceipt, std::string>;
[[nodiscard]] auto read_transaction(const nlohmann::json& transaction)
    -> common::utils::Result<datatypes::Transaction, std::string>;
/// A block with full transaction objects, each read by read_transaction.
[[nodiscard]] auto read_block(const nlohmann::json& block)
    -> common::utils::Result<datatypes::Block, std::string>;
/// The account's pending transaction count, or why it could not be read.
[[nodiscard]] auto get_transaction_count(const data::Configuration& configuration, const std::string& address)
    -> common::utils::Result<std::uint64_t, std::string>;
} // namespace details
} // namespace redezevado::eth::rpc
