#pragma once

#include <boost/multiprecision/cpp_int.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "evmrpc/common/datatypes/Transfer.hpp"

namespace redezevado::eth::datatypes
{
using boost::multiprecision::int128_t;

enum class TransactionStatus : std::uint32_t
{
    succeed = 0,
    pending = 1,
    failed = 2,
};

/// One row of the block explorer's transaction list.
struct Transfer
{
    common::datatypes::Transfer transfer;
    std::uint32_t blockNumber{};
    std::uint32_t nonce{};
    std::uint32_t transactionIndex{};
    std::uint32_t txreceipt_status{};
    std::uint32_t confirmations{};
    std::string functionName;
    std::string input;
    std::string contractAddress;
    std::string methodId;
    int128_t gas{};
    int128_t gasPrice{};
    int128_t cumulativeGasUsed{};
    int128_t gasUsed{};
    bool isError{};
};

/// One ERC-20 token transfer: an explorer row or a Transfer event.
struct ERC20Transfer
{
    std::uint32_t blockNumber{};
    std::uint32_t nonce{};
    std::uint32_t transactionIndex{};
    std::uint32_t confirmations{};
    std::uint8_t tokenDecimal{};
    std::string input;
    std::string contractAddress;
    std::string blockHash;
    std::string hash;
    std::string timestamp;
    std::string from;
    std::string to;
    std::string value;
    std::string tokenName;
    std::string tokenSymbol;
    common::datatypes::TransferDirection direction{common::datatypes::TransferDirection::unknown};
    int128_t gas{};
    int128_t gasPrice{};
    int128_t cumulativeGasUsed{};
    int128_t gasUsed{};
};

/// A transaction object of JSON-RPC.
struct Transaction
{
    std::uint32_t blockNumber{};
    std::uint32_t nonce{};
    std::string blockHash;
    std::string from;
    std::string to;
    std::string hash;
    std::string input;
    std::string transactionIndex;
    std::string value; // ether, exact decimal text
    std::string v;
    std::string r;
    std::string s;
    int128_t gas{};
    int128_t gasPrice{};
};

struct TransactionReceipt
{
    std::string blockHash;
    std::string contractAddress;
    std::string from;
    std::string logsBloom;
    std::string to;
    std::string transactionHash;
    std::string transactionIndex;
    std::string type;
    std::uint32_t blockNumber{};
    bool status{};
    int128_t cumulativeGasUsed{};
    int128_t effectiveGasPrice{};
    int128_t gasUsed{};
};

/// A block with its full transactions.
struct Block
{
    std::uint32_t number{};
    std::uint32_t nonce{};
    std::string hash;
    std::string parentHash;
    std::string sha3Uncles;
    std::string logsBloom;
    std::string transactionsRoot;
    std::string stateRoot;
    std::string receiptsRoot;
    std::string miner;
    std::string difficulty;
    std::string totalDifficulty;
    std::string extraData;
    std::string size;
    std::string timestamp;
    int128_t gasLimit{};
    int128_t gasUsed{};
    std::vector<Transaction> transactions;
};

/// The head of a new block from a newHeads notification.
struct BlockAdded
{
    std::uint32_t number{};
    std::uint32_t nonce{};
    std::uint32_t difficulty{};
    std::string hash;
    std::string parentHash;
    std::string sha3Uncles;
    std::string logsBloom;
    std::string transactionsRoot;
    std::string stateRoot;
    std::string receiptsRoot;
    std::string miner;
    std::string extraData;
    std::string timestamp;
    std::string mixHash;
    int128_t gasLimit{};
    int128_t gasUsed{};
    int128_t baseFeePerGas{};
};
} // namespace redezevado::eth::datatypes
