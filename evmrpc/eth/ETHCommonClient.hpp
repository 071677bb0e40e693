#pragma once

#include <cstdint>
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

namespace redezevado::eth
{
/// Everything that needs only the node's JSON-RPC endpoint: sending, blocks, transactions, contract code and
/// constant calls. Holds its own copy of the configuration; every call may run on any thread.
class ETHCommonClient
{
public:
    explicit ETHCommonClient(data::Configuration&& configuration);
    explicit ETHCommonClient(const data::Configuration& configuration);

    /// Signs and broadcasts a legacy transaction of `amount` ether (exact decimal text, at most 18 decimals)
    /// with `data` ("0x00" for none). The recipient and the amount are checked before anything is signed; the
    /// nonce comes from the address's nonce manager. The transaction hash, or an error text.
    [[nodiscard]] auto transfer(const std::string& from, const std::string& to,
                                common::datatypes::int128_t gas_price, common::datatypes::int128_t gas_limit,
                                const std::string& amount, const std::string& private_key,
                                const std::string& data) const
        -> common::utils::Result<std::string, std::string>;
    [[nodiscard]] auto get_block(const std::string& hash) const -> std::optional<datatypes::Block>;
    [[nodiscard]] auto get_transaction(const std::string& hash) const
        -> std::optional<datatypes::Transaction>;
    [[nodiscard]] auto get_transaction_status(const std::string& hash) const -> datatypes::TransactionStatus;
    /// False only when the node says the address has no code.
    [[nodiscard]] auto is_smartcontract(const std::string& address) const -> bool;
    /// The "result" of a constant call, or an empty text (also, without a request, for an empty address).
    [[nodiscard]] auto call_const_method(const std::string& contract_address, const std::string& data) const
        -> std::string;
    [[nodiscard]] auto get_gas_price() const -> common::datatypes::int128_t;

protected:
    data::Configuration configuration_;
};
} // namespace redezevado::eth
