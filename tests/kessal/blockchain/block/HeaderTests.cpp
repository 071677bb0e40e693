#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "kessal/blockchain/HashRules.hpp"
#include "kessal/blockchain/block/Continuity.hpp"
#include "kessal/blockchain/block/Header.hpp"
#include "kessal/blockchain/block/HeaderPrivate.hpp"
#include "kessal/blockchain/block/Types.hpp"
#include "kessal/blockchain/params/ChainData.hpp"
#include "kessal/blockchain/style/txo/block/Header.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/protobuf/BlockchainBlockHeader.pb.h"
#include "kessal/protobuf/BlockchainBlockLocalData.pb.h"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/pmr/Construct.hpp"
#include "tests/support/session/Session.hpp"

namespace
{
namespace blockchain_block_header_tests
{
using kessal::blockchain::Work;
using BlockHash = kessal::blockchain::block::Hash;
using kessal::blockchain::block::Header;
using kessal::blockchain::block::HeaderPrivate;
using kessal::blockchain::block::Position;
using Status = kessal::blockchain::block::internal::Header::Status;
using Chain = kessal::blockchain::type::Type;
namespace bc = kessal::blockchain;

// A header over fixed wire bytes whose target is the decoded nBits of those bytes.
class WireHeader final : public HeaderPrivate
{
public:
    [[nodiscard]] auto clone(allocator_type alloc) const noexcept(false)
        -> kessal::blockchain::block::internal::Header* final
    {
        return kessal::util::pmr::construct<WireHeader>(alloc, *this);
    }
    [[nodiscard]] auto get_deleter() noexcept -> delete_function final
    {
        return kessal::util::pmr::Deleter::Factory(this);
    }
    [[nodiscard]] auto IsValid() const noexcept -> bool final { return true; }
    [[nodiscard]] auto Target() const noexcept -> kessal::base::Amount final
    {
        const auto* b = reinterpret_cast<const unsigned char*>(bytes_.data()) + 72;

        return bc::block::decode_difficulty(b[0] | (b[1] << 8u) | (b[2] << 16u) |
                                            (std::uint32_t{b[3]} << 24u));
    }

    WireHeader(std::string bytes, Chain chain, BlockHash hash, BlockHash parent, allocator_type alloc = {})
        : kessal::blockchain::block::internal::Header(alloc)
        , HeaderPrivate(1u, chain, std::move(hash), std::move(parent), parent.IsNull() ? 0 : -1,
                        Status::Normal, Status::Unset,
                        bc::Work{bc::block::decode_difficulty(0x207FFFFF), chain}, bc::Work{}, std::nullopt,
                        alloc)
        , bytes_(std::move(bytes))
    {}
    WireHeader(const kessal::api::Session& api, const kessal::protobuf::BlockchainBlockHeader& record,
               std::string bytes, allocator_type alloc = {})
        : kessal::blockchain::block::internal::Header(alloc)
        , HeaderPrivate(
              api, [&](const auto&) { return BlockHash{bytes.substr(4u, 32u)}; },
              [](const auto&) { return BlockHash{}; }, record, alloc)
        , bytes_(std::move(bytes))
    {}
    WireHeader(const WireHeader& rhs, allocator_type alloc)
        : kessal::blockchain::block::internal::Header(alloc)
        , HeaderPrivate(rhs, alloc)
        , bytes_(rhs.bytes_)
    {}

private:
    std::string bytes_;

    [[nodiscard]] auto serialize_native(const kessal::api::Session&, kessal::Writer&& out) const noexcept
        -> bool final
    {
        return kessal::util::copy(bytes_, std::move(out));
    }
};

class BlockHeader : public testing::Test
{
protected:
    test::Session session_{};
    const kessal::api::Session& api_{session_.Self()};

    // Block 1 of the unit-test chain: a header on its genesis, mined here by trying nonces.
    auto mine(Chain chain, const BlockHash& parent) -> std::pair<std::string, BlockHash>
    {
        auto bytes = std::string(80u, '\0');
        bytes[0] = '\x04';
        bytes.replace(4u, 32u, parent.Bytes());
        bytes.replace(72u, 4u, std::string("\xFF\xFF\x7F\x20", 4u));

        for (auto nonce = 0u;; ++nonce) {
            bytes.replace(76u, 4u, std::string(reinterpret_cast<const char*>(&nonce), 4u));
            const auto pow = HeaderPrivate::CalculatePoW(api_.Crypto(), chain, bytes);

            if (pow < bc::block::decode_difficulty(0x207FFFFF)) { break; }
        }

        auto hash = BlockHash{};
        EXPECT_TRUE(bc::block_hash(api_.Crypto(), chain, bytes, hash.WriteInto()));

        return {bytes, hash};
    }

    auto genesis() -> Header
    {
        const auto& data = bc::params::get(Chain::UnitTest).Genesis();
        auto bytes = std::string{data.block_contents.Bytes().substr(0u, 80u)};

        return Header{kessal::util::pmr::construct<WireHeader>({}, bytes, Chain::UnitTest,
                                                               data.position.hash_, BlockHash{}),
                      {}};
    }

