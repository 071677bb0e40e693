#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "kessal/util/ConstantMap.hpp"

namespace kessal::protobuf
{
enum AccountEventType : int;
enum AccountType : int;
enum BlockchainEventType : int;
enum ContactEventType : int;
enum PaymentType : int;
enum PaymentWorkflowState : int;
enum PaymentWorkflowType : int;
} // namespace kessal::protobuf

// The classifications of wallet activity. Each number equals that of the protobuf enumeration of the same
// name; 0 is the error or unset value.
namespace kessal::base::activity
{
/// The kind of an entry in an account's activity: odd numbers incoming, even outgoing; 1 to 8 notary
/// instruments, 9 and 10 blockchain transactions.
enum class AccountEventType : std::uint32_t
{
    Error = 0,
    IncomingCheque = 1,
    OutgoingCheque = 2,
    IncomingTransfer = 3,
    OutgoingTransfer = 4,
    IncomingInvoice = 5,
    OutgoingInvoice = 6,
    IncomingVoucher = 7,
    OutgoingVoucher = 8,
    IncomingBlockchain = 9,
    OutgoingBlockchain = 10,
};

/// The kind of account an account-data record describes.
enum class AccountType : std::uint32_t
{
    Error = 0,
    Normal = 1,
    Issuer = 2,
    Blockchain = 3,
};

/// What happened to a blockchain.
enum class BlockchainEventType : std::uint32_t
{
    Error = 0,
    Started = 1,
    Stopped = 2,
};

/// The kind of an entry in a contact's activity.
enum class ContactEventType : std::uint32_t
{
    Error = 0,
    IncomingMessage = 1,
    OutgoingMessage = 2,
    IncomingPayment = 3,
    OutgoingPayment = 4,
};

/// The instrument of a payment.
enum class PaymentType : std::uint32_t
{
    Error = 0,
    Cheque = 1,
    Transfer = 2,
    Voucher = 3,
    Invoice = 4,
    Blinded = 5,
    Blockchain = 6,
};

/// The state of a payment workflow. Initiated is 7, after Expired.
enum class PaymentWorkflowState : std::uint8_t
{
    Error = 0,
    Unsent = 1,
    Conveyed = 2,
    Cancelled = 3,
    Accepted = 4,
    Completed = 5,
    Expired = 6,
    Initiated = 7,
    Aborted = 8,
    Acknowledged = 9,
    Rejected = 10,
};

/// The kind of a payment workflow. Outgoing comes before incoming here, unlike AccountEventType.
enum class PaymentWorkflowType : std::uint8_t
{
    Error = 0,
    OutgoingCheque = 1,
    IncomingCheque = 2,
    OutgoingInvoice = 3,
    IncomingInvoice = 4,
    OutgoingTransfer = 5,
    IncomingTransfer = 6,
    InternalTransfer = 7,
    OutgoingCash = 8,
    IncomingCash = 9,
};

using AccountEventTypeMap = util::ConstantMap<AccountEventType, protobuf::AccountEventType, 11>;
using AccountTypeMap = util::ConstantMap<AccountType, protobuf::AccountType, 4>;
using BlockchainEventTypeMap = util::ConstantMap<BlockchainEventType, protobuf::BlockchainEventType, 3>;
using ContactEventTypeMap = util::ConstantMap<ContactEventType, protobuf::ContactEventType, 5>;
using PaymentTypeMap = util::ConstantMap<PaymentType, protobuf::PaymentType, 7>;
using PaymentWorkflowStateMap = util::ConstantMap<PaymentWorkflowState, protobuf::PaymentWorkflowState, 11>;
using PaymentWorkflowTypeMap = util::ConstantMap<PaymentWorkflowType, protobuf::PaymentWorkflowType, 10>;

/// The constant tables from each internal value to its protobuf twin.
[[nodiscard]] auto account_event_map() noexcept -> const AccountEventTypeMap&;
[[nodiscard]] auto account_map() noexcept -> const AccountTypeMap&;
[[nodiscard]] auto blockchain_event_map() noexcept -> const BlockchainEventTypeMap&;
[[nodiscard]] auto contact_event_map() noexcept -> const ContactEventTypeMap&;
[[nodiscard]] auto payment_map() noexcept -> const PaymentTypeMap&;
[[nodiscard]] auto paymentworkflowstate_map() noexcept -> const PaymentWorkflowStateMap&;
[[nodiscard]] auto paymentworkflowtype_map() noexcept -> const PaymentWorkflowTypeMap&;

/// The protobuf twin of each value; a value the table does not hold gives 0 (Error). Any thread, no
/// allocation.
[[nodiscard]] auto translate(AccountEventType in) noexcept -> protobuf::AccountEventType;
[[nodiscard]] auto translate(AccountType in) noexcept -> protobuf::AccountType;
[[nodiscard]] auto translate(BlockchainEventType in) noexcept -> protobuf::BlockchainEventType;
[[nodiscard]] auto translate(ContactEventType in) noexcept -> protobuf::ContactEventType;
[[nodiscard]] auto translate(PaymentType in) noexcept -> protobuf::PaymentType;
[[nodiscard]] auto translate(PaymentWorkflowState in) noexcept -> protobuf::PaymentWorkflowState;
[[nodiscard]] auto translate(PaymentWorkflowType in) noexcept -> protobuf::PaymentWorkflowType;
} // namespace kessal::base::activity

namespace kessal::protobuf
{
/// The internal value of each protobuf value; any value the table does not hold (negative, above the last
/// enumerator, or one that is only equal modulo 256) gives Error.
[[nodiscard]] auto translate(AccountEventType in) noexcept -> base::activity::AccountEventType;
[[nodiscard]] auto translate(AccountType in) noexcept -> base::activity::AccountType;
[[nodiscard]] auto translate(BlockchainEventType in) noexcept -> base::activity::BlockchainEventType;
[[nodiscard]] auto translate(ContactEventType in) noexcept -> base::activity::ContactEventType;
[[nodiscard]] auto translate(PaymentType in) noexcept -> base::activity::PaymentType;
[[nodiscard]] auto translate(PaymentWorkflowState in) noexcept -> base::activity::PaymentWorkflowState;
[[nodiscard]] auto translate(PaymentWorkflowType in) noexcept -> base::activity::PaymentWorkflowType;
} // namespace kessal::protobuf
