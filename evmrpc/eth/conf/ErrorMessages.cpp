#include "evmrpc/eth/conf/ErrorMessages.hpp"

namespace redezevado::eth::conf
{
namespace errorMessage
{
const std::string REPLACEMENT_TRANSACTION_UNDERPRICED = "replacement transaction underpriced";
} // namespace errorMessage

const std::unordered_map<std::string, std::string> error_message_mapping{
    {errorMessage::REPLACEMENT_TRANSACTION_UNDERPRICED,
     "Your recent transaction did not go through because there is a pending transaction with the same or a "
     "higher gas fee in the queue from the same account. If you want to replace the pending transaction, "
     "please "
     "increase the gas fee. Otherwise, wait for the pending transaction to complete before making a next "
     "transaction."},
};
} // namespace redezevado::eth::conf
