#include <boost/multiprecision/cpp_int.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <random>
#include <string>

#include "evmrpc/eth/datatypes/StoredTransfer.hpp"
#include "evmrpc/eth/helpers/Amount.hpp"
#include "tests/evmrpc/LogCapture.hpp"

namespace
{
namespace eth_datatypes_stored_transfer_tests
{
using namespace redezevado::eth::datatypes;
using redezevado::common::datatypes::Transfer;
using redezevado::common::datatypes::TransferDirection;

TEST(EvmStoredTransfer, WrittenInKeyOrderWithWholeWei)
{
    auto transfer = Transfer{"0xh", "",    "1.5", "2023-11-14T22:13:20.000Z",
                             "0xb", "0xf", "0xt", TransferDirection::incoming};
    EXPECT_EQ(
        convert_to_json(transfer),
        R"({"amount":"1500000000000000000","block_hash":"0xb","direction":"incoming","from_account":"0xf",)"
        R"("memo":"","timestamp":"2023-11-14T22:13:20.000Z","to_account":"0xt","tx_id":"0xh"})");
    const struct
    {
        const char* amount;
        const char* wei;
    } amounts[] = {{"0", "0"},
                   {"", "0"},
                   {"1.5000000000", "1500000000000000000"},
                   {"1e-05", "10000000000000"},
                   {"-2", "-2000000000000000000"},
                   {"0.0000000000000000001", "0"},
                   {"0.000000000123456789", "123456789"}};
    for (const auto& a : amounts) {
        SCOPED_TRACE(a.amount);
        transfer.amount = a.amount;
        EXPECT_EQ(nlohmann::json::parse(convert_to_json(transfer))["amount"], a.wei);
    }
    transfer.amount = "abc";
    EXPECT_THROW((void)convert_to_json(transfer), std::runtime_error);
    transfer.amount = "1";
    transfer.direction = static_cast<TransferDirection>(7);
    EXPECT_NE(convert_to_json(transfer).find(R"("direction":"unknown")"), std::string::npos);
    transfer.memo = "\xff";
    EXPECT_ANY_THROW((void)convert_to_json(transfer));
}

TEST(EvmStoredTransfer, ReadBack)
{
    const auto defaults = convert_from_json("{}");
    EXPECT_EQ(defaults, (Transfer{"0x00", "", "0.0000000000", "1970-01-01T00:00:00.000Z", "0x00", "0x00",
                                  "0x00", TransferDirection::unknown}));
    const struct
    {
        const char* text;
        const char* amount;
        TransferDirection direction;
        bool logged;
    } cases[] = {
        {R"({"amount":"123456789","direction":"outgoing"})", "0.000000000123456789",
         TransferDirection::outgoing, false},
        {R"({"amount":"200000000","direction":"Incoming"})", "0.0000000002", TransferDirection::unknown,
         false},
        {R"({"amount":"1000000000000000000","fee":"1","direction":"failed"})", "1.0000000000",
         TransferDirection::failed, false},
        {R"({"amount":"0x0de0b6b3a7640000"})", "", TransferDirection::unknown,
         true}, // stored amounts are decimal
        {R"({"to_account":"0xt","memo":5,"amount":"1"})", "", TransferDirection::unknown, true},
        {"hello", "", TransferDirection::unknown, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto log = test::evm::LogCapture{spdlog::default_logger()};
        const auto transfer = convert_from_json(c.text);
        EXPECT_EQ(transfer.amount, c.amount);
        EXPECT_EQ(transfer.direction, c.direction);
        EXPECT_EQ(log.Contains("parsing transfer json exception, what: "), c.logged);
    }
    const auto stopped = convert_from_json(R"({"to_account":"0xt","memo":5,"tx_id":"0xh"})");
    EXPECT_EQ(stopped.to_account, "0xt");
    EXPECT_EQ(stopped.memo, "");
}

TEST(EvmStoredTransfer, EveryWeiSurvivesRewriting)
{
    const auto seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    auto random = std::mt19937_64{seed};
    for (auto n = 0; n < 2'000; ++n) {
        const auto wei = redezevado::eth::helpers::int128_t{random()} * (random() % 1'000'000);
        auto transfer = Transfer{};
        transfer.amount = redezevado::eth::helpers::units_to_text(wei, 18);
        const auto once = convert_from_json(convert_to_json(transfer));
        const auto twice = convert_to_json(once);
        ASSERT_EQ(nlohmann::json::parse(twice)["amount"], wei.str());
    }
}
} // namespace eth_datatypes_stored_transfer_tests
} // namespace
