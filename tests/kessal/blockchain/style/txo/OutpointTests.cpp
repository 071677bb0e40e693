#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "kessal/blockchain/style/txo/Outpoint.hpp"
#include "kessal/blockchain/transaction/Hash.hpp"

namespace
{
namespace blockchain_style_txo_outpoint_tests
{
using kessal::blockchain::style::txo::Outpoint;
using kessal::blockchain::transaction::Hash;

TEST(Outpoint, WireLayout)
{
    auto txid = std::string(32u, '\0');
    txid[0] = '\xAB';
    const auto outpoint = Outpoint(Hash{txid}, 0x01020304u);
    EXPECT_EQ(txid + std::string("\x04\x03\x02\x01", 4u), outpoint.Bytes());
    EXPECT_EQ(txid, outpoint.Txid());
    EXPECT_EQ(0x01020304u, outpoint.Index());
    EXPECT_EQ(outpoint, Outpoint(outpoint.Bytes()));
    EXPECT_EQ(outpoint, Outpoint(std::string{outpoint.Bytes()} + "tail"));
    EXPECT_THROW(Outpoint(outpoint.Bytes().substr(0u, 35u)), std::runtime_error);
    EXPECT_EQ(std::string(64u, '0') + ":7", Outpoint(Hash{}, 7u).str());
}

TEST(Outpoint, OrdersByItsBytes)
{
    const auto first = Outpoint(Hash{}, 256u);
    const auto second = Outpoint(Hash{}, 1u);
    EXPECT_LT(first, second);
    EXPECT_LT(Outpoint(Hash{}, 0xFFFFFFFFu), Outpoint(Hash{std::string(32u, '\x01')}, 0u));
}

TEST(Outpoint, HashKeyedByTheIndex)
{
    const auto hash = std::hash<Outpoint>{};
    EXPECT_EQ(hash(Outpoint(Hash{}, 3u)), hash(Outpoint(Hash{}, 3u)));
    EXPECT_NE(hash(Outpoint(Hash{}, 3u)), hash(Outpoint(Hash{}, 4u)));
}
} // namespace blockchain_style_txo_outpoint_tests
} // namespace
