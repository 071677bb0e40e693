#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "evmrpc/common/datatypes/Logger.hpp"
#include "evmrpc/eth/datatypes/Converters.hpp"
#include "tests/evmrpc/LogCapture.hpp"

namespace
{
namespace eth_datatypes_converters_tests
{
using namespace redezevado::eth::datatypes;
using nlohmann::json;
using redezevado::common::datatypes::TransferDirection;

auto logger()
{
    return redezevado::common::datatypes::Logger{{"evm_reader_tests", 0, 0}}.logger;
}

TEST(EvmReaders, TransactionKeyByKey)
{
    const auto log = test::evm::LogCapture{logger()};
    const auto t = json_to_transaction(logger(), json::parse(R"({
        "blockHash":null,"blockNumber":"0x1b4","from":"0xa","gas":"0x5208","hash":"0xh","nonce":"0x9",
        "value":"0x16345785d8a0000","input":"0x","to":null,"transactionIndex":"0x0","v":"0x25","r":"0x1","s":"0x2"})"));
    EXPECT_EQ(t.blockHash, "0x");
    EXPECT_EQ(t.blockNumber, 436u);
    EXPECT_EQ(t.gas, 21000);
    EXPECT_EQ(t.gasPrice, 0); // missing: default and an error line
    EXPECT_EQ(t.value, "0.1");
    EXPECT_EQ(t.to, "");
    EXPECT_EQ(t.v, "0x25");
    EXPECT_TRUE(log.Contains("warning Json has no 'blockHash' field"));
    EXPECT_TRUE(log.Contains("error There is problem with json parsing, what: ")) << log.Text();
    EXPECT_FALSE(log.Contains("'to'"));
    EXPECT_THROW((void)json_to_transaction(logger(), json::parse(R"({"gas":"xyz"})")), std::runtime_error);
}

TEST(EvmReaders, BlockStopsAtTheFirstBadValue)
{
    const auto full = json::parse(R"({"number":"0x10","hash":"0xb","timestamp":"0x0","gasLimit":"0x1c9c380",
        "transactions":[{"hash":"0xt","value":"0x1bc16d674ec80000"}]})");
    const auto block = json_to_block(logger(), full);
    EXPECT_EQ(block.number, 16u);
    EXPECT_EQ(block.timestamp, "1970-01-01T00:00:00.000Z");
    EXPECT_EQ(block.gasLimit, 30'000'000);
    ASSERT_EQ(block.transactions.size(), 1u);
    EXPECT_EQ(block.transactions[0].value, "2");

    const auto log = test::evm::LogCapture{logger()};
    auto broken = full;
    broken["miner"] = 5;
    broken["receiptsRoot"] = "0xr";
    const auto partial = json_to_block(logger(), broken);
    EXPECT_EQ(partial.receiptsRoot, "0xr");
    EXPECT_EQ(partial.miner, "");
    EXPECT_TRUE(partial.transactions.empty());
    EXPECT_TRUE(log.Contains("error parsing block json exception, what: "));

    auto no_list = full;
    no_list.erase("transactions");
    EXPECT_EQ(json_to_block(logger(), no_list).hash, "0xb");
    EXPECT_TRUE(log.Contains("Value is not set for the object. Stacktrace "));
    EXPECT_EQ(json_to_block(logger(), json{}).number, 0u); // a null result
}

TEST(EvmReaders, NewHead)
{
    const auto head =
        json_to_new_block(logger(), json::parse(R"({"method":"eth_subscription","params":{"result":{
        "number":"0x2","logsBloom":"0xl","extraData":"0xe","receiptsRoot":"0xr","timestamp":"0x0",
        "baseFeePerGas":"0x3b9aca00"}}})"));
    EXPECT_EQ(head.number, 2u);
    EXPECT_EQ(head.logsBloom, "0xl");
    EXPECT_EQ(head.extraData, "0xe");
    EXPECT_EQ(head.receiptsRoot, "0xr");
    EXPECT_EQ(head.baseFeePerGas, 1'000'000'000);
    const auto log = test::evm::LogCapture{logger()};
    EXPECT_EQ(json_to_new_block(logger(), json::parse(R"({"method":"eth_subscription"})")).number, 0u);
    EXPECT_TRUE(log.Contains("error parsing new block json exception, what: "));
}

