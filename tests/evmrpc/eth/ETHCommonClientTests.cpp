#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <thread>

#include "evmrpc/common/utils/Converters.hpp"
#include "evmrpc/eth/ETHCommonClient.hpp"
#include "evmrpc/eth/datatypes/Records.hpp"
#include "evmrpc/eth/rpc/Rpc.hpp"
#include "tests/evmrpc/LogCapture.hpp"
#include "tests/evmrpc/NodeStack.hpp"

namespace
{
namespace eth_common_client_tests
{
using namespace redezevado::eth;
using redezevado::common::utils::lowercase;
using test::evm::Account;

using Text = redezevado::common::utils::Result<std::string, std::string>;

constexpr auto gas_limit = 21000;

auto wait_until_mined(const ETHCommonClient& client, const std::string& hash) -> datatypes::TransactionStatus
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds{20};
    auto status = client.get_transaction_status(hash);
    while (status == datatypes::TransactionStatus::pending && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds{250});
        status = client.get_transaction_status(hash);
    }
    return status;
}

auto send(const ETHCommonClient& client, const Account& from, const Account& to, const std::string& amount)
{
    return client.transfer(from.address, to.address, client.get_gas_price(), gas_limit, amount, from.key,
                           "0x00");
}

TEST(EvmTransferPeer, AnvilMinesSignedTransfers)
{
    const auto stack = test::evm::NodeStack{};
    const auto client = ETHCommonClient{stack.Configuration()};
    const auto& [sender, recipient] = test::evm::anvil_accounts;

    const auto sent = send(client, sender, recipient, "0.5");
    ASSERT_TRUE(sent.has_value()) << sent.get_error();
    ASSERT_EQ(sent.get_value().size(), 66u);
    ASSERT_EQ(wait_until_mined(client, sent.get_value()), datatypes::TransactionStatus::succeed);
    const auto transaction = client.get_transaction(sent.get_value());
    ASSERT_TRUE(transaction);
    EXPECT_EQ(lowercase(transaction->from), lowercase(sender.address));
    EXPECT_EQ(lowercase(transaction->to), lowercase(recipient.address));
    EXPECT_EQ(transaction->value, "0.5");
    EXPECT_TRUE(transaction->v == "0xf4f5" || transaction->v == "0xf4f6")
        << transaction->v; // 2·31337 + 35 or 36
    EXPECT_EQ(transaction->nonce, 0u);
    EXPECT_EQ(rpc::get_balance(stack.Configuration(), recipient.address).get_value(), "10000.5");

    // Two clients of one address and network, sending at the same moment before either send is mined, take
    // consecutive nonces from the address's one nonce manager; both are mined.
    const auto other = ETHCommonClient{stack.Configuration()};
    auto first = Text{};
    auto second = Text{};
    {
        auto a = std::jthread{[&] { first = send(client, sender, recipient, "0.25"); }};
        auto b = std::jthread{[&] { second = send(other, sender, recipient, "0.25"); }};
    }
    ASSERT_TRUE(first.has_value()) << first.get_error();
    ASSERT_TRUE(second.has_value()) << second.get_error();
    EXPECT_EQ(wait_until_mined(client, first.get_value()), datatypes::TransactionStatus::succeed);
    EXPECT_EQ(wait_until_mined(client, second.get_value()), datatypes::TransactionStatus::succeed);
    auto nonces = std::set{client.get_transaction(first.get_value())->nonce,
                           client.get_transaction(second.get_value())->nonce};
    EXPECT_EQ(nonces, (std::set{1u, 2u}));
    EXPECT_EQ(stack.Call("eth_getTransactionCount", {sender.address, "latest"})["result"], "0x3");
    EXPECT_EQ(rpc::get_balance(stack.Configuration(), recipient.address).get_value(), "10001");
}