    auto child(const Header& parent, Chain chain = Chain::UnitTest) -> Header
    {
        auto [bytes, hash] = mine(chain, parent.Hash());

        return Header{kessal::util::pmr::construct<WireHeader>({}, bytes, chain, hash, parent.Hash()), {}};
    }
};

TEST_F(BlockHeader, BlankAnswers)
{
    const auto blank = Header{};
    EXPECT_FALSE(blank.IsValid());
    EXPECT_FALSE(blank.Valid(api_));
    EXPECT_EQ(&blank.Hash(), &blank.ParentHash());
    EXPECT_TRUE(blank.Hash().IsNull());
    EXPECT_EQ(Chain::UnknownBlockchain, blank.Type());
    EXPECT_TRUE(blank.Work().IsNull());
    EXPECT_EQ(&kessal::blockchain::style::txo::block::Header::Blank(), &blank.asBitcoin());
}

TEST_F(BlockHeader, WorkExistsOnlyAfterTheProofOfWork)
{
    const auto first = genesis();
    EXPECT_TRUE(first.Valid(api_));
    EXPECT_EQ("1", first.Work().Decimal());

    auto second = child(first);
    EXPECT_TRUE(second.Work().IsNull());
    second.Internal().SetMetadata(first, Position{});
    EXPECT_EQ(1, second.Height());
    EXPECT_TRUE(second.Work().IsNull());
    EXPECT_TRUE(second.Valid(api_));
    EXPECT_EQ("2", second.Work().Decimal());

    auto copy = Header{second};
    EXPECT_EQ(second.Hash(), copy.Hash());
    EXPECT_EQ("2", copy.Work().Decimal());
}

TEST_F(BlockHeader, TargetsAboveTheChainLimitAreRefused)
{
    // The same easy target is the unit-test chain's limit but far above Bitcoin's.
    const auto on_bitcoin = child(genesis(), Chain::Bitcoin);
    EXPECT_TRUE(on_bitcoin.Internal().ValidHash(api_));
    EXPECT_FALSE(on_bitcoin.Internal().ValidProofOfWork(api_));
}

TEST_F(BlockHeader, StatusRules)
{
    const auto parent = genesis();
    auto header = child(parent);
    auto& imp = header.Internal();

    try {
        imp.SetMetadata(header, Position{});
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ("parent hash for block " + header.Hash().asHex() + " is " + parent.Hash().asHex() +
                      " vs expected value of " + header.Hash().asHex(),
                  std::string{e.what()});
    }

    imp.SetMetadata(parent, Position{1, header.Hash()});
    EXPECT_EQ(Status::Checkpoint, imp.LocalState());
    EXPECT_EQ(Status::Normal, imp.EffectiveState());
    imp.CompareToCheckpoint(Position{1, parent.Hash()});
    EXPECT_TRUE(imp.IsBlacklisted());
    imp.CompareToCheckpoint(Position::Null());
    EXPECT_EQ(Status::Normal, imp.LocalState());
    imp.SetDisconnectedState();
    EXPECT_EQ(Status::Disconnected, imp.EffectiveState());
    EXPECT_EQ(-1, header.Height());
    EXPECT_TRUE(imp.IsDisconnected());

    auto orphan = child(parent);
    EXPECT_THROW(orphan.Internal().SetMetadataAssumeValid(header), std::runtime_error);
    auto detached = child(header);
    EXPECT_THROW(detached.Internal().SetMetadataAssumeValid(header), std::runtime_error);
}

TEST_F(BlockHeader, RecordFormChecksAStoredHashOnFirstUse)
{
    using kessal::util::pmr::construct;
    const auto first = genesis();
    const auto [wire, hash] = mine(Chain::UnitTest, first.Hash());
    auto second = Header{construct<WireHeader>({}, wire, Chain::UnitTest, hash, first.Hash()), {}};
    second.Internal().SetMetadataAssumeValid(first);
    auto record = kessal::protobuf::BlockchainBlockHeader{};
    ASSERT_TRUE(second.Internal().Serialize(api_, record));
    EXPECT_EQ(1, record.local().height());
    EXPECT_EQ(second.Internal().IncrementalWork().asHex(), record.local().work());
    EXPECT_EQ(first.Work().asHex(), record.local().inherit_work());
    EXPECT_FALSE(record.local().has_pow());

    const auto stored = Header{construct<WireHeader>({}, api_, record, wire), {}};
    EXPECT_EQ(hash, stored.Hash());
    EXPECT_EQ(1, stored.Height());
    EXPECT_TRUE(stored.Internal().ValidHash(api_));

    auto tampered = record;
    tampered.set_hash(std::string(32u, '\x01'));
    const auto bad = Header{construct<WireHeader>({}, api_, tampered, wire), {}};
    EXPECT_FALSE(bad.Internal().ValidHash(api_));
}

TEST_F(BlockHeader, Continuity)
{
    const auto first = genesis();
    auto headers = std::vector<Header>{};
    headers.emplace_back(child(first));
    headers.emplace_back(child(headers.back()));
    headers.emplace_back(child(headers.back()));
    const auto& log = kessal::util::LogTrace();
    const auto from = Position{100, first.Hash()};

    EXPECT_EQ((Position{103, headers.back().Hash()}), bc::block::is_contiguous(log, from, headers));
    auto broken = std::vector<Header>{};
    broken.emplace_back(headers[0]);
    broken.emplace_back(headers[2]);
    EXPECT_FALSE(bc::block::is_contiguous(log, from, broken).has_value());
    EXPECT_FALSE(bc::block::is_contiguous(log, from, {}).has_value());

    const auto ancestors = std::vector<Position>{Position{5, first.Hash()}, Position{6, headers[1].Hash()},
                                                 Position{7, first.Hash()}};
    EXPECT_EQ(ancestors[2], bc::block::ancestor(log, ancestors, headers));
    EXPECT_FALSE(bc::block::ancestor(log, {}, headers).has_value());
    EXPECT_FALSE(bc::block::ancestor(log, ancestors, {}).has_value());
    EXPECT_FALSE(
        bc::block::ancestor(log, std::vector<Position>{Position{6, headers[1].Hash()}}, headers).has_value());
}
} // namespace blockchain_block_header_tests
} // namespace
