#include "kessal/protobuf/RPCTranslations.hpp"

#include <array>
#include <type_traits>

#include "kessal/protobuf/RPCEnums.pb.h"
#include "kessal/protobuf/TranslationTable.imp.hpp"

namespace kessal::protobuf
{
namespace
{
using implementation::to_library;
using implementation::to_record;
using implementation::TranslationTable;
using implementation::zero;

// Service value on the left, record value on the right.

constexpr auto command_types = TranslationTable<53>{{
    {0, RPCCOMMAND_ERROR},
    {1, RPCCOMMAND_ADDCLIENTSESSION},
    {2, RPCCOMMAND_ADDSERVERSESSION},
    {3, RPCCOMMAND_LISTCLIENTSESSIONS},
    {4, RPCCOMMAND_LISTSERVERSESSIONS},
    {5, RPCCOMMAND_IMPORTHDSEED},
    {6, RPCCOMMAND_LISTHDSEEDS},
    {7, RPCCOMMAND_GETHDSEED},
    {8, RPCCOMMAND_CREATENYM},
    {9, RPCCOMMAND_LISTNYMS},
    {10, RPCCOMMAND_GETNYM},
    {11, RPCCOMMAND_ADDCLAIM},
    {12, RPCCOMMAND_DELETECLAIM},
    {13, RPCCOMMAND_IMPORTSERVERCONTRACT},
    {14, RPCCOMMAND_LISTSERVERCONTRACTS},
    {15, RPCCOMMAND_REGISTERNYM},
    {16, RPCCOMMAND_CREATEUNITDEFINITION},
    {17, RPCCOMMAND_LISTUNITDEFINITIONS},
    {18, RPCCOMMAND_ISSUEUNITDEFINITION},
    {19, RPCCOMMAND_CREATEACCOUNT},
    {20, RPCCOMMAND_LISTACCOUNTS},
    {21, RPCCOMMAND_GETACCOUNTBALANCE},
    {22, RPCCOMMAND_GETACCOUNTACTIVITY},
    {23, RPCCOMMAND_SENDPAYMENT},
    {24, RPCCOMMAND_MOVEFUNDS},
    {25, RPCCOMMAND_ADDCONTACT},
    {26, RPCCOMMAND_LISTCONTACTS},
    {27, RPCCOMMAND_GETCONTACT},
    {28, RPCCOMMAND_ADDCONTACTCLAIM},
    {29, RPCCOMMAND_DELETECONTACTCLAIM},
    {30, RPCCOMMAND_VERIFYCLAIM},
    {31, RPCCOMMAND_ACCEPTVERIFICATION},
    {32, RPCCOMMAND_SENDCONTACTMESSAGE},
    {33, RPCCOMMAND_GETCONTACTACTIVITY},
    {34, RPCCOMMAND_GETSERVERCONTRACT},
    {35, RPCCOMMAND_GETPENDINGPAYMENTS},
    {36, RPCCOMMAND_ACCEPTPENDINGPAYMENTS},
    {37, RPCCOMMAND_GETCOMPATIBLEACCOUNTS},
    {38, RPCCOMMAND_CREATECOMPATIBLEACCOUNT},
    {39, RPCCOMMAND_GETWORKFLOW},
    {40, RPCCOMMAND_GETSERVERPASSWORD},
    {41, RPCCOMMAND_GETADMINNYM},
    {42, RPCCOMMAND_GETUNITDEFINITION},
    {43, RPCCOMMAND_GETTRANSACTIONDATA},
    {44, RPCCOMMAND_LOOKUPACCOUNTID},
    {45, RPCCOMMAND_RENAMEACCOUNT},
    {46, RPCCOMMAND_GETDISPLAYSCALES},
    {47, RPCCOMMAND_AMOUNTTOSTRING}, // exchanged: the wire's 47 is "string to amount"
    {48, RPCCOMMAND_STRINGTOAMOUNT}, // exchanged: the wire's 48 is "amount to string"
    {49, RPCCOMMAND_LISTAVAILABLEBLOCKCHAINS},
    {50, RPCCOMMAND_LISTACTIVEBLOCKCHAINS},
    {51, RPCCOMMAND_STARTBLOCKCHAIN},
    {52, RPCCOMMAND_STOPBLOCKCHAIN},
}};

constexpr auto push_types = TranslationTable<5>{{
    {0, RPCPUSH_ERROR},
    {1, RPCPUSH_ACCOUNT},
    {2, RPCPUSH_CONTACT},
    {3, RPCPUSH_TASK},
    {4, RPCPUSH_BLOCKCHAIN},
}};

constexpr auto response_codes = TranslationTable<35>{{
    {0, RPCRESPONSE_INVALID},
    {1, RPCRESPONSE_SUCCESS},
    {2, RPCRESPONSE_BAD_SESSION},
    {3, RPCRESPONSE_NONE},
    {4, RPCRESPONSE_QUEUED},
    {5, RPCRESPONSE_UNNECESSARY},
    {6, RPCRESPONSE_RETRY},
    {7, RPCRESPONSE_NO_PATH_TO_RECIPIENT},
    {8, RPCRESPONSE_BAD_SERVER_ARGUMENT},
    {9, RPCRESPONSE_CHEQUE_NOT_FOUND},
    {10, RPCRESPONSE_PAYMENT_NOT_FOUND},
    {11, RPCRESPONSE_START_TASK_FAILED},
    {12, RPCRESPONSE_NYM_NOT_FOUND},
    {13, RPCRESPONSE_ADD_CLAIM_FAILED},
    {14, RPCRESPONSE_ADD_CONTACT_FAILED},
    {15, RPCRESPONSE_REGISTER_ACCOUNT_FAILED},
    {16, RPCRESPONSE_BAD_SERVER_RESPONSE},
    {17, RPCRESPONSE_WORKFLOW_NOT_FOUND},
    {18, RPCRESPONSE_UNITDEFINITION_NOT_FOUND},
    {19, RPCRESPONSE_SESSION_NOT_FOUND},
    {20, RPCRESPONSE_CREATE_NYM_FAILED},
    {21, RPCRESPONSE_CREATE_UNITDEFINITION_FAILED},
    {22, RPCRESPONSE_DELETE_CLAIM_FAILED},
    {23, RPCRESPONSE_ACCOUNT_NOT_FOUND},
    {24, RPCRESPONSE_MOVE_FUNDS_FAILED},
    {25, RPCRESPONSE_REGISTER_NYM_FAILED},
    {26, RPCRESPONSE_CONTACT_NOT_FOUND},
    {27, RPCRESPONSE_ACCOUNT_OWNER_NOT_FOUND},
    {28, RPCRESPONSE_SEND_PAYMENT_FAILED},
    {29, RPCRESPONSE_TRANSACTION_FAILED},
    {30, RPCRESPONSE_TXID},
    {31, RPCRESPONSE_INVALID_BLOCKCHAIN},
    {32, RPCRESPONSE_BLOCKCHAIN_ERROR},
    {2147483646, RPCRESPONSE_UNIMPLEMENTED},
    {2147483647, RPCRESPONSE_ERROR},
}};
} // namespace

auto translate(RPCCommandType in) noexcept -> rpc::message::CommandType
{
    return to_library(command_types, in, zero<rpc::message::CommandType>);
}

auto translate(RPCPushType in) noexcept -> rpc::message::PushType
{
    return to_library(push_types, in, zero<rpc::message::PushType>);
}

auto translate(RPCResponseCode in) noexcept -> rpc::message::ResponseCode
{
    return to_library(response_codes, in, zero<rpc::message::ResponseCode>);
}
} // namespace kessal::protobuf

