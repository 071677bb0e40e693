#include "kessal/base/activity/Types.hpp"

#include "kessal/protobuf/ActivityEnums.pb.h"

namespace kessal::base::activity
{
namespace
{
constexpr auto account_event_map_ = util::make_constant_map<AccountEventType, protobuf::AccountEventType>({
    {AccountEventType::Error, protobuf::ACCOUNTEVENTTYPE_ERROR},
    {AccountEventType::IncomingCheque, protobuf::ACCOUNTEVENTTYPE_INCOMINGCHEQUE},
    {AccountEventType::OutgoingCheque, protobuf::ACCOUNTEVENTTYPE_OUTGOINGCHEQUE},
    {AccountEventType::IncomingTransfer, protobuf::ACCOUNTEVENTTYPE_INCOMINGTRANSFER},
    {AccountEventType::OutgoingTransfer, protobuf::ACCOUNTEVENTTYPE_OUTGOINGTRANSFER},
    {AccountEventType::IncomingInvoice, protobuf::ACCOUNTEVENTTYPE_INCOMINGINVOICE},
    {AccountEventType::OutgoingInvoice, protobuf::ACCOUNTEVENTTYPE_OUTGOINGINVOICE},
    {AccountEventType::IncomingVoucher, protobuf::ACCOUNTEVENTTYPE_INCOMINGVOUCHER},
    {AccountEventType::OutgoingVoucher, protobuf::ACCOUNTEVENTTYPE_OUTGOINGVOUCHER},
    {AccountEventType::IncomingBlockchain, protobuf::ACCOUNTEVENTTYPE_INCOMINGBLOCKCHAIN},
    {AccountEventType::OutgoingBlockchain, protobuf::ACCOUNTEVENTTYPE_OUTGOINGBLOCKCHAIN},
});
constexpr auto account_event_map_reverse_ = util::make_constant_map<int, AccountEventType>({
    {protobuf::ACCOUNTEVENTTYPE_ERROR, AccountEventType::Error},
    {protobuf::ACCOUNTEVENTTYPE_INCOMINGCHEQUE, AccountEventType::IncomingCheque},
    {protobuf::ACCOUNTEVENTTYPE_OUTGOINGCHEQUE, AccountEventType::OutgoingCheque},
    {protobuf::ACCOUNTEVENTTYPE_INCOMINGTRANSFER, AccountEventType::IncomingTransfer},
    {protobuf::ACCOUNTEVENTTYPE_OUTGOINGTRANSFER, AccountEventType::OutgoingTransfer},
    {protobuf::ACCOUNTEVENTTYPE_INCOMINGINVOICE, AccountEventType::IncomingInvoice},
    {protobuf::ACCOUNTEVENTTYPE_OUTGOINGINVOICE, AccountEventType::OutgoingInvoice},
    {protobuf::ACCOUNTEVENTTYPE_INCOMINGVOUCHER, AccountEventType::IncomingVoucher},
    {protobuf::ACCOUNTEVENTTYPE_OUTGOINGVOUCHER, AccountEventType::OutgoingVoucher},
    {protobuf::ACCOUNTEVENTTYPE_INCOMINGBLOCKCHAIN, AccountEventType::IncomingBlockchain},
    {protobuf::ACCOUNTEVENTTYPE_OUTGOINGBLOCKCHAIN, AccountEventType::OutgoingBlockchain},
});

constexpr auto account_map_ = util::make_constant_map<AccountType, protobuf::AccountType>({
    {AccountType::Error, protobuf::ACCOUNTTYPE_ERROR},
    {AccountType::Normal, protobuf::ACCOUNTTYPE_NORMAL},
    {AccountType::Issuer, protobuf::ACCOUNTTYPE_ISSUER},
    {AccountType::Blockchain, protobuf::ACCOUNTTYPE_BLOCKCHAIN},
});
constexpr auto account_map_reverse_ = util::make_constant_map<int, AccountType>({
    {protobuf::ACCOUNTTYPE_ERROR, AccountType::Error},
    {protobuf::ACCOUNTTYPE_NORMAL, AccountType::Normal},
    {protobuf::ACCOUNTTYPE_ISSUER, AccountType::Issuer},
    {protobuf::ACCOUNTTYPE_BLOCKCHAIN, AccountType::Blockchain},
});

constexpr auto blockchain_event_map_ =
    util::make_constant_map<BlockchainEventType, protobuf::BlockchainEventType>({
        {BlockchainEventType::Error, protobuf::BLOCKCHAINEVENTTYPE_ERROR},
        {BlockchainEventType::Started, protobuf::BLOCKCHAINEVENTTYPE_STARTED},
        {BlockchainEventType::Stopped, protobuf::BLOCKCHAINEVENTTYPE_STOPPED},
    });
constexpr auto blockchain_event_map_reverse_ = util::make_constant_map<int, BlockchainEventType>({
    {protobuf::BLOCKCHAINEVENTTYPE_ERROR, BlockchainEventType::Error},
    {protobuf::BLOCKCHAINEVENTTYPE_STARTED, BlockchainEventType::Started},
    {protobuf::BLOCKCHAINEVENTTYPE_STOPPED, BlockchainEventType::Stopped},
});

constexpr auto contact_event_map_ = util::make_constant_map<ContactEventType, protobuf::ContactEventType>({
    {ContactEventType::Error, protobuf::CONTACTEVENTTYPE_ERROR},
    {ContactEventType::IncomingMessage, protobuf::CONTACTEVENTTYPE_INCOMINGMESSAGE},
    {ContactEventType::OutgoingMessage, protobuf::CONTACTEVENTTYPE_OUTGOINGMESSAGE},
    {ContactEventType::IncomingPayment, protobuf::CONTACTEVENTTYPE_INCOMINGPAYMENT},
    {ContactEventType::OutgoingPayment, protobuf::CONTACTEVENTTYPE_OUTGOINGPAYMENT},
});
constexpr auto contact_event_map_reverse_ = util::make_constant_map<int, ContactEventType>({
    {protobuf::CONTACTEVENTTYPE_ERROR, ContactEventType::Error},
    {protobuf::CONTACTEVENTTYPE_INCOMINGMESSAGE, ContactEventType::IncomingMessage},
    {protobuf::CONTACTEVENTTYPE_OUTGOINGMESSAGE, ContactEventType::OutgoingMessage},
    {protobuf::CONTACTEVENTTYPE_INCOMINGPAYMENT, ContactEventType::IncomingPayment},
    {protobuf::CONTACTEVENTTYPE_OUTGOINGPAYMENT, ContactEventType::OutgoingPayment},
});

constexpr auto payment_map_ = util::make_constant_map<PaymentType, protobuf::PaymentType>({
    {PaymentType::Error, protobuf::PAYMENTTYPE_ERROR},
    {PaymentType::Cheque, protobuf::PAYMENTTYPE_CHEQUE},
    {PaymentType::Transfer, protobuf::PAYMENTTYPE_TRANSFER},
    {PaymentType::Voucher, protobuf::PAYMENTTYPE_VOUCHER},
    {PaymentType::Invoice, protobuf::PAYMENTTYPE_INVOICE},
    {PaymentType::Blinded, protobuf::PAYMENTTYPE_BLINDED},
    {PaymentType::Blockchain, protobuf::PAYMENTTYPE_BLOCKCHAIN},
});
constexpr auto payment_map_reverse_ = util::make_constant_map<int, PaymentType>({
    {protobuf::PAYMENTTYPE_ERROR, PaymentType::Error},
    {protobuf::PAYMENTTYPE_CHEQUE, PaymentType::Cheque},
    {protobuf::PAYMENTTYPE_TRANSFER, PaymentType::Transfer},
    {protobuf::PAYMENTTYPE_VOUCHER, PaymentType::Voucher},
    {protobuf::PAYMENTTYPE_INVOICE, PaymentType::Invoice},
    {protobuf::PAYMENTTYPE_BLINDED, PaymentType::Blinded},
    {protobuf::PAYMENTTYPE_BLOCKCHAIN, PaymentType::Blockchain},
});

constexpr auto paymentworkflowstate_map_ =
    util::make_constant_map<PaymentWorkflowState, protobuf::PaymentWorkflowState>({
        {PaymentWorkflowState::Error, protobuf::PAYMENTWORKFLOWSTATE_ERROR},
        {PaymentWorkflowState::Unsent, protobuf::PAYMENTWORKFLOWSTATE_UNSENT},
        {PaymentWorkflowState::Conveyed, protobuf::PAYMENTWORKFLOWSTATE_CONVEYED},
        {PaymentWorkflowState::Cancelled, protobuf::PAYMENTWORKFLOWSTATE_CANCELLED},
        {PaymentWorkflowState::Accepted, protobuf::PAYMENTWORKFLOWSTATE_ACCEPTED},
        {PaymentWorkflowState::Completed, protobuf::PAYMENTWORKFLOWSTATE_COMPLETED},
        {PaymentWorkflowState::Expired, protobuf::PAYMENTWORKFLOWSTATE_EXPIRED},
        {PaymentWorkflowState::Initiated, protobuf::PAYMENTWORKFLOWSTATE_INITIATED},
        {PaymentWorkflowState::Aborted, protobuf::PAYMENTWORKFLOWSTATE_ABORTED},
        {PaymentWorkflowState::Acknowledged, protobuf::PAYMENTWORKFLOWSTATE_ACKNOWLEDGED},
        {PaymentWorkflowState::Rejected, protobuf::PAYMENTWORKFLOWSTATE_REJECTED},
    });
constexpr auto paymentworkflowstate_map_reverse_ = util::make_constant_map<int, PaymentWorkflowState>({
    {protobuf::PAYMENTWORKFLOWSTATE_ERROR, PaymentWorkflowState::Error},
    {protobuf::PAYMENTWORKFLOWSTATE_UNSENT, PaymentWorkflowState::Unsent},
    {protobuf::PAYMENTWORKFLOWSTATE_CONVEYED, PaymentWorkflowState::Conveyed},
    {protobuf::PAYMENTWORKFLOWSTATE_CANCELLED, PaymentWorkflowState::Cancelled},
    {protobuf::PAYMENTWORKFLOWSTATE_ACCEPTED, PaymentWorkflowState::Accepted},
    {protobuf::PAYMENTWORKFLOWSTATE_COMPLETED, PaymentWorkflowState::Completed},
    {protobuf::PAYMENTWORKFLOWSTATE_EXPIRED, PaymentWorkflowState::Expired},
    {protobuf::PAYMENTWORKFLOWSTATE_INITIATED, PaymentWorkflowState::Initiated},
    {protobuf::PAYMENTWORKFLOWSTATE_ABORTED, PaymentWorkflowState::Aborted},
    {protobuf::PAYMENTWORKFLOWSTATE_ACKNOWLEDGED, PaymentWorkflowState::Acknowledged},
    {protobuf::PAYMENTWORKFLOWSTATE_REJECTED, PaymentWorkflowState::Rejected},
});

constexpr auto paymentworkflowtype_map_ =
    util::make_constant_map<PaymentWorkflowType, protobuf::PaymentWorkflowType>({
        {PaymentWorkflowType::Error, protobuf::PAYMENTWORKFLOWTYPE_ERROR},
        {PaymentWorkflowType::OutgoingCheque, protobuf::PAYMENTWORKFLOWTYPE_OUTGOINGCHEQUE},
        {PaymentWorkflowType::IncomingCheque, protobuf::PAYMENTWORKFLOWTYPE_INCOMINGCHEQUE},
        {PaymentWorkflowType::OutgoingInvoice, protobuf::PAYMENTWORKFLOWTYPE_OUTGOINGINVOICE},
        {PaymentWorkflowType::IncomingInvoice, protobuf::PAYMENTWORKFLOWTYPE_INCOMINGINVOICE},
        {PaymentWorkflowType::OutgoingTransfer, protobuf::PAYMENTWORKFLOWTYPE_OUTGOINGTRANSFER},
        {PaymentWorkflowType::IncomingTransfer, protobuf::PAYMENTWORKFLOWTYPE_INCOMINGTRANSFER},
        {PaymentWorkflowType::InternalTransfer, protobuf::PAYMENTWORKFLOWTYPE_INTERNALTRANSFER},
        {PaymentWorkflowType::OutgoingCash, protobuf::PAYMENTWORKFLOWTYPE_OUTGOINGCASH},
        {PaymentWorkflowType::IncomingCash, protobuf::PAYMENTWORKFLOWTYPE_INCOMINGCASH},
    });
constexpr auto paymentworkflowtype_map_reverse_ = util::make_constant_map<int, PaymentWorkflowType>({
    {protobuf::PAYMENTWORKFLOWTYPE_ERROR, PaymentWorkflowType::Error},
    {protobuf::PAYMENTWORKFLOWTYPE_OUTGOINGCHEQUE, PaymentWorkflowType::OutgoingCheque},
    {protobuf::PAYMENTWORKFLOWTYPE_INCOMINGCHEQUE, PaymentWorkflowType::IncomingCheque},
    {protobuf::PAYMENTWORKFLOWTYPE_OUTGOINGINVOICE, PaymentWorkflowType::OutgoingInvoice},
    {protobuf::PAYMENTWORKFLOWTYPE_INCOMINGINVOICE, PaymentWorkflowType::IncomingInvoice},
    {protobuf::PAYMENTWORKFLOWTYPE_OUTGOINGTRANSFER, PaymentWorkflowType::OutgoingTransfer},
    {protobuf::PAYMENTWORKFLOWTYPE_INCOMINGTRANSFER, PaymentWorkflowType::IncomingTransfer},
    {protobuf::PAYMENTWORKFLOWTYPE_INTERNALTRANSFER, PaymentWorkflowType::InternalTransfer},
    {protobuf::PAYMENTWORKFLOWTYPE_OUTGOINGCASH, PaymentWorkflowType::OutgoingCash},
    {protobuf::PAYMENTWORKFLOWTYPE_INCOMINGCASH, PaymentWorkflowType::IncomingCash},
});

template <typename Map, typename Key>
constexpr auto lookup(const Map& map, const Key& key) noexcept
{
    if (const auto i = map.find(key); map.end() != i) { return i->second; }

    return decltype(map.begin()->second){};
}
} // namespace

auto account_event_map() noexcept -> const AccountEventTypeMap&
{
    return account_event_map_;
}

auto account_map() noexcept -> const AccountTypeMap&
{
    return account_map_;
}

auto blockchain_event_map() noexcept -> const BlockchainEventTypeMap&
{
    return blockchain_event_map_;
}

auto contact_event_map() noexcept -> const ContactEventTypeMap&
{
    return contact_event_map_;
}

auto payment_map() noexcept -> const PaymentTypeMap&
{
    return payment_map_;
}

auto paymentworkflowstate_map() noexcept -> const PaymentWorkflowStateMap&
{
    return paymentworkflowstate_map_;
}

auto paymentworkflowtype_map() noexcept -> const PaymentWorkflowTypeMap&
{
    return paymentworkflowtype_map_;
}

auto translate(AccountEventType in) noexcept -> protobuf::AccountEventType
{
    return lookup(account_event_map_, in);
}

auto translate(AccountType in) noexcept -> protobuf::AccountType
{
    return lookup(account_map_, in);
}

auto translate(BlockchainEventType in) noexcept -> protobuf::BlockchainEventType
{
    return lookup(blockchain_event_map_, in);
}

auto translate(ContactEventType in) noexcept -> protobuf::ContactEventType
{
    return lookup(contact_event_map_, in);
}

auto translate(PaymentType in) noexcept -> protobuf::PaymentType
{
    return lookup(payment_map_, in);
}

auto translate(PaymentWorkflowState in) noexcept -> protobuf::PaymentWorkflowState
{
    return lookup(paymentworkflowstate_map_, in);
}

auto translate(PaymentWorkflowType in) noexcept -> protobuf::PaymentWorkflowType
{
    return lookup(paymentworkflowtype_map_, in);
}

} // namespace kessal::base::activity

