#include <gtest/gtest.h>

#include <string>

#include "kessal/base/ByteArray.hpp"
#include "kessal/blockchain/Hash.hpp"
#include "kessal/blockchain/HashRules.hpp"
#include "kessal/blockchain/Identifiers.hpp"
#include "kessal/blockchain/params/ChainData.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/identifier/Notary.hpp"
#include "kessal/identifier/Nym.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/identifier/UnitDefinition.hpp"
#include "kessal/util/Bytes.hpp"
#include "tests/support/session/Session.hpp"

namespace
{
namespace blockchain_hash_rules_tests
{
using Chain = kessal::blockchain::type::Type;
namespace bc = kessal::blockchain;

class ChainHashes : public testing::Test
{
protected:
    test::Session session_{};
    const kessal::api::Crypto& crypto_{session_.Self().Crypto()};

    static auto genesis_header(Chain chain) -> std::string
    {
        return std::string{bc::params::get(chain).Genesis().block_contents.Bytes().substr(0u, 80u)};
    }

    template <typename F>
    auto hex_of(F&& hash) -> std::string
    {
        auto out = std::string{};
        EXPECT_TRUE(hash(kessal::util::writer(out)));

        return kessal::base::ByteArray{out}.asHex();
    }
};

TEST_F(ChainHashes, GenesisBlockHashesAreTheirCheckpointHashes)
{
    for (const auto chain : {Chain::Bitcoin, Chain::Bitcoin_testnet3, Chain::Litecoin,
                             Chain::Litecoin_testnet4, Chain::UnitTest}) {
        const auto header = genesis_header(chain);
        EXPECT_EQ(bc::params::get(chain).Genesis().position.hash_.asHex(),
                  hex_of([&](auto&& w) { return bc::block_hash(crypto_, chain, header, std::move(w)); }));
    }

    EXPECT_EQ("6fe28c0ab6f1b372c1a6a246ae63f74f931e8365e15a089c68d6190000000000", hex_of([&](auto&& w) {
                  return bc::block_hash(crypto_, Chain::Bitcoin, genesis_header(Chain::Bitcoin),
                                        std::move(w));
              }));
}

TEST_F(ChainHashes, LitecoinProvesWorkWithScrypt)
{
    const auto header = genesis_header(Chain::Litecoin);
    // hashlib.scrypt(header, salt=header, n=1024, r=1, p=1, dklen=32) of Debian's Python.
    EXPECT_EQ("001e67b013726fd7382e9acb69165b4b6316227fb3156b5b414ba6340c050000", hex_of([&](auto&& w) {
                  return bc::proof_of_work_hash(crypto_, Chain::Litecoin, header, std::move(w));
              }));
    EXPECT_EQ(hex_of([&](auto&& w) { return bc::block_hash(crypto_, Chain::Bitcoin, header, std::move(w)); }),
              hex_of([&](auto&& w) {
                  return bc::proof_of_work_hash(crypto_, Chain::Bitcoin, header, std::move(w));
              }));
}

TEST_F(ChainHashes, MessageChecksumAndKeyHashes)
{
    EXPECT_EQ("5df6e0e2", hex_of([&](auto&& w) {
                  return bc::p2p_message_hash(crypto_, Chain::Bitcoin, "", std::move(w));
              }));

    const auto key = std::string(33u, '\x02');
    const auto btc =
        hex_of([&](auto&& w) { return bc::pubkey_hash(crypto_, Chain::Bitcoin, key, std::move(w)); });
    const auto zerog =
        hex_of([&](auto&& w) { return bc::pubkey_hash(crypto_, Chain::ZeroG, key, std::move(w)); });
    EXPECT_EQ(40u, btc.size());
    EXPECT_EQ(40u, zerog.size());
    EXPECT_NE(btc, zerog);
    EXPECT_EQ(btc,
              hex_of([&](auto&& w) { return bc::script_hash(crypto_, Chain::Bitcoin, key, std::move(w)); }));
    EXPECT_EQ("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855", hex_of([&](auto&& w) {
                  return bc::script_hash_segwit(crypto_, Chain::Bitcoin, "", std::move(w));
              }));

    auto hasher = bc::transaction_hasher(crypto_, Chain::Bitcoin);
    EXPECT_TRUE(hasher(""));
    EXPECT_EQ("5df6e0e2761359d30a8275058e299fcc0381534545f55cf43e41983f5d4c9456",
              hex_of([&](auto&& w) { return hasher(std::move(w)); }));
}

TEST_F(ChainHashes, ChainIdentifiers)
{
    const auto& api = session_.Self();
    auto preimage = std::string{"blockchain-issuer-"} + std::string("\x01\x00\x00\x00", 4u);
    EXPECT_EQ(kessal::identifier::NymIDFromPreimage(preimage), bc::get_issuer(api, Chain::Bitcoin));
    EXPECT_EQ(Chain::Bitcoin, bc::get_chain(api, bc::get_issuer(api, Chain::Bitcoin)));
    EXPECT_EQ(Chain::UnitTest, bc::get_chain(api, bc::get_notary(api, Chain::UnitTest)));
    EXPECT_EQ(Chain::Litecoin, bc::get_chain(api, bc::get_unit(api, Chain::Litecoin)));
    EXPECT_NE(bc::get_issuer(api, Chain::Bitcoin), bc::get_issuer(api, Chain::Litecoin));
    EXPECT_TRUE(bc::get_issuer(api, static_cast<Chain>(6000)).empty());
    EXPECT_EQ(Chain::UnknownBlockchain, bc::get_chain(api, kessal::identifier::NymIDFromPreimage("other")));
}

TEST_F(ChainHashes, ExplorerOrderOfHashes)
{
    auto bytes = std::string(32u, '\0');
    bytes[0] = '\x01';
    const auto number = bc::hash_to_number(bc::Hash{bytes});
    EXPECT_EQ(std::string(63u, '0') + "1", number);

    auto back = std::string{};
    EXPECT_TRUE(bc::number_to_hash(kessal::util::hex_type, number, kessal::util::writer(back)));
    EXPECT_EQ(bytes, back);
    EXPECT_FALSE(bc::number_to_hash(kessal::util::hex_type, "zz", kessal::util::writer(back)));
}
} // namespace blockchain_hash_rules_tests
} // namespace