TEST(EvmReaders, ExplorerRows)
{
    const auto row =
        json_to_transfer(logger(), json::parse(R"({"blockNumber":"7","timeStamp":"0","hash":"0xh",
        "value":"1500000000000000000","isError":"1","gasPrice":"010","input":"0x"})"));
    EXPECT_EQ(row.blockNumber, 7u);
    EXPECT_EQ(row.transfer.amount, "1.5000000000");
    EXPECT_TRUE(row.isError);
    EXPECT_EQ(row.gasPrice, 10); // a leading zero is not octal
    EXPECT_EQ(row.transfer.direction, TransferDirection::unknown);
    for (const auto* flag : {"01", "true", ""}) {
        EXPECT_FALSE(json_to_transfer(logger(), json{{"isError", flag}}).isError) << flag;
    }
    const auto stopped =
        json_to_transfer(logger(), json::parse(R"({"blockNumber":"7","timeStamp":"","hash":"0xh"})"));
    EXPECT_EQ(stopped.blockNumber, 7u);
    EXPECT_EQ(stopped.transfer.timestamp, "");
    EXPECT_EQ(stopped.transfer.tx_id, "");

    const struct
    {
        const char* value;
        const char* decimals;
        std::string text;
        unsigned kept;
    } tokens[] = {
        {"1000000", "6", "1", 6},
        {"120", "0", "120", 0},
        {"0", "18", "0", 18},
        {"300", "300", "0." + std::string(41, '0') + "3", 44}, // only the low 8 bits of the decimals count
    };
    for (const auto& t : tokens) {
        SCOPED_TRACE(t.value);
        const auto transfer =
            json_to_erc20_transfer(logger(), json{{"value", t.value}, {"tokenDecimal", t.decimals}});
        EXPECT_EQ(transfer.tokenDecimal, t.kept);
        EXPECT_EQ(transfer.value, t.text);
    }
}

TEST(EvmReaders, LogTexts)
{
    auto transfer = ERC20Transfer{};
    transfer.direction = TransferDirection::pending;
    EXPECT_NE(to_string(transfer).find("direction=[unknown]"), std::string::npos);
    auto receipt = TransactionReceipt{};
    receipt.status = true;
    receipt.gasUsed = 21000;
    EXPECT_EQ(to_string(receipt),
              "BlockHash=[], blockNumber=[0], from=[], gasUsed=[21000], cumulativeGasUsed=[0], "
              "effectiveGasPrice=[0], hash=[], contract_address=[], to=[], index=[], logsBloom=[], "
              "status=[Success], type=[]");
}

TEST(EvmReaders, BalanceReplies)
{
    const struct
    {
        const char* reply;
        bool ok;
        const char* text;
    } cases[] = {
        {R"({"result":"0x0"})", true, "0"},
        {R"({"result":"0x21e19e0c9bab2400000"})", true, "10000"},
        {R"({"result":"1500000000000000000"})", true, "1.5"}, // the explorer's decimal text
        {R"({"error":{"message":"boom"}})", false, "boom"},
        {R"({"id":1})", false, "Cannot retrive error message from balance json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        const auto balance = process_eth_balance_response(c.reply);
        ASSERT_EQ(balance.has_value(), c.ok);
        EXPECT_EQ(c.ok ? balance.get_value() : balance.get_error(), c.text);
    }
    EXPECT_THROW((void)process_eth_balance_response(R"({"result":"Max rate limit reached"})"),
                 std::runtime_error);
}
} // namespace eth_datatypes_converters_tests
} // namespace
