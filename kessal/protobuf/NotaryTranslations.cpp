#include "kessal/protobuf/NotaryTranslations.hpp"

#include <array>
#include <type_traits>

#include "kessal/protobuf/CashEnums.pb.h"
#include "kessal/protobuf/ConsensusEnums.pb.h"
#include "kessal/protobuf/ContractEnums.pb.h"
#include "kessal/protobuf/TranslationTable.imp.hpp"
#include "kessal/protobuf/VQXEnums.pb.h"

namespace kessal::protobuf
{
namespace
{
using implementation::to_library;
using implementation::TranslationTable;
using implementation::zero;

// Library value on the left, record value on the right. Every table pairs the two error values, so an error
// value translates to the other side's error value without being a miss.

constexpr auto address_types = TranslationTable<6>{{
    {0, ADDRESSTYPE_ERROR},
    {1, ADDRESSTYPE_IPV4},
    {2, ADDRESSTYPE_IPV6},
    {3, ADDRESSTYPE_ONION},
    {4, ADDRESSTYPE_EEP},
    {5, ADDRESSTYPE_INPROC},
}};

constexpr auto cash_types = TranslationTable<2>{{
    {0, CASHTYPE_ERROR},
    {1, CASHTYPE_LUCRE},
}};

constexpr auto consensus_types = TranslationTable<4>{{
    {0, CONSENSUSTYPE_ERROR},
    {1, CONSENSUSTYPE_SERVER},
    {2, CONSENSUSTYPE_CLIENT},
    {3, CONSENSUSTYPE_PEER},
}};

constexpr auto last_reply_statuses = TranslationTable<6>{{
    {0, LASTREPLYSTATUS_INVALID},
    {1, LASTREPLYSTATUS_NONE},
    {2, LASTREPLYSTATUS_MESSAGESUCCESS},
    {3, LASTREPLYSTATUS_MESSAGEFAILED},
    {4, LASTREPLYSTATUS_UNKNOWN},
    {5, LASTREPLYSTATUS_NOTSENT},
}};

constexpr auto purse_types = TranslationTable<4>{{
    {0, PURSETYPE_ERROR},
    {1, PURSETYPE_REQUEST},
    {2, PURSETYPE_ISSUE},
    {3, PURSETYPE_NORMAL},
}};

constexpr auto server_reply_types = TranslationTable<3>{{
    {0, SERVERREPLY_ERROR},
    {1, SERVERREPLY_ACTIVATE},
    {255, SERVERREPLY_PUSH},
}};

constexpr auto server_request_types = TranslationTable<2>{{
    {0, SERVERREQUEST_ERROR},
    {1, SERVERREQUEST_ACTIVATE},
}};

struct Name
{
    std::uint8_t value;
    std::string_view text;
};

constexpr auto address_type_names = std::array<Name, 5>{{
    {1, "ipv4"},
    {2, "ipv6"},
    {3, "onion"},
    {4, "eep"},
    {5, "inproc"},
}};

constexpr auto cash_type_names = std::array<Name, 1>{{
    {1, "lucre"},
}};

constexpr auto storage_box_names = std::array<Name, 20>{{
    {0, "SENTPEERREQUEST"},
    {1, "INCOMINGPEERREQUEST"},
    {2, "SENTPEERREPLY"},
    {3, "INCOMINGPEERREPLY"},
    {4, "FINISHEDPEERREQUEST"},
    {5, "FINISHEDPEERREPLY"},
    {6, "PROCESSEDPEERREQUEST"},
    {7, "PROCESSEDPEERREPLY"},
    {8, "MAILINBOX"},
    {9, "MAILOUTBOX"},
    {10, "BLOCKCHAIN"},
    {11, "RESERVED_11"},
    {12, "INCOMINGCHEQUE"},
    {13, "OUTGOINGCHEQUE"},
    {14, "OUTGOINGTRANSFER"},
    {15, "INCOMINGTRANSFER"},
    {16, "INTERNALTRANSFER"},
    {253, "PENDING_SEND"},
    {254, "DRAFT"},
    {255, "UNKNOWN"},
}};

template <typename Library, std::size_t N>
constexpr auto name_of(const std::array<Name, N>& names, Library value, std::string_view unknown) noexcept
    -> std::string_view
{
    const auto number = static_cast<std::underlying_type_t<Library>>(value);

    for (const auto& name : names) {
        if (name.value == number) { return name.text; }
    }

    return unknown;
}
} // namespace

auto translate(AddressType in) noexcept -> network::AddressType
{
    return to_library(address_types, in, zero<network::AddressType>);
}

auto translate(CashType in) noexcept -> vqx::blind::CashType
{
    return to_library(cash_types, in, zero<vqx::blind::CashType>);
}

auto translate(ConsensusType in) noexcept -> vqx::ConsensusType
{
    return to_library(consensus_types, in, zero<vqx::ConsensusType>);
}

auto translate(LastReplyStatus in) noexcept -> vqx::LastReplyStatus
{
    return to_library(last_reply_statuses, in, zero<vqx::LastReplyStatus>);
}

auto translate(PurseType in) noexcept -> vqx::blind::PurseType
{
    return to_library(purse_types, in, zero<vqx::blind::PurseType>);
}

auto translate(ServerReplyType in) noexcept -> vqx::ServerReplyType
{
    return to_library(server_reply_types, in, zero<vqx::ServerReplyType>);
}

auto translate(ServerRequestType in) noexcept -> vqx::ServerRequestType
{
    return to_library(server_request_types, in, zero<vqx::ServerRequestType>);
}
} // namespace kessal::protobuf