namespace kessal::rpc::message
{
namespace
{
using namespace std::literals;

// Indexed by the service's command type; 0 has no name, nor do 49 to 52.
constexpr auto command_names = std::array{
    ""sv,
    "add client session"sv,
    "add server session"sv,
    "list client sessions"sv,
    "list server sessions"sv,
    "import hd seed"sv,
    "list hd seeds"sv,
    "get hd seed"sv,
    "create nym"sv,
    "list nyms"sv,
    "get nym"sv,
    "add claim"sv,
    "delete claim"sv,
    "import server contract"sv,
    "list server contracts"sv,
    "register nym"sv,
    "create unit definition"sv,
    "list unit definitions"sv,
    "issue unit definition"sv,
    "create account"sv,
    "list accounts"sv,
    "get account balance"sv,
    "get account activity"sv,
    "send payment"sv,
    "move funds"sv,
    "add contact"sv,
    "list contacts"sv,
    "get contact"sv,
    "add contact claim"sv,
    "delete contact claim"sv,
    "verify claim"sv,
    "accept verification"sv,
    "send contact message"sv,
    "get contact activity"sv,
    "get server contract"sv,
    "get pending payments"sv,
    "accept pending payments"sv,
    "get compatible accounts"sv,
    "create compatible account"sv,
    "get workflow"sv,
    "get server password"sv,
    "get admin nym"sv,
    "get unit definition"sv,
    "get transaction data"sv,
    "lookup accountid"sv,
    "rename account"sv,
    "get display scales"sv,
    "amount to string"sv,
    "string to amount"sv,
};

// Indexed by the service's push type; 0 and the blockchain type 4 have no name.
constexpr auto push_names = std::array{""sv, "account"sv, "contact"sv, "task"sv};

template <std::size_t N>
constexpr auto name_of(const std::array<std::string_view, N>& names, std::uint32_t value,
                       std::string_view unknown) noexcept -> std::string_view
{
    if (value >= names.size() || names[value].empty()) { return unknown; }

    return names[value];
}
} // namespace

auto print(CommandType in) noexcept -> std::string_view
{
    return name_of(command_names, static_cast<std::uint32_t>(in), "unknown rpc::CommandType");
}

auto print(PushType in) noexcept -> std::string_view
{
    return name_of(push_names, static_cast<std::uint32_t>(in), "unknown rpc::message::PushType");
}

auto translate(CommandType in) noexcept -> protobuf::RPCCommandType
{
    return protobuf::implementation::to_record(protobuf::command_types, in, protobuf::RPCCOMMAND_ERROR);
}

auto translate(PushType in) noexcept -> protobuf::RPCPushType
{
    return protobuf::implementation::to_record(protobuf::push_types, in, protobuf::RPCPUSH_ERROR);
}

auto translate(ResponseCode in) noexcept -> protobuf::RPCResponseCode
{
    return protobuf::implementation::to_record(protobuf::response_codes, in, protobuf::RPCRESPONSE_INVALID);
}
} // namespace kessal::rpc::message
