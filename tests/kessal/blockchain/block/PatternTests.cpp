#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kessal/blockchain/block/Match.hpp"
#include "kessal/blockchain/block/Pattern.hpp"
#include "kessal/identifier/Readers.hpp"

namespace
{
namespace blockchain_block_pattern_tests
{
using kessal::blockchain::block::ElementIndex;
using kessal::blockchain::block::IndexedElements;
using kessal::blockchain::block::Match;
using kessal::blockchain::block::Matches;
using kessal::blockchain::block::ParsedPatterns;
using kessal::blockchain::block::Pattern;
using kessal::blockchain::block::SubchainIndex;
using kessal::blockchain::crypto::Subchain;
using kessal::blockchain::style::txo::Outpoint;
using kessal::blockchain::transaction::Hash;

auto account(std::string_view seed) -> kessal::identifier::Account
{
    return kessal::identifier::AccountIDFromPreimage(
        seed, kessal::identifier::AccountSubtype::blockchain_subaccount);
}

auto element(std::string_view bytes) -> kessal::blockchain::block::Element
{
    const auto* data = reinterpret_cast<const std::byte*>(bytes.data());

    return {data, data + bytes.size()};
}

auto index(std::uint32_t i, Subchain subchain = Subchain::External, std::string_view owner = "a")
    -> ElementIndex
{
    return ElementIndex{i, SubchainIndex{subchain, account(owner)}};
}

auto outpoint(char txid, std::uint32_t i) -> Outpoint
{
    return Outpoint{Hash{std::string(32u, txid)}, i};
}

TEST(ElementIndices, Ordering)
{
    EXPECT_LT(index(2, Subchain::None), index(10, Subchain::Internal));
    EXPECT_LT(index(3, Subchain::Internal), index(3, Subchain::External));
    EXPECT_LT(SubchainIndex(Subchain::Internal, account("z")), SubchainIndex(Subchain::None, account("a")));
    EXPECT_EQ(index(3), index(3));

    const auto small = Match{Hash{std::string(32u, '\x01')}, outpoint('z', 9), index(9)};
    const auto large = Match{Hash{std::string(32u, '\x02')}, outpoint('a', 0), index(0)};
    EXPECT_LT(small, large);
    EXPECT_TRUE(Matches{}.inputs_.empty());
}

TEST(IndexedElements, OneEntryPerDistinctElement)
{
    auto elements = IndexedElements{};
    elements.AddCreated(element("key"), outpoint('t', 1));
    elements.AddCreated(element("key"), outpoint('t', 0));
    elements.AddCreated(element("key"), outpoint('t', 0));
    EXPECT_EQ(3u, elements.elements_.size());
    ASSERT_EQ(1u, elements.index_.size());
    const auto& created = elements.index_.at(element("key")).created_;
    EXPECT_EQ((std::vector<Outpoint>{outpoint('t', 0), outpoint('t', 1)}),
              (std::vector<Outpoint>{created.begin(), created.end()}));
}

TEST(SetIntersection, MatchesWalletElements)
{
    auto patterns = std::pmr::vector<Pattern>{};
    patterns.emplace_back(index(1), Pattern::Bytes{element("ab")});
    patterns.emplace_back(index(2), Pattern::Bytes{element("ab")});
    patterns.emplace_back(index(3), Pattern::Bytes{element("abc")});
    patterns.emplace_back(index(4), Pattern::Bytes{element("spent")});
    const auto parsed = ParsedPatterns{patterns};
    EXPECT_EQ(4u, parsed.sorted_elements_.size());

    auto elements = IndexedElements{};
    elements.AddCreated(element("ab"), outpoint('t', 0));
    elements.AddCreated(element("a"), outpoint('t', 1));
    elements.AddSpent(element("spent"), outpoint('p', 0));
    elements.AddSpent(element("spent"), outpoint('p', 1));
    elements.AddSpent(element("spent"), outpoint('p', 2));
    std::sort(elements.elements_.begin(), elements.elements_.end());

    auto out = Matches{};
    auto seen = std::vector<std::uint32_t>{};
    const auto txid = Hash{std::string(32u, 't')};
    kessal::blockchain::block::internal::SetIntersection(
        txid, parsed, elements, [&](const Match& m) { seen.emplace_back(m.element_.index_); }, out, {});

    ASSERT_EQ(1u, out.outputs_.size());
    EXPECT_EQ(1u, out.outputs_[0].element_.index_);
    EXPECT_EQ(outpoint('t', 0), out.outputs_[0].outpoint_);
    EXPECT_EQ(3u, out.inputs_.size());
    EXPECT_EQ((std::vector<std::uint32_t>{1}), seen);

    auto none = Matches{};
    kessal::blockchain::block::internal::SetIntersection(txid, ParsedPatterns{std::pmr::vector<Pattern>{}},
                                                         elements, {}, none, {});
    EXPECT_TRUE(none.outputs_.empty());
    EXPECT_TRUE(none.inputs_.empty());
}

TEST(SetIntersection, MultiplicityIsTheSmallerCount)
{
    auto patterns = std::pmr::vector<Pattern>{};
    patterns.emplace_back(index(7), Pattern::Bytes{element("k")});
    patterns.emplace_back(index(8), Pattern::Bytes{element("k")});
    const auto parsed = ParsedPatterns{patterns};
    auto elements = IndexedElements{};
    elements.AddCreated(element("k"), outpoint('t', 0));
    elements.AddCreated(element("k"), outpoint('t', 1));
    elements.AddCreated(element("k"), outpoint('t', 2));
    auto out = Matches{};
    kessal::blockchain::block::internal::SetIntersection(Hash{}, parsed, elements, {}, out, {});
    // Two common occurrences, each of which yields the three created outpoints of the first pattern.
    EXPECT_EQ(6u, out.outputs_.size());
    EXPECT_EQ(7u, out.outputs_.back().element_.index_);

    auto moved = Pattern{std::move(patterns[0])};
    EXPECT_EQ(element("k"), kessal::blockchain::block::Element(moved.data_.begin(), moved.data_.end()));
    EXPECT_EQ(7u, moved.index_.index_);
}
} // namespace blockchain_block_pattern_tests
} // namespace
