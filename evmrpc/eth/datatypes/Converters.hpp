#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

#include "evmrpc/common/utils/Result.hpp"
#include "evmrpc/eth/datatypes/Records.hpp"

namespace spdlog
{
class logger;
} // namespace spdlog

namespace redezevado::eth::datatypes
{
/// Readers of node and explorer JSON. Each starts from an empty record and fills it key by key; a value of
/// the wrong kind ends the reading with one error line, and the record comes back as filled so far.

/// A transaction object; missing or mistyped keys take their defaults one by one. Throws std::runtime_error
/// when "gas", "gasPrice" or "value" is no number.
[[nodiscard]] auto json_to_transaction(const std::shared_ptr<spdlog::logger>& logger,
                                       const nlohmann::json& transaction) -> Transaction;
/// The "result" of eth_getBlockByHash with full transactions.
[[nodiscard]] auto json_to_block(const std::shared_ptr<spdlog::logger>& logger, const nlohmann::json& result)
    -> Block;
/// A whole newHeads notification; the head is at "params.result".
[[nodiscard]] auto json_to_new_block(const std::shared_ptr<spdlog::logger>& logger,
                                     const nlohmann::json& notification) -> BlockAdded;
/// One row of the explorer's transaction list.
[[nodiscard]] auto json_to_transfer(const std::shared_ptr<spdlog::logger>& logger, const nlohmann::json& row)
    -> Transfer;
/// One row of the explorer's token-transfer list.
[[nodiscard]] auto json_to_erc20_transfer(const std::shared_ptr<spdlog::logger>& logger,
                                          const nlohmann::json& row) -> ERC20Transfer;

/// One-line texts for log records.
[[nodiscard]] auto to_string(const Transaction& transaction) -> std::string;
[[nodiscard]] auto to_string(const TransactionReceipt& receipt) -> std::string;
[[nodiscard]] auto to_string(const ERC20Transfer& transfer) -> std::string;

/// The balance in a reply's "result" as exact ether text, or the reply's error message. Throws
/// std::runtime_error when "result" is no number.
[[nodiscard]] auto process_eth_balance_response(const std::string& reply)
    -> common::utils::Result<std::string, std::string>;
} // namespace redezevado::eth::datatypes
