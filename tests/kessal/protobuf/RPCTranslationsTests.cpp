#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "kessal/protobuf/RPCEnums.pb.h"
#include "kessal/protobuf/RPCTranslations.hpp"

namespace
{
namespace protobuf_rpctranslations_tests
{
namespace kp = kessal::protobuf;
namespace message = kessal::rpc::message;

constexpr auto command(std::uint32_t n) noexcept
{
    return static_cast<message::CommandType>(n);
}
constexpr auto code(std::uint32_t n) noexcept
{
    return static_cast<message::ResponseCode>(n);
}
constexpr auto push(std::uint32_t n) noexcept
{
    return static_cast<message::PushType>(n);
}

template <typename Service>
constexpr auto number(Service in) noexcept -> std::uint32_t
{
    return static_cast<std::uint32_t>(in);
}

TEST(RPCTranslations, CommandTypesExchangeTheTwoAmountCommands)
{
    for (auto n = std::uint32_t{0}; n <= 52; ++n) {
        SCOPED_TRACE(n);
        const auto wire = n == 47 ? 48 : n == 48 ? 47 : n;
        EXPECT_EQ(message::translate(command(n)), static_cast<kp::RPCCommandType>(wire));
        EXPECT_EQ(number(kp::translate(static_cast<kp::RPCCommandType>(wire))), n);
    }

    EXPECT_EQ(message::translate(command(53)), kp::RPCCOMMAND_ERROR);
    EXPECT_EQ(number(kp::translate(static_cast<kp::RPCCommandType>(53))), 0u);
    // the wire's "string to amount" is the service's 48, and prints so
    EXPECT_EQ(message::print(kp::translate(kp::RPCCOMMAND_STRINGTOAMOUNT)), "string to amount");
    EXPECT_EQ(message::translate(command(47)), kp::RPCCOMMAND_AMOUNTTOSTRING);
}

TEST(RPCTranslations, ResponseCodesMoveTheLastTwoToTheTopOfTheByte)
{
    for (auto n = std::uint32_t{0}; n <= 32; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(message::translate(code(n)), static_cast<kp::RPCResponseCode>(n));
        EXPECT_EQ(number(kp::translate(static_cast<kp::RPCResponseCode>(n))), n);
    }

    const struct
    {
        std::uint32_t service;
        kp::RPCResponseCode wire;
    } cases[] = {
        {2147483646, kp::RPCRESPONSE_UNIMPLEMENTED},
        {2147483647, kp::RPCRESPONSE_ERROR},
        {33, kp::RPCRESPONSE_INVALID},
        {254, kp::RPCRESPONSE_INVALID}, // 254 is the wire's number, not the service's
        {255, kp::RPCRESPONSE_INVALID},
    };

    for (const auto& c : cases) {
        EXPECT_EQ(message::translate(code(c.service)), c.wire) << c.service;
    }

    EXPECT_EQ(number(kp::translate(kp::RPCRESPONSE_UNIMPLEMENTED)), 2147483646u);
    EXPECT_EQ(number(kp::translate(kp::RPCRESPONSE_ERROR)), 2147483647u);
    EXPECT_EQ(number(kp::translate(static_cast<kp::RPCResponseCode>(33))), 0u);
}

TEST(RPCTranslations, PushTypesShareTheirNumbers)
{
    for (auto n = std::uint32_t{0}; n <= 4; ++n) {
        EXPECT_EQ(message::translate(push(n)), static_cast<kp::RPCPushType>(n)) << n;
        EXPECT_EQ(number(kp::translate(static_cast<kp::RPCPushType>(n))), n);
    }

    EXPECT_EQ(message::translate(push(5)), kp::RPCPUSH_ERROR);
    EXPECT_EQ(number(kp::translate(static_cast<kp::RPCPushType>(5))), 0u);
}

TEST(RPCTranslations, PrintedNames)
{
    constexpr auto unknown_command = std::string_view{"unknown rpc::CommandType"};
    constexpr auto unknown_push = std::string_view{"unknown rpc::message::PushType"};
    const struct
    {
        std::uint32_t type;
        std::string_view name;
    } commands[] = {
        {0, unknown_command},      {1, "add client session"},     {5, "import hd seed"},
        {28, "add contact claim"}, {44, "lookup accountid"},      {46, "get display scales"},
        {47, "amount to string"},  {48, "string to amount"},      {49, unknown_command},
        {50, unknown_command},     {51, unknown_command},         {52, unknown_command},
        {53, unknown_command},     {0xffffffff, unknown_command},
    };
    const struct
    {
        std::uint32_t type;
        std::string_view name;
    } pushes[] = {
        {0, unknown_push}, {1, "account"}, {2, "contact"}, {3, "task"}, {4, unknown_push}, {5, unknown_push},
    };

    for (const auto& c : commands) {
        EXPECT_EQ(message::print(command(c.type)), c.name) << c.type;
    }
    for (const auto& c : pushes) {
        EXPECT_EQ(message::print(push(c.type)), c.name) << c.type;
    }

    // every command from 1 to 48 has a name of its own
    for (auto n = std::uint32_t{1}; n <= 48; ++n) {
        EXPECT_NE(message::print(command(n)), unknown_command) << n;
    }
}
} // namespace protobuf_rpctranslations_tests
} // namespace
