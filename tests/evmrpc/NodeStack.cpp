#include "tests/evmrpc/NodeStack.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "evmrpc/common/datatypes/Logger.hpp"
#include "tests/support/TempDir.hpp"

namespace test::evm
{
namespace
{
const auto tools = std::filesystem::path{EVMRPC_TOOLS_DIR};
const auto peers = tools / "peers";

auto start(const std::vector<std::string>& command, const std::filesystem::path& log, unsigned short port,
           std::chrono::milliseconds timeout) -> std::unique_ptr<Process>
{
    auto process = std::make_unique<Process>(command, log);
    if (!WaitForPort(port, timeout)) {
        throw std::runtime_error{"not listening in time: " + command.front() +
                                 "; its output: " + test::ReadFile(log)};
    }
    return process;
}

// A whole HTTP/1.0 exchange on a plain socket: enough for a check that must not share code with the library.
auto plain_post(unsigned short port, const std::string& body) -> std::string
{
    const auto fd = ::socket(AF_INET, SOCK_STREAM, 0);
    auto address = sockaddr_in{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(fd);
        throw std::runtime_error{"node not reachable"};
    }
    const auto request =
        "POST / HTTP/1.0\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: " +
        std::to_string(body.size()) + "\r\n\r\n" + body;
    for (auto sent = std::size_t{}; sent < request.size();) {
        const auto n = ::send(fd, request.data() + sent, request.size() - sent, 0);
        if (n <= 0) break;
        sent += static_cast<std::size_t>(n);
    }
    auto reply = std::string{};
    char buffer[4096];
    for (auto n = ::recv(fd, buffer, sizeof(buffer), 0); n > 0; n = ::recv(fd, buffer, sizeof(buffer), 0)) {
        reply.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    const auto split = reply.find("\r\n\r\n");
    return split == std::string::npos ? std::string{} : reply.substr(split + 4);
}
} // namespace

NodeStack::NodeStack(StackOptions options)
    : options_(std::move(options))
{
    if (!std::filesystem::exists(tools / "node_modules")) {
        throw std::runtime_error{"tools/node_modules is missing: run scripts/setup"};
    }
    const auto dir = dir_.Path();
    if (std::system(((peers / "test-ca").string() + " " + dir.string()).c_str()) != 0) {
        throw std::runtime_error{"test-ca failed"};
    }
    ca_ = test::ReadFile(dir / "ca.pem");
    proxy_port_ = FreePort();
    const auto wait = std::chrono::seconds{30};
    if (options_.node == Node::none && options_.fault == "reply") {
        Reply("");
        proxy_ = start({(peers / "rpc-proxy").string(), std::to_string(proxy_port_),
                        (dir / "requests.jsonl").string(), "--reply", (dir / "reply").string()},
                       dir / "proxy.log", proxy_port_, wait);
    } else if (options_.node == Node::none) {
        proxy_ = start({(peers / "rpc-proxy").string(), std::to_string(proxy_port_),
                        (dir / "requests.jsonl").string(), "--fault", options_.fault},
                       dir / "proxy.log", proxy_port_, wait);
    } else {
        node_port_ = FreePort();
        const auto launcher = peers / (options_.node == Node::anvil ? "anvil" : "ganache");
        node_ = start({launcher.string(), std::to_string(node_port_)}, dir / "node.log", node_port_, wait);
        proxy_ = start({(peers / "rpc-proxy").string(), std::to_string(proxy_port_),
                        (dir / "requests.jsonl").string(), "--upstream", std::to_string(node_port_)},
                       dir / "proxy.log", proxy_port_, wait);
    }
    tls_port_ = FreePort();
    tls_ = start({(peers / "stunnel").string(), std::to_string(tls_port_), std::to_string(proxy_port_),
                  (dir / (options_.certificate + ".pem")).string(), dir.string()},
                 dir / "stunnel.out", tls_port_, wait);
}

auto NodeStack::ChainId() const -> std::string
{
    return options_.node == Node::ganache ? "1337" : "31337";
}

auto NodeStack::Configuration(std::chrono::milliseconds timeout) const -> redezevado::eth::data::Configuration
{
    auto configuration = redezevado::eth::data::Configuration{};
    configuration.node.host = "localhost";
    configuration.node.port = std::to_string(tls_port_);
    configuration.node.path = "/";
    configuration.node.ca_certificate = ca_;
    configuration.node.chain_id = ChainId();
    configuration.network = redezevado::common::datatypes::NetworkType::testnet;
    configuration.logger = redezevado::common::datatypes::Logger{{"evmrpc_tests", 2, 0}};
    configuration.request_timeout = timeout;
    return configuration;
}

auto NodeStack::Reply(const std::string& body) const -> void
{
    auto out = std::ofstream{dir_.Path() / "reply", std::ios::binary | std::ios::trunc};
    out << body;
    if (!out.flush()) throw std::runtime_error{"cannot write the reply"};
}

auto NodeStack::Requests() const -> std::vector<nlohmann::json>
{
    auto out = std::vector<nlohmann::json>{};
    auto in = std::ifstream{dir_.Path() / "requests.jsonl"};
    for (auto line = std::string{}; std::getline(in, line);)
        out.push_back(nlohmann::json::parse(line));
    return out;
}

auto NodeStack::Call(const std::string& method, const nlohmann::json& params) const -> nlohmann::json
{
    const auto request =
        nlohmann::json{{"jsonrpc", "2.0"}, {"id", 1}, {"method", method}, {"params", params}};
    return nlohmann::json::parse(plain_post(node_port_, request.dump()));
}
} // namespace test::evm