TEST(EvmTransferPeer, GanacheMinesTransfersAndRefusesAnotherChainsSignature)
{
    const auto stack =
        test::evm::NodeStack{{.node = test::evm::Node::ganache, .fault = {}, .certificate = "localhost"}};
    const auto client = ETHCommonClient{stack.Configuration()};
    const auto& [sender, recipient] = test::evm::ganache_accounts;

    const auto sent = send(client, sender, recipient, "0.5");
    ASSERT_TRUE(sent.has_value()) << sent.get_error();
    EXPECT_EQ(wait_until_mined(client, sent.get_value()), datatypes::TransactionStatus::succeed);
    const auto v = client.get_transaction(sent.get_value())->v;
    EXPECT_TRUE(v == "0xa95" || v == "0xa96") << v; // 2·1337 + 35 or 36
    auto other_chain = stack.Configuration();
    other_chain.node.chain_id = "5";
    const auto refused = send(ETHCommonClient{other_chain}, sender, recipient, "0.5");
    ASSERT_FALSE(refused.has_value());
    EXPECT_NE(refused.get_error().find("Invalid signature v value"), std::string::npos)
        << refused.get_error();
}

TEST(EvmTransferPeer, NothingIsSignedForABadRecipientOrAmount)
{
    const auto stack = test::evm::NodeStack{};
    const auto client = ETHCommonClient{stack.Configuration()};
    const auto& [sender, recipient] = test::evm::anvil_accounts;
    const auto mixed = std::string{recipient.address};
    const auto wrong_case = "0x70997970c51812dc3A010C7d01b50e0d17dc79C8";
    const struct
    {
        std::string to;
        std::string amount;
        std::string error_start;
    } cases[] = {
        {wrong_case, "0.5", "Invalid recipient: Character at position: 8 does not match a checksum."},
        {"0x1234", "0.5", "Invalid recipient: Given 0x1234 address"},
        {"", "0.5", "Invalid recipient: Address  is too short"},
        {mixed, "0.5.1", "Invalid amount \"0.5.1\""},
        {mixed, "-1", "Invalid amount \"-1\""},
        {mixed, "1e18", "Invalid amount \"1e18\""},
        {mixed, "0.0000000000000000001", "Invalid amount \"0.0000000000000000001\": more than 18 decimals"},
        {mixed, "0", "Invalid amount \"0\": nothing to send"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to + " " + c.amount);
        const auto sent =
            client.transfer(sender.address, c.to, 1'000'000'000, gas_limit, c.amount, sender.key, "0x00");
        ASSERT_FALSE(sent.has_value());
        EXPECT_EQ(sent.get_error().rfind(c.error_start, 0), 0u) << sent.get_error();
    }
    EXPECT_TRUE(stack.Requests().empty());
}

TEST(EvmCommonClient, ContractQueriesWithoutANode)
{
    // Nothing listens on the port: an unreachable node counts as holding code, and an empty contract address
    // is refused before any request.
    auto configuration = redezevado::eth::data::Configuration{};
    configuration.node = {"127.0.0.1", std::to_string(test::FreePort()), "/", "", "", "1", ""};
    configuration.logger = redezevado::common::datatypes::Logger{{"evm_client_tests", 2, 0}};
    const auto client = ETHCommonClient{configuration};
    const auto log = test::evm::LogCapture{configuration.logger.logger};
    EXPECT_TRUE(client.is_smartcontract(test::evm::anvil_accounts[0].address));
    EXPECT_EQ(client.call_const_method("", "0x06fdde03"), "");
    EXPECT_TRUE(log.Contains("warning Cannot call remote method cuz contract address is empty."));
    EXPECT_EQ(client.get_gas_price(), 0);
    const auto sent = send(client, test::evm::anvil_accounts[0], test::evm::anvil_accounts[1], "1");
    ASSERT_FALSE(sent.has_value());
    EXPECT_EQ(sent.get_error().rfind("Cannot read the nonce: Failed to connect endpoint 127.0.0.1:", 0), 0u)
        << sent.get_error();
}
} // namespace eth_common_client_tests
} // namespace
