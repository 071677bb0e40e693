#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "evmrpc/eth/datatypes/Records.hpp"
#include "evmrpc/eth/rpc/Rpc.hpp"
#include "tests/evmrpc/LogCapture.hpp"
#include "tests/evmrpc/NodeStack.hpp"

namespace
{
namespace eth_rpc_tests
{
using namespace redezevado::eth;
using test::evm::anvil_accounts;

constexpr auto unknown_hash = "0x1111111111111111111111111111111111111111111111111111111111111111";
constexpr auto contract = "0x3535353535353535353535353535353535353535";

// A node that answers every request with the body the test gives it last.
auto scripted_node()
{
    return test::evm::NodeStack{
        {.node = test::evm::Node::none, .fault = "reply", .certificate = "localhost"}};
}

// A reply to the scripted node's client: its id is the chain id the configuration asks with.
auto answer(const std::string& members)
{
    return R"({"jsonrpc":"2.0","id":"31337",)" + members + "}";
}

TEST(EvmRpcPeer, RequestTextsAndReplies)
{
    const auto stack = test::evm::NodeStack{};
    const auto configuration = stack.Configuration();
    const auto* account = anvil_accounts[1].address;

    const auto balance = rpc::get_balance(configuration, account);
    ASSERT_TRUE(balance.has_value()) << balance.get_error();
    EXPECT_EQ(balance.get_value(), "10000");
    EXPECT_EQ(rpc::eth_call(configuration, contract, "0x06fdde03"), "0x");
    EXPECT_EQ(rpc::get_code(configuration, account), "0x");
    EXPECT_GT(rpc::get_gas_price(configuration), 0);
    EXPECT_EQ(rpc::get_transaction_count(configuration, account), 0u);
    EXPECT_FALSE(rpc::get_transaction(configuration, unknown_hash));
    EXPECT_FALSE(rpc::get_transaction_receipt(configuration, unknown_hash));
    // A hash the node does not know is not a failed transaction: it may still be on its way.
    EXPECT_EQ(rpc::get_transaction_status(configuration, unknown_hash),
              datatypes::TransactionStatus::pending);
    EXPECT_FALSE(rpc::get_block(configuration, unknown_hash));
    const auto refused = rpc::send_raw_transaction(configuration, "0x00");
    ASSERT_FALSE(refused.has_value());

    const auto id = R"(,"id":"31337"})";
    const std::string expected[] = {
        std::string{R"({"jsonrpc":"2.0","method":"eth_getBalance","params":[")"} + account +
            R"(", "latest"])" + id,
        std::string{R"({"jsonrpc":"2.0","method":"eth_call","params":[{"to":")"} + contract +
            R"(", "data":"0x06fdde03"}, "latest"])" + id,
        std::string{R"({"jsonrpc":"2.0","method":"eth_getCode","params":[")"} + account + R"(", "latest"])" +
            id,
        std::string{R"({"jsonrpc":"2.0","method":"eth_gasPrice","params":[])"} + id,
        // the nonce counts the transactions still in the pool
        std::string{R"({"jsonrpc":"2.0","method":"eth_getTransactionCount","params":[")"} + account +
            R"(", "pending"])" + id,
        std::string{R"({"jsonrpc":"2.0","method":"eth_getTransactionByHash","params":[")"} + unknown_hash +
            R"("])" + id,
        std::string{R"({"jsonrpc":"2.0","method":"eth_getTransactionReceipt","params":[")"} + unknown_hash +
            R"("])" + id,
        std::string{R"({"jsonrpc":"2.0","method":"eth_getTransactionReceipt","params":[")"} + unknown_hash +
            R"("])" + id,
        std::string{R"({"jsonrpc":"2.0","method":"eth_getBlockByHash","params":[")"} + unknown_hash +
            R"(", true])" + id,
        std::string{R"({"jsonrpc":"2.0","method":"eth_sendRawTransaction","params":["0x00"])"} + id,
    };
    const auto requests = stack.Requests();
    ASSERT_EQ(requests.size(), std::size(expected));
    for (auto i = std::size_t{}; i < requests.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(requests[i]["body"], expected[i]);
        EXPECT_EQ(requests[i]["request_line"], "POST / HTTP/1.1");
    }
}