namespace kessal::protobuf
{
auto translate(AccountEventType in) noexcept -> base::activity::AccountEventType
{
    return base::activity::lookup(base::activity::account_event_map_reverse_, static_cast<int>(in));
}

auto translate(AccountType in) noexcept -> base::activity::AccountType
{
    return base::activity::lookup(base::activity::account_map_reverse_, static_cast<int>(in));
}

auto translate(BlockchainEventType in) noexcept -> base::activity::BlockchainEventType
{
    return base::activity::lookup(base::activity::blockchain_event_map_reverse_, static_cast<int>(in));
}

auto translate(ContactEventType in) noexcept -> base::activity::ContactEventType
{
    return base::activity::lookup(base::activity::contact_event_map_reverse_, static_cast<int>(in));
}

auto translate(PaymentType in) noexcept -> base::activity::PaymentType
{
    return base::activity::lookup(base::activity::payment_map_reverse_, static_cast<int>(in));
}

auto translate(PaymentWorkflowState in) noexcept -> base::activity::PaymentWorkflowState
{
    return base::activity::lookup(base::activity::paymentworkflowstate_map_reverse_, static_cast<int>(in));
}

auto translate(PaymentWorkflowType in) noexcept -> base::activity::PaymentWorkflowType
{
    return base::activity::lookup(base::activity::paymentworkflowtype_map_reverse_, static_cast<int>(in));
}

} // namespace kessal::protobuf
