#include <gtest/gtest.h>
#include <secp256k1.h>
#include <secp256k1_recovery.h>

#include <string>
#include <vector>

#include "evmrpc/common/crypto/Keccak.hpp"
#include "evmrpc/common/datatypes/Logger.hpp"
#include "evmrpc/common/utils/Converters.hpp"
#include "evmrpc/eth/crypto/Address.hpp"
#include "evmrpc/eth/transaction/Hex.hpp"
#include "evmrpc/eth/transaction/RLPEncoder.hpp"
#include "evmrpc/eth/transaction/Transaction.hpp"
#include "tests/evmrpc/LogCapture.hpp"

namespace
{
namespace eth_transaction_tests
{
using namespace redezevado::eth::transaction;
using boost::multiprecision::int128_t;
using redezevado::common::utils::to_hex;
using Bytes = std::vector<unsigned char>;

auto logger()
{
    return redezevado::common::datatypes::Logger{{"evm_signing_tests", 2, 0}}.logger;
}

auto encode_one(const Bytes& item, AdjustmentOperation operation) -> std::string
{
    auto encoder = RLPEncoder{};
    encoder.add_item(item, operation);
    return encoder.get_result_as_hex();
}

TEST(EvmRlp, Items)
{
    using enum AdjustmentOperation;
    const auto twenty = [] {
        auto bytes = Bytes(19, 0x00);
        bytes.push_back(0x01);
        return bytes;
    }();
    const auto sixty_eight = Bytes(68, 0xab);
    const struct
    {
        Bytes item;
        AdjustmentOperation operation;
        std::string list; // the one-item list
    } cases[] = {
        {{0x00}, TrimLeadingZeros, "C180"},
        {{0x05}, TrimLeadingZeros, "C105"},
        {{0x7f}, TrimLeadingZeros, "C17F"},
        {{0x80}, TrimLeadingZeros, "C28180"},
        {{0x04, 0x00}, TrimLeadingZeros, "C3820400"},
        {{0x00, 0x05}, TrimLeadingZeros, "C105"},
        {{0x00, 0x90}, TrimLeadingZeros, "C28190"},
        {{0x00, 0x90}, KeepLeadingZeros, "C3820090"},
        {twenty, KeepLeadingZeros, "D5940000000000000000000000000000000000000001"},
        {sixty_eight, KeepLeadingZeros, "F846B844" + std::string(136, 'X')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(to_hex(c.item));
        auto expected = c.list;
        if (const auto x = expected.find('X'); x != std::string::npos)
            expected.replace(x, 136, to_hex(c.item).substr(2));
        EXPECT_EQ(encode_one(c.item, c.operation), expected);
    }
    EXPECT_THROW(encode_one({}, TrimLeadingZeros), std::out_of_range);
}

TEST(EvmRlp, NumbersAndListHeaders)
{
    EXPECT_EQ(number_to_bytes(std::uint32_t{0}), Bytes{0x00});
    EXPECT_EQ(number_to_bytes(std::uint32_t{128}), Bytes{0x80});
    EXPECT_EQ(number_to_bytes(std::uint64_t{1024}), (Bytes{0x04, 0x00}));
    EXPECT_EQ(number_to_bytes(int128_t{"0x0de0b6b3a7640000"}),
              (Bytes{0x0d, 0xe0, 0xb6, 0xb3, 0xa7, 0x64, 0x00, 0x00}));
    EXPECT_EQ(number_to_bytes(int128_t{"0xffffffffffffffffffffffffffffffff"}), Bytes(16, 0xff));

    const struct
    {
        std::size_t payload;
        std::string header;
    } lists[] = {{55, "F7"}, {56, "F838"}, {300, "F9012C"}};
    for (const auto& l : lists) {
        SCOPED_TRACE(l.payload);
        auto encoder = RLPEncoder{};
        // one item of n bytes takes n + 1 (n ≤ 55) or n + 2 (n < 256) or n + 3 bytes of payload
        const auto n = l.payload <= 56 ? l.payload - 1 : l.payload - 3;
        encoder.add_item(Bytes(n, 0xab), AdjustmentOperation::KeepLeadingZeros);
        const auto result = encoder.get_result();
        EXPECT_EQ(encoder.get_result_as_hex().substr(0, l.header.size()), l.header);
        EXPECT_EQ(result, encoder.get_result()); // the header is written once
    }
}

TEST(EvmSigning, Eip155ExampleByteForByte)
{
    auto transaction = Transaction{"",
                                   "0x3535353535353535353535353535353535353535",
                                   int128_t{20'000'000'000},
                                   int128_t{21000},
                                   int128_t{"1000000000000000000"},
                                   1,
                                   9,
                                   "0x00"};
    const auto log = test::evm::LogCapture{logger()};
    EXPECT_EQ(to_hex(transaction.build_transaction(logger(), 1, {0x00}, {0x00})),
              "0xEC098504A817C800825208943535353535353535353535353535353535353535880DE0B6B3A764000080018080");
    auto key = std::string{};
    for (auto i = 0; i < 32; ++i)
        key += "46";
    EXPECT_EQ(transaction.sign_transaction(logger(), key),
              "0xF86C098504A817C800825208943535353535353535353535353535353535353535880DE0B6B3A76400008025A028"
              "EF61340B"
              "D939BC2195FE537567866003E1A15D3C71FF63E1590620AA636276A067CBE9D8997F761AECB703304B3800CCF555C9"
              "F3DC6421"
              "4B297FB1966A3B6D83");
    EXPECT_TRUE(log.Contains("Build ETH transaction nonce: 9, gas_price: 20000000000, gas: 21000"));
    EXPECT_TRUE(log.Contains("Secp256k1 signature r: 28EF6134"));
    EXPECT_FALSE(log.Contains("4646464646")) << "the key must never be logged";
}

TEST(EvmSigning, SignerIsRecoverableForLargeChainIds)
{
    // v = recovery id + 2·chain + 35 for chain ids far above 255; the sender is what the key says.
    auto* context = secp256k1_context_create(SECP256K1_CONTEXT_VERIFY);
    const auto key = std::string{"0x0000000000000000000000000000000000000000000000000000000000000001"};
    for (const auto chain : {1u, 31337u, 11155111u, 2'147'483'628u}) {
        SCOPED_TRACE(chain);
        auto transaction = Transaction{"",          "0x70997970C51812dc3A010C7d01b50e0d17dc79C8",
                                       int128_t{1}, int128_t{21000},
                                       int128_t{5}, chain,
                                       0,           "0x00"};
        const auto payload = transaction.build_transaction(logger(), chain, {0x00}, {0x00});
        const auto hash = redezevado::common::crypto::calculate_keccak256_hash(payload);
        const auto [v, r, s] = transaction.secp256k1_sign(logger(), hex_to_bytes(key), hash);
        ASSERT_TRUE(v == 2 * chain + 35 || v == 2 * chain + 36) << v;
        unsigned char compact[64];
        std::copy(r.begin(), r.end(), compact);
        std::copy(s.begin(), s.end(), compact + 32);
        auto signature = secp256k1_ecdsa_recoverable_signature{};
        ASSERT_EQ(secp256k1_ecdsa_recoverable_signature_parse_compact(context, &signature, compact,
                                                                      static_cast<int>(v - 2 * chain - 35)),
                  1);
        auto recovered = secp256k1_pubkey{};
        ASSERT_EQ(secp256k1_ecdsa_recover(context, &recovered, &signature, hash.data()), 1);
        unsigned char full[65];
        auto size = sizeof(full);
        secp256k1_ec_pubkey_serialize(context, full, &size, &recovered, SECP256K1_EC_UNCOMPRESSED);
        EXPECT_EQ(to_hex(redezevado::eth::crypto::calculate_address(Bytes(full + 1, full + 65)).get_value()),
                  "0x7E5F4552091A69125D5DFCB7B8C2659029395BDF");
    }
    secp256k1_context_destroy(context);
}

TEST(EvmSigning, CallDataKeepsItsLeadingZeroBytes)
{
    auto transaction = Transaction{"",          "0x3535353535353535353535353535353535353535",
                                   int128_t{1}, int128_t{1},
                                   int128_t{0}, 1,
                                   0,           "0x0000a9059cbb"};
    EXPECT_NE(to_hex(transaction.build_transaction(logger(), 1, {0x00}, {0x00})).find("860000A9059CBB"),
              std::string::npos);
}

TEST(EvmSigning, RefusedKeys)
{
    const struct
    {
        std::string key;
        const char* why;
    } cases[] = {
        {std::string(64, '0'), "zero"},
        {"fffffffffffffffffffffffffffffffebaaedce6af48a03bbfd25e8cd0364141", "the curve order"},
        {std::string(62, '1'), "31 bytes"},
        {std::string(66, '1'), "33 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto transaction = Transaction{
            "",    "0x3535353535353535353535353535353535353535", int128_t{1}, int128_t{1}, int128_t{1}, 1, 0,
            "0x00"};
        try {
            (void)transaction.sign_transaction(logger(), c.key);
            ADD_FAILURE() << "signed";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Secp256k1 transaction signature failed");
        }
    }
    auto transaction = Transaction{
        "",    "0x3535353535353535353535353535353535353535", int128_t{1}, int128_t{1}, int128_t{1}, 1, 0,
        "0x00"};
    EXPECT_ANY_THROW((void)transaction.sign_transaction(logger(), "zz"));
    EXPECT_ANY_THROW((void)transaction.sign_transaction(logger(), "123"));
}
} // namespace eth_transaction_tests
} // namespace