TEST(EvmRpcPeer, MalformedArgumentsAreNeverSent)
{
    const auto stack = test::evm::NodeStack{};
    const auto configuration = stack.Configuration();
    const auto injected = std::string{R"(0x70997970C51812dc3A010C7d01b50e0d17dc79C8", "earliest)"};
    EXPECT_FALSE(rpc::get_balance(configuration, injected).has_value());
    EXPECT_EQ(rpc::get_code(configuration, "0x1234"), "");
    EXPECT_EQ(rpc::eth_call(configuration, contract, "0x0"), "");
    EXPECT_FALSE(rpc::get_transaction(configuration, "0x11"));
    EXPECT_FALSE(rpc::send_raw_transaction(configuration, "f86c").has_value());
    EXPECT_EQ(rpc::get_transaction_count(configuration, ""), 0u);
    EXPECT_TRUE(stack.Requests().empty());
}

TEST(EvmRpcPeer, BrokenNodesGiveClearErrorsInTime)
{
    const struct
    {
        const char* fault;
        std::string error_start;
    } cases[] = {
        {"malformed", "Error getting value from json, "},
        {"wrong-id", R"(Reply id "999" does not match request id "31337")"},
        {"error", "node says no"},
        {"truncated", "[POST] Failed to read, err: "},
        {"silent", "[POST] Failed to read, err: The socket was closed due to a timeout"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        const auto stack = test::evm::NodeStack{
            {.node = test::evm::Node::none, .fault = c.fault, .certificate = "localhost"}};
        const auto configuration = stack.Configuration(std::chrono::seconds{3});
        const auto start = std::chrono::steady_clock::now();
        const auto balance = rpc::get_balance(configuration, anvil_accounts[0].address);
        const auto sent = rpc::send_raw_transaction(configuration, "0x00");
        // Two calls, each bounded by the configuration's three seconds.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds{7});
        ASSERT_FALSE(balance.has_value());
        EXPECT_EQ(balance.get_error().rfind(c.error_start, 0), 0u) << balance.get_error();
        ASSERT_FALSE(sent.has_value());
        EXPECT_EQ(sent.get_error().rfind(c.error_start, 0), 0u) << sent.get_error();
        EXPECT_EQ(rpc::get_transaction_status(configuration, unknown_hash),
                  datatypes::TransactionStatus::pending);
    }
}
TEST(EvmRpcPeer, DeeplyNestedRepliesAreRefusedBeforeAnythingRecursiveReadsThem)
{
    const auto stack = scripted_node();
    const auto configuration = stack.Configuration();
    const auto deep = std::string(70'000, '[') + std::string(70'000, ']');
    for (const auto& body : {answer(R"("result":)" + deep), R"({"jsonrpc":"2.0","id":)" + deep + "}",
                             answer(R"("error":{"message":)" + deep + "}")}) {
        stack.Reply(body);
        const auto balance = rpc::get_balance(configuration, anvil_accounts[0].address);
        ASSERT_FALSE(balance.has_value());
        EXPECT_NE(balance.get_error().find("levels deep, more than 64 allowed"), std::string::npos)
            << balance.get_error().substr(0, 300);
        EXPECT_FALSE(rpc::send_raw_transaction(configuration, "0x00").has_value());
        EXPECT_EQ(rpc::eth_call(configuration, contract, "0x06fdde03"), "");
        EXPECT_FALSE(rpc::get_block(configuration, unknown_hash));
        EXPECT_EQ(rpc::get_transaction_status(configuration, unknown_hash),
                  datatypes::TransactionStatus::pending);
    }
    // Nesting that ordinary replies have still reads.
    stack.Reply(answer(R"("result":[[[[[[[[[[[[[[[["0x1"]]]]]]]]]]]]]]]])"));
    EXPECT_EQ(rpc::get_code(configuration, contract), "");
    stack.Reply(answer(R"("result":"0xde0b6b3a7640000","nested":[[[[[[[[[[[[[[[[{}]]]]]]]]]]]]]]]])"));
    EXPECT_EQ(rpc::get_balance(configuration, contract).get_value(), "1");
}

TEST(EvmRpcPeer, OnlyAReceiptWithStatusZeroFailsASend)
{
    const auto stack = scripted_node();
    const auto configuration = stack.Configuration();
    const auto hash = std::string{"0x"} + std::string(64, 'a');
    const auto receipt = [&](const std::string& status) {
        return R"({"transactionHash":")" + hash + R"(","blockHash":")" + hash +
               R"(","blockNumber":"0x5","from":"0x70997970c51812dc3a010c7d01b50e0d17dc79c8","to":null,)" +
               R"("gasUsed":"0x5208","cumulativeGasUsed":"0x5208","effectiveGasPrice":"0x3b9aca00")" +
               status + "}";
    };
    using enum datatypes::TransactionStatus;
    const struct
    {
        std::string result;
        datatypes::TransactionStatus status;
    } cases[] = {
        {receipt(R"(,"status":"0x1")"), succeed},
        {receipt(R"(,"status":"0x0")"), failed},
        {"null", pending},
        {R"("0x1")", pending},
        {"{}", pending},
        {"[]", pending},
        {receipt(""), pending},
        {receipt(R"(,"status":null)"), pending},
        {receipt(R"(,"status":"0x2")"), pending},
        {receipt(R"(,"status":0)"), pending},
        {receipt(R"(,"status":"0x0","blockNumber":"five")"), pending},
        {receipt(R"(,"status":"0x0","gasUsed":"0x1ffffffffffffffffffffffffffffffff")"), pending},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        stack.Reply(answer(R"("result":)" + c.result));
        EXPECT_EQ(rpc::get_transaction_status(configuration, hash), c.status);
        EXPECT_EQ(rpc::get_transaction_receipt(configuration, hash).has_value(), c.status != pending);
    }
}

