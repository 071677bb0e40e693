#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "kessal/base/ByteArray.hpp"
#include "kessal/blockchain/Hash.hpp"
#include "kessal/blockchain/HashRules.hpp"
#include "kessal/blockchain/block/Types.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/util/Bytes.hpp"
#include "tests/support/Command.hpp"
#include "tests/support/Litecoind.hpp"
#include "tests/support/session/Session.hpp"

namespace
{
namespace blockchain_hash_rules_peer_tests
{
using Chain = kessal::blockchain::type::Type;
namespace bc = kessal::blockchain;

auto hex(const std::string& bytes) -> std::string
{
    return kessal::base::ByteArray{bytes}.asHex();
}

auto reversed(std::string text) -> std::string
{
    auto bytes = kessal::base::ByteArray{kessal::util::hex_type, text};
    auto raw = std::string{bytes.Bytes()};
    std::reverse(raw.begin(), raw.end());

    return hex(raw);
}

// Headers mined by litecoind on regtest: the proof of work is scrypt as Python's hashlib computes it, while
// the block hash that names them stays double SHA-256.
TEST(LitecoinHashesPeer, ScryptProofAndSha256dHashOfMinedHeaders)
{
    const auto node = test::Litecoind{};
    ASSERT_TRUE(node.Ready());
    std::ignore = node.Cli({"createwallet", "w"});
    const auto address = node.Cli({"getnewaddress", "", "bech32"});
    std::ignore = node.Cli({"generatetoaddress", "40", address});

    const auto session = test::Session{};
    const auto& crypto = session.Self().Crypto();
    auto headers = std::vector<std::string>{};
    auto ids = std::vector<std::string>{};

    for (auto height = 1; height <= 40; ++height) {
        ids.emplace_back(node.Cli({"getblockhash", std::to_string(height)}));
        headers.emplace_back(node.Cli({"getblockheader", ids.back(), "false"}));
    }

    auto input = std::string{};

    for (const auto& header : headers) {
        input += header + "\n";
    }

    const auto python =
        test::run({"/usr/bin/python3", "-c",
                   "import sys, hashlib\n"
                   "for line in sys.stdin.read().split():\n"
                   "    h = bytes.fromhex(line)\n"
                   "    print(hashlib.scrypt(h, salt=h, n=1024, r=1, p=1, dklen=32).hex())\n"},
                  input);
    ASSERT_EQ(0, python.status_);
    auto expected = std::istringstream{python.output_};

    for (auto i = std::size_t{0}; i < headers.size(); ++i) {
        SCOPED_TRACE(ids[i]);
        const auto header = std::string{kessal::base::ByteArray{kessal::util::hex_type, headers[i]}.Bytes()};
        ASSERT_EQ(80u, header.size());
        auto pow = std::string{};
        auto id = std::string{};
        auto plain = std::string{};
        ASSERT_TRUE(bc::proof_of_work_hash(crypto, Chain::Litecoin, header, kessal::util::writer(pow)));
        ASSERT_TRUE(bc::block_hash(crypto, Chain::Litecoin, header, kessal::util::writer(id)));
        ASSERT_TRUE(bc::proof_of_work_hash(crypto, Chain::Bitcoin, header, kessal::util::writer(plain)));
        auto scrypt = std::string{};
        expected >> scrypt;
        EXPECT_EQ(scrypt, hex(pow));
        EXPECT_EQ(ids[i], reversed(hex(id)));
        EXPECT_EQ(hex(id), hex(plain));
        EXPECT_NE(hex(pow), hex(id));

        // Every mined header meets its own target under the chain's proof-of-work rule.
        const auto bits = static_cast<std::uint32_t>(static_cast<unsigned char>(header[72])) |
                          (static_cast<std::uint32_t>(static_cast<unsigned char>(header[73])) << 8u) |
                          (static_cast<std::uint32_t>(static_cast<unsigned char>(header[74])) << 16u) |
                          (static_cast<std::uint32_t>(static_cast<unsigned char>(header[75])) << 24u);
        EXPECT_LT(bc::Hash{pow}.asAmount(), bc::block::decode_difficulty(bits));
    }
}
} // namespace blockchain_hash_rules_peer_tests
} // namespace
