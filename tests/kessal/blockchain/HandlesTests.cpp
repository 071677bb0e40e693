#include <gtest/gtest.h>

#include <memory>
#include <memory_resource>

#include "kessal/blockchain/Block.hpp"
#include "kessal/blockchain/Block.internal.hpp"
#include "kessal/blockchain/Node.hpp"
#include "kessal/blockchain/Node.internal.hpp"
#include "kessal/blockchain/Transaction.hpp"
#include "kessal/blockchain/node/HeaderOracle.hpp"
#include "kessal/blockchain/style/txo/Block.hpp"
#include "kessal/blockchain/style/txo/Script.internal.hpp"
#include "kessal/blockchain/style/txo/Transaction.hpp"
#include "kessal/blockchain/style/txo/Transaction.internal.hpp"
#include "kessal/blockchain/style/txo/transaction/Input.hpp"
#include "kessal/blockchain/style/txo/transaction/Output.hpp"
#include "kessal/util/pmr/Construct.hpp"

namespace
{
namespace blockchain_handles_tests
{
namespace bc = kessal::blockchain;
namespace txo = kessal::blockchain::style::txo;
using Chain = bc::type::Type;

// A transaction implementation with an id, to tell handles apart.
class IdTransaction final : public txo::internal::Transaction
{
public:
    [[nodiscard]] auto clone(allocator_type alloc) const noexcept(false) -> bc::internal::Transaction* final
    {
        return kessal::util::pmr::construct<IdTransaction>(alloc, id_);
    }
    [[nodiscard]] auto get_deleter() noexcept -> delete_function final
    {
        return kessal::util::pmr::Deleter::Factory(this);
    }
    [[nodiscard]] auto Hash() const noexcept -> const bc::transaction::Hash& final { return id_; }
    [[nodiscard]] auto IsValid() const noexcept -> bool final { return true; }

    IdTransaction(const bc::transaction::Hash& id, allocator_type alloc)
        : bc::internal::Transaction(alloc)
        , txo::internal::Transaction(alloc)
        , id_(id)
    {}

private:
    bc::transaction::Hash id_;
};

auto make(char id, kessal::util::alloc::Default alloc = {}) -> bc::Transaction
{
    return bc::Transaction{
        kessal::util::pmr::construct<IdTransaction>(alloc, bc::transaction::Hash{std::string(32u, id)}),
        alloc};
}

TEST(BlockchainHandles, BlankBlocksAndTransactions)
{
    auto block = bc::Block{};
    EXPECT_FALSE(block.IsValid());
    EXPECT_EQ(&bc::Transaction::Blank(), &block.FindByID(bc::transaction::Hash{}));
    EXPECT_EQ(&txo::Block::Blank(), &block.asBitcoin());
    EXPECT_FALSE(block.Header().IsValid());

    const auto& blank = bc::Transaction::Blank();
    EXPECT_EQ(&blank.ID(), &blank.Hash());
    EXPECT_FALSE(blank.IsValid());
    EXPECT_TRUE(txo::Transaction::Blank().Inputs().empty());
    EXPECT_FALSE(txo::Transaction::Blank().IsGeneration());
}

TEST(BlockchainHandles, TransactionsCompareByTheirIds)
{
    EXPECT_EQ(make('a'), make('a'));
    EXPECT_LT(make('a'), make('b'));
    EXPECT_EQ(bc::Transaction{}, bc::Transaction::Blank());
}

TEST(BlockchainHandles, MovesAndCopiesAcrossMemoryResources)
{
    auto arena = std::pmr::monotonic_buffer_resource{};
    const auto other = kessal::util::alloc::Default{&arena};
    auto source = make('m');
    auto elsewhere = bc::Transaction{std::move(source), other};
    EXPECT_EQ(make('m'), elsewhere);
    EXPECT_FALSE(source.IsValid());
    EXPECT_EQ(other, elsewhere.get_allocator());

    auto copy = bc::Transaction{elsewhere};
    EXPECT_EQ(elsewhere, copy);
    auto target = make('t');
    target = std::move(elsewhere);
    EXPECT_EQ(make('m'), target);
}

TEST(BlockchainHandles, AsBitcoinMovesTheImplementation)
{
    auto generic = make('x');
    const auto& view = generic.asBitcoin();
    EXPECT_EQ(make('x').ID(), view.ID());
    const auto bitcoin = std::move(generic).asBitcoin();
    EXPECT_EQ(make('x'), bitcoin);
    EXPECT_FALSE(generic.IsValid());
}

TEST(BlockchainHandles, NodeHandlesOutliveNoNode)
{
    auto live = std::make_shared<bc::internal::Node>(kessal::util::alloc::Default{});
    auto handle = bc::Node{live};
    EXPECT_FALSE(handle.IsValid());
    EXPECT_EQ(live, handle.Internal());
    live->Init({}, live);
    EXPECT_FALSE(live->Self().IsValid());
    live.reset();
    EXPECT_FALSE(handle.IsValid());
    EXPECT_EQ(Chain::UnknownBlockchain, handle.GetType());
    EXPECT_EQ(bc::internal::Node::Null(), handle.Internal());
    EXPECT_EQ(&bc::node::HeaderOracle::Blank(), &handle.HeaderOracle());
    const auto copy = bc::Node{handle};
    EXPECT_EQ(kessal::util::alloc::Default{}, copy.get_allocator());
    EXPECT_FALSE(bc::Node::Blank().IsValid());
}

TEST(BlockchainHandles, BlankInputsOutputsAndScripts)
{
    const auto input = txo::transaction::Input{};
    EXPECT_EQ(txo::Outpoint{}, input.PreviousOutput());
    EXPECT_EQ(&txo::Script::Blank(), &input.Script());
    EXPECT_EQ(&txo::transaction::Output::Blank(), &input.Spends());
    EXPECT_TRUE(input.Witness().empty());

    for (const auto chain : {Chain::Bitcoin, Chain::UnitTest}) {
        EXPECT_EQ(std::string(72u, '\x33'), txo::internal::Script::blank_signature(chain).Bytes());
        EXPECT_EQ(std::string(33u, '\x33'), txo::internal::Script::blank_pubkey(chain, true).Bytes());
        EXPECT_EQ(std::string(65u, '\x33'), txo::internal::Script::blank_pubkey(chain, false).Bytes());
    }
}
} // namespace blockchain_handles_tests
} // namespace