TEST(EvmRpcPeer, MalformedBlocksAndTransactionsAreErrorsNotEmptyRecords)
{
    const auto stack = scripted_node();
    const auto configuration = stack.Configuration();
    const auto hash = std::string{"0x"} + std::string(64, 'b');
    const auto transaction =
        R"({"hash":")" + hash +
        R"(","from":"0x70997970c51812dc3a010c7d01b50e0d17dc79c8","to":null,"nonce":"0x0",)"
        R"("gas":"0x5208","gasPrice":"0x1","value":"0x21e19e0c9bab2400000","input":"0x",)"
        R"("blockHash":null,"blockNumber":null,"transactionIndex":null})";
    const auto block = [&](const std::string& transactions) {
        return R"({"hash":")" + hash + R"(","parentHash":")" + hash +
               R"(","number":"0x10","timestamp":"0x0","gasLimit":"0x1c9c380","gasUsed":"0x0","transactions":)" +
               transactions + "}";
    };

    stack.Reply(answer(R"("result":)" + transaction));
    const auto read = rpc::get_transaction(configuration, hash);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->value, "10000");
    stack.Reply(answer(R"("result":)" + block("[" + transaction + "]")));
    const auto read_block = rpc::get_block(configuration, hash);
    ASSERT_TRUE(read_block);
    EXPECT_EQ(read_block->number, 16u);
    ASSERT_EQ(read_block->transactions.size(), 1u);

    for (const auto* result : {R"("0x1")", "{}", "[]", "5", R"({"hash":"0x1"})"}) {
        SCOPED_TRACE(result);
        stack.Reply(answer(std::string{R"("result":)"} + result));
        EXPECT_FALSE(rpc::get_transaction(configuration, hash));
        EXPECT_FALSE(rpc::get_block(configuration, hash));
    }
    for (const auto& broken : {block("null"), block(R"(["0x1"])"), block("[{}]"),
                               block("[" + transaction + R"(,{"hash":"0x"}])")}) {
        SCOPED_TRACE(broken);
        stack.Reply(answer(R"("result":)" + broken));
        EXPECT_FALSE(rpc::get_block(configuration, hash));
    }
}