namespace kessal::network
{
auto print(AddressType in) noexcept -> std::string_view
{
    return protobuf::name_of(protobuf::address_type_names, in, "unknown kessal::network::AddressType");
}

auto translate(AddressType in) noexcept -> protobuf::AddressType
{
    return protobuf::implementation::to_record(protobuf::address_types, in, protobuf::ADDRESSTYPE_ERROR);
}
} // namespace kessal::network

namespace kessal::vqx
{
auto translate(ConsensusType in) noexcept -> protobuf::ConsensusType
{
    return protobuf::implementation::to_record(protobuf::consensus_types, in, protobuf::CONSENSUSTYPE_ERROR);
}

auto translate(LastReplyStatus in) noexcept -> protobuf::LastReplyStatus
{
    return protobuf::implementation::to_record(protobuf::last_reply_statuses, in,
                                               protobuf::LASTREPLYSTATUS_INVALID);
}

auto translate(ServerReplyType in) noexcept -> protobuf::ServerReplyType
{
    return protobuf::implementation::to_record(protobuf::server_reply_types, in, protobuf::SERVERREPLY_ERROR);
}

auto translate(ServerRequestType in) noexcept -> protobuf::ServerRequestType
{
    return protobuf::implementation::to_record(protobuf::server_request_types, in,
                                               protobuf::SERVERREQUEST_ERROR);
}
} // namespace kessal::vqx

namespace kessal::vqx::blind
{
auto print(CashType in) noexcept -> std::string_view
{
    return protobuf::name_of(protobuf::cash_type_names, in, "unknown blind::CashType");
}

auto translate(CashType in) noexcept -> protobuf::CashType
{
    return protobuf::implementation::to_record(protobuf::cash_types, in, protobuf::CASHTYPE_ERROR);
}

auto translate(PurseType in) noexcept -> protobuf::PurseType
{
    return protobuf::implementation::to_record(protobuf::purse_types, in, protobuf::PURSETYPE_ERROR);
}
} // namespace kessal::vqx::blind

namespace kessal::vqx::client
{
auto print(storagebox::StorageBox in) noexcept -> std::string_view
{
    return protobuf::name_of(protobuf::storage_box_names, in, "unknown kessal::vqx::client::StorageBox");
}
} // namespace kessal::vqx::client
