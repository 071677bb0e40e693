#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "evmrpc/eth/Configuration.hpp"
#include "tests/support/Process.hpp"
#include "tests/support/TempDir.hpp"

namespace test::evm
{
enum class Node
{
    anvil,   // chain 31337
    ganache, // chain 1337
    none,    // a scripted broken node answers (see StackOptions::fault)
};

struct StackOptions
{
    Node node{Node::anvil};
    /// For Node::none: what the scripted node does ("malformed", "wrong-id", "error", "truncated", "silent"),
    /// or "reply": answer every request with the body last given to NodeStack::Reply.
    std::string fault;
    /// Name the TLS front's certificate is issued for: "localhost" or "elsewhere".
    std::string certificate{"localhost"};
};

/// A node for one test on free loopback ports: the node itself, a logging HTTP proxy in front of it, and
/// stunnel with a test certificate authority in front of the proxy. Everything runs in its own folder and is
/// ended when the stack goes.
class NodeStack
{
public:
    explicit NodeStack(StackOptions options = {});

    /// A configuration whose node endpoint is https://localhost:<tls port>/ trusting the test authority.
    [[nodiscard]] auto Configuration(std::chrono::milliseconds timeout = std::chrono::seconds{20}) const
        -> redezevado::eth::data::Configuration;
    /// For the fault "reply": the body of every answer from now on, sent as it is.
    auto Reply(const std::string& body) const -> void;
    /// Every request the proxy saw, in order.
    [[nodiscard]] auto Requests() const -> std::vector<nlohmann::json>;
    [[nodiscard]] auto TlsPort() const noexcept { return tls_port_; }
    [[nodiscard]] auto CaPem() const -> const std::string& { return ca_; }
    [[nodiscard]] auto ChainId() const -> std::string;
    /// A plain JSON-RPC call straight to the node, for checks that must not go through the library.
    [[nodiscard]] auto Call(const std::string& method, const nlohmann::json& params) const -> nlohmann::json;

private:
    StackOptions options_;
    TempDir dir_;
    unsigned short node_port_{};
    unsigned short proxy_port_{};
    unsigned short tls_port_{};
    std::string ca_;
    std::unique_ptr<Process> node_;
    std::unique_ptr<Process> proxy_;
    std::unique_ptr<Process> tls_;
};

/// The well-known development accounts each node starts with.
struct Account
{
    const char* address;
    const char* key;
};
inline constexpr Account anvil_accounts[] = {
    {"0xf39Fd6e51aad88F6F4ce6aB8827279cffFb92266",
     "ac0974bec39a17e36ba4a6b4d238ff944bacb478cbed5efcae784d7bf4f2ff80"},
    {"0x70997970C51812dc3A010C7d01b50e0d17dc79C8",
     "59c6995e998f97a5a0044966f0945389dc9e86dae88c7a8412f4603b6b78690d"},
};
inline constexpr Account ganache_accounts[] = {
    {"0x90F8bf6A479f320ead074411a4B0e7944Ea8c9C1",
     "4f3edf983ac636a65a842ce7c78d9aa706d3b113bce9c46f30d7d21715b23b1d"},
    {"0xFFcf8FDEE72ac11b5c542428B35EEF5769C409f0",
     "6cbed15c793ce57650b9877cf6fa156fbef513c4e6134f022a85b1ffdd59b2a1"},
};
} // namespace test::evm