TEST(EvmRpcPeer, ResultsAndEnvelopesOfTheWrongShapeAreRefused)
{
    const auto stack = scripted_node();
    const auto configuration = stack.Configuration();
    stack.Reply(answer(R"("result":"0x00ff")"));
    EXPECT_EQ(rpc::eth_call(configuration, contract, "0x06fdde03"), "0x00ff");
    EXPECT_EQ(rpc::get_code(configuration, contract), "0x00ff");
    for (const auto* result : {R"("hello")", R"("0x123")", R"("00ff")", R"("0xzz")", "5", "null", "{}"}) {
        SCOPED_TRACE(result);
        stack.Reply(answer(std::string{R"("result":)"} + result));
        EXPECT_EQ(rpc::eth_call(configuration, contract, "0x06fdde03"), "");
        EXPECT_EQ(rpc::get_code(configuration, contract), "");
    }

    const auto error = std::string{R"("error":{"code":-32000,"message":"node says no"})"};
    const struct
    {
        std::string body;
        const char* error_start;
    } envelopes[] = {
        {R"({"jsonrpc":"2.0","id":null,"result":"0x1",)" + error + "}", "Reply id null does not match"},
        {R"({"jsonrpc":"2.0","id":null,)" + error + "}", "Reply id null does not match"},
        {R"({"jsonrpc":"2.0","result":"0x1"})", "Reply id none does not match"},
        {R"({"jsonrpc":"2.0","id":31337,"result":"0x1"})", "Reply id 31337 does not match"},
        {answer(R"("result":"0x1",)" + error), "Reply must carry either a result or an error"},
        {answer(R"("other":"0x1")"), "Reply must carry either a result or an error"},
    };
    for (const auto& e : envelopes) {
        SCOPED_TRACE(e.body);
        stack.Reply(e.body);
        const auto balance = rpc::get_balance(configuration, anvil_accounts[0].address);
        ASSERT_FALSE(balance.has_value());
        EXPECT_EQ(balance.get_error().rfind(e.error_start, 0), 0u) << balance.get_error();
        EXPECT_FALSE(rpc::send_raw_transaction(configuration, "0x00").has_value());
    }
}

TEST(EvmRpcPeer, WhatANodeSaysReachesLogsAndErrorsCutAndEscaped)
{
    const auto stack = scripted_node();
    auto configuration = stack.Configuration();
    const auto log = test::evm::LogCapture{configuration.logger.logger};
    // Far beyond what any line may quote, yet small enough to pass the wire quickly.
    const auto huge = std::string(1 << 20, 'z');
    // JSON escapes: a new line and a terminal colour, then a text that would pass for a log record of its
    // own.
    const auto forged = std::string{R"(\n\u001b[31merror forged line)"};
    const std::string bodies[] = {
        answer(R"("result":"0x1","padding":")" + huge + R"(")"),
        answer(R"("result":"0x)" + huge + forged + R"(")"),
        answer(R"("error":{"code":-32000,"message":")" + forged + huge + R"("})"),
        answer(R"("result":{"hash":")" + forged + huge + R"("})"),
        answer(R"("result":")" + huge + R"(")") + "garbage",
    };
    for (const auto& body : bodies) {
        stack.Reply(body);
        const auto texts = {
            rpc::get_balance(configuration, anvil_accounts[0].address),
            rpc::send_raw_transaction(configuration, "0x00"),
        };
        for (const auto& text : texts) {
            const auto& shown = text.has_value() ? text.get_value() : text.get_error();
            EXPECT_LT(shown.size(), 1024u);
            EXPECT_EQ(shown.find_first_of("\n\x1b"), std::string::npos) << shown;
        }
        (void)rpc::eth_call(configuration, contract, "0x06fdde03");
        (void)rpc::get_code(configuration, contract);
        (void)rpc::get_gas_price(configuration);
        (void)rpc::get_transaction_count(configuration, contract);
        (void)rpc::get_transaction_status(configuration, unknown_hash);
        (void)rpc::get_transaction(configuration, unknown_hash);
        (void)rpc::get_block(configuration, unknown_hash);
    }
    const auto text = log.Text();
    // Each call logs a few lines of at most a few hundred bytes.
    EXPECT_LT(text.size(), std::size_t{64 << 10});
    EXPECT_NE(text.find(R"(\n\x1b[31merror forged line)"), std::string::npos) << text.substr(0, 4096);
    EXPECT_EQ(text.find("\nerror forged line"), std::string::npos);
    EXPECT_EQ(text.find('\x1b'), std::string::npos);
}
} // namespace eth_rpc_tests
} // namespace
