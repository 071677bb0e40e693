#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/Command.hpp"
#include "tests/support/TempDir.hpp"

namespace test
{
/// Debian's litecoind on regtest for one test, started through tools/peers/litecoind.py: its own data folder
/// and free loopback ports, no outside network, stopped (and killed if need be) when the object goes.
/// Suites that use it end in "Peer".
class Litecoind
{
public:
    /// Whether the node answered; false when litecoind is not installed or did not start in time.
    [[nodiscard]] auto Ready() const noexcept -> bool { return false == cli_.empty(); }
    [[nodiscard]] auto P2PPort() const noexcept -> std::uint16_t { return p2p_; }
    /// Runs litecoin-cli against this node; the output without its final newline. Throws when it fails.
    [[nodiscard]] auto Cli(const std::vector<std::string>& args) const -> std::string;

    Litecoind();
    Litecoind(const Litecoind&) = delete;
    auto operator=(const Litecoind&) -> Litecoind& = delete;
    ~Litecoind();

private:
    TempDir folder_;
    Child launcher_;
    std::vector<std::string> cli_;
    std::uint16_t p2p_;
};
} // namespace test
