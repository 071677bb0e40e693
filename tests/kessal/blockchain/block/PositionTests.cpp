#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "kessal/blockchain/Types.internal.hpp"
#include "kessal/blockchain/block/Position.hpp"
#include "kessal/blockchain/transaction/Hash.hpp"
#include "kessal/protobuf/BlockchainBlockPosition.pb.h"
#include "tests/support/LogCapture.hpp"
#include "tests/support/session/Session.hpp"

namespace
{
namespace blockchain_block_position_tests
{
using kessal::blockchain::block::Hash;
using kessal::blockchain::block::Position;
constexpr auto hex = kessal::util::hex_type;

auto hash_of(char first, char last = '\0') -> Hash
{
    auto bytes = std::string(32u, '\0');
    bytes.front() = first;
    bytes.back() = last;

    return Hash{bytes};
}

TEST(BlockchainHash, HexAndAmount)
{
    EXPECT_TRUE(Hash(hex, "").IsNull());
    EXPECT_FALSE(Hash(hex, "").empty());
    EXPECT_THROW(Hash(hex, std::string(62u, 'a')), std::runtime_error);
    EXPECT_THROW(Hash(hex, std::string(64u, 'g')), std::runtime_error);
    const auto h = Hash(hex, "0x01" + std::string(62u, '0'));
    EXPECT_EQ(std::byte{1}, h.get()[0]);
    EXPECT_EQ(kessal::base::Amount{1}, h.asAmount());
    EXPECT_EQ("01" + std::string(62u, '0'), hash_of('\0', '\x01').asAmount().asHex(32u));

    test::errors_of([] { EXPECT_THROW(Hash(std::string(31u, 'x')), std::out_of_range); });
}

TEST(BlockchainHash, TransactionHashOfUnorderedContainers)
{
    auto bytes = std::string(32u, '\xFF');
    bytes.replace(0u, 8u, std::string("\x01\x00\x00\x00\x00\x00\x00\x00", 8u));
    EXPECT_EQ(
        1u, std::hash<kessal::blockchain::transaction::Hash>{}(kessal::blockchain::transaction::Hash{bytes}));
}

TEST(BlockPosition, SpecialValuesAndValidity)
{
    EXPECT_EQ(Position{}, Position::Null());
    EXPECT_FALSE(Position::Null().IsValid());
    EXPECT_FALSE(Position::Orphaned().IsValid());
    EXPECT_FALSE(Position::Unconfirmed().IsValid());
    EXPECT_FALSE(Position(0, Hash{}).IsValid());
    EXPECT_TRUE(Position(0, hash_of('a')).IsValid());
    EXPECT_EQ(std::string(64u, '0') + " at height -1", Position::Null().print());
}

TEST(BlockPosition, Ordering)
{
    EXPECT_LT(Position::Orphaned(), Position::Null());
    EXPECT_LT(Position::Null(), Position(0, hash_of('a')));
    EXPECT_LT(Position(0, hash_of('a')), Position::Unconfirmed());
    EXPECT_LT(Position(5, hash_of('a')), Position(5, hash_of('b')));
    EXPECT_LT(Position(4, hash_of('z')), Position(5, hash_of('a')));

    const auto p = Position(10, hash_of('a'));
    EXPECT_TRUE(p.IsReplacedBy(Position(9, hash_of('x'))));
    EXPECT_TRUE(p.IsReplacedBy(Position(10, hash_of('b'))));
    EXPECT_FALSE(p.IsReplacedBy(Position(10, hash_of('a'))));
    EXPECT_FALSE(p.IsReplacedBy(Position(11, hash_of('x'))));
    EXPECT_TRUE(p.NotReplacedBy(Position(9, hash_of('x'))));
    EXPECT_TRUE(p.NotReplacedBy(Position(10, hash_of('b'))));
    EXPECT_FALSE(p.NotReplacedBy(Position(11, hash_of('x'))));
}

TEST(BlockPosition, StorageForm)
{
    const auto h = hash_of('h', 'z');
    const auto bytes = kessal::blockchain::internal::Serialize(Position(5, h), {});
    ASSERT_EQ(40u, bytes.size());
    EXPECT_EQ(std::string("\x05\x00\x00\x00\x00\x00\x00\x00", 8u) + std::string{h.Bytes()},
              std::string{bytes.Bytes()});
    EXPECT_EQ(std::string(8u, '\xFF') + std::string(32u, '\0'),
              std::string{kessal::blockchain::internal::Serialize(Position::Null(), {}).Bytes()});

    const auto session = test::Session{};
    const auto& api = session.Self();
    using kessal::blockchain::internal::Deserialize;
    EXPECT_EQ(Position(5, h), Deserialize(api, bytes.Bytes()));
    EXPECT_EQ(Position::Null(), Deserialize(api, bytes.Bytes().substr(0u, 7u)));
    EXPECT_EQ(Position(5, Hash{}), Deserialize(api, bytes.Bytes().substr(0u, 8u)));

    const auto partial = Deserialize(api, bytes.Bytes().substr(0u, 20u));
    EXPECT_EQ(5, partial.height_);
    EXPECT_EQ(h.Bytes().substr(0u, 12u), partial.hash_.Bytes().substr(0u, 12u));
    EXPECT_EQ(std::string(20u, '\0'), partial.hash_.Bytes().substr(12u));

    const auto log = test::errors_of([&] {
        const auto long_form = std::string{bytes.Bytes()} + "x";
        EXPECT_EQ(Position(5, Hash{}), Deserialize(api, long_form));
    });
    EXPECT_NE(std::string::npos, log.find("preallocated()"));
}

TEST(BlockPosition, RecordForm)
{
    auto record = kessal::protobuf::BlockchainBlockPosition{};
    ASSERT_TRUE(Position(7, hash_of('r')).Serialize(record));
    EXPECT_EQ(Position(7, hash_of('r')), Position(record));
    EXPECT_TRUE(Position::Null().Serialize(record));
    EXPECT_TRUE(Position::Unconfirmed().Serialize(record));

    const auto log = test::errors_of([&] { EXPECT_FALSE(Position::Orphaned().Serialize(record)); });
    EXPECT_NE(std::string::npos, log.find("Invalid height"));
    EXPECT_EQ(std::numeric_limits<std::int64_t>::max(), record.height());

    auto bad = record;
    bad.set_version(2u);
    test::errors_of([&] { EXPECT_THROW(Position{bad}, std::runtime_error); });
    bad = record;
    bad.set_hash(std::string(31u, 'x'));
    const auto hash_log = test::errors_of([&] { EXPECT_THROW(Position{bad}, std::runtime_error); });
    EXPECT_NE(std::string::npos, hash_log.find("Invalid hash"));
}

TEST(BlockPosition, HashOfUnorderedContainers)
{
    const auto a = Position(1, hash_of('a'));
    EXPECT_EQ(std::hash<Position>{}(a), std::hash<Position>{}(Position(1, hash_of('a', 'q'))));
    EXPECT_NE(std::hash<Position>{}(a), std::hash<Position>{}(Position(2, hash_of('a'))));
}
} // namespace blockchain_block_position_tests
} // namespace
