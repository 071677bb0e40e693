#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

#include "kessal/protobuf/CashEnums.pb.h"
#include "kessal/protobuf/ConsensusEnums.pb.h"
#include "kessal/protobuf/ContractEnums.pb.h"
#include "kessal/protobuf/NotaryTranslations.hpp"
#include "kessal/protobuf/VQXEnums.pb.h"

namespace
{
namespace protobuf_notary_translations_tests
{
namespace kp = kessal::protobuf;
namespace network = kessal::network;
namespace vqx = kessal::vqx;
namespace blind = kessal::vqx::blind;

// The library's enumerations are only declared at this level, so their values are written as numbers.
template <typename Library>
constexpr auto value(std::uint32_t number) noexcept -> Library
{
    return static_cast<Library>(static_cast<std::underlying_type_t<Library>>(number));
}

template <typename Library>
constexpr auto number(Library in) noexcept -> std::uint32_t
{
    return static_cast<std::uint32_t>(static_cast<std::underlying_type_t<Library>>(in));
}

struct Pair
{
    std::uint32_t library;
    int record;
};

// Every listed pair translates both ways; every other library value gives the record's 0 and every other
// record value the library's 0. `to_record` is the library-side translate, `to_library` the record-side one.
template <typename Library, typename Record>
void expect_table(const std::vector<Pair>& pairs, auto to_record, auto to_library)
{
    for (auto n = std::uint32_t{0}; n <= 255; ++n) {
        SCOPED_TRACE(n);
        auto expected = 0;

        for (const auto& pair : pairs) {
            if (pair.library == n) { expected = pair.record; }
        }

        EXPECT_EQ(to_record(value<Library>(n)), static_cast<Record>(expected));
    }

    for (const auto n : {-1, 0, 1, 2, 3, 4, 5, 6, 7, 254, 255, 256, 65535}) {
        SCOPED_TRACE(n);
        auto expected = std::uint32_t{0};

        for (const auto& pair : pairs) {
            if (pair.record == n) { expected = pair.library; }
        }

        EXPECT_EQ(number(to_library(static_cast<Record>(n))), expected);
    }
}

const auto to_library = [](auto in) { return kp::translate(in); };

TEST(NotaryTranslations, EveryTableBothWays)
{
    expect_table<network::AddressType, kp::AddressType>(
        {{0, kp::ADDRESSTYPE_ERROR},
         {1, kp::ADDRESSTYPE_IPV4},
         {2, kp::ADDRESSTYPE_IPV6},
         {3, kp::ADDRESSTYPE_ONION},
         {4, kp::ADDRESSTYPE_EEP},
         {5, kp::ADDRESSTYPE_INPROC}},
        [](auto in) { return network::translate(in); }, to_library);
    expect_table<blind::CashType, kp::CashType>(
        {{0, kp::CASHTYPE_ERROR}, {1, kp::CASHTYPE_LUCRE}}, [](auto in) { return blind::translate(in); },
        to_library);
    expect_table<blind::PurseType, kp::PurseType>(
        {{0, kp::PURSETYPE_ERROR},
         {1, kp::PURSETYPE_REQUEST},
         {2, kp::PURSETYPE_ISSUE},
         {3, kp::PURSETYPE_NORMAL}},
        [](auto in) { return blind::translate(in); }, to_library);
    expect_table<vqx::ConsensusType, kp::ConsensusType>(
        {{0, kp::CONSENSUSTYPE_ERROR},
         {1, kp::CONSENSUSTYPE_SERVER},
         {2, kp::CONSENSUSTYPE_CLIENT},
         {3, kp::CONSENSUSTYPE_PEER}},
        [](auto in) { return vqx::translate(in); }, to_library);
    expect_table<vqx::LastReplyStatus, kp::LastReplyStatus>(
        {{0, kp::LASTREPLYSTATUS_INVALID},
         {1, kp::LASTREPLYSTATUS_NONE},
         {2, kp::LASTREPLYSTATUS_MESSAGESUCCESS},
         {3, kp::LASTREPLYSTATUS_MESSAGEFAILED},
         {4, kp::LASTREPLYSTATUS_UNKNOWN},
         {5, kp::LASTREPLYSTATUS_NOTSENT}},
        [](auto in) { return vqx::translate(in); }, to_library);
    // push is 255 on both sides, and 2 is nothing on either
    expect_table<vqx::ServerReplyType, kp::ServerReplyType>(
        {{0, kp::SERVERREPLY_ERROR}, {1, kp::SERVERREPLY_ACTIVATE}, {255, kp::SERVERREPLY_PUSH}},
        [](auto in) { return vqx::translate(in); }, to_library);
    expect_table<vqx::ServerRequestType, kp::ServerRequestType>(
        {{0, kp::SERVERREQUEST_ERROR}, {1, kp::SERVERREQUEST_ACTIVATE}},
        [](auto in) { return vqx::translate(in); }, to_library);
}

TEST(NotaryTranslations, Printers)
{
    const struct
    {
        std::uint32_t value;
        std::string_view text;
    } address_types[] =
        {
            {0, "unknown kessal::network::AddressType"},
            {1, "ipv4"},
            {2, "ipv6"},
            {3, "onion"},
            {4, "eep"},
            {5, "inproc"},
            {6, "unknown kessal::network::AddressType"},
            {255, "unknown kessal::network::AddressType"},
        },
      cash_types[] =
          {
              {0, "unknown blind::CashType"},
              {1, "lucre"},
              {2, "unknown blind::CashType"},
          },
      boxes[] = {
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
      };

    for (const auto& c : address_types) {
        EXPECT_EQ(network::print(value<network::AddressType>(c.value)), c.text) << c.value;
    }

    for (const auto& c : cash_types) {
        EXPECT_EQ(blind::print(value<blind::CashType>(c.value)), c.text) << c.value;
    }

    using Box = kessal::vqx::client::storagebox::StorageBox;

    for (const auto& c : boxes) {
        EXPECT_EQ(vqx::client::print(value<Box>(c.value)), c.text) << c.value;
    }

    for (auto n = std::uint32_t{17}; n <= 252; ++n) {
        EXPECT_EQ(vqx::client::print(value<Box>(n)), "unknown kessal::vqx::client::StorageBox") << n;
    }
}
} // namespace protobuf_notary_translations_tests
} // namespace
