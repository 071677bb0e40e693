#include "kessal/blockchain/Block.hpp"

#include "kessal/blockchain/Block.internal.hpp"
#include "kessal/blockchain/block/Header.hpp"
#include "kessal/blockchain/style/txo/Block.hpp"
#include "kessal/blockchain/style/txo/Block.internal.hpp"
#include "kessal/core/Writer.hpp"

namespace kessal::blockchain::internal
{
auto Block::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto Block::asBitcoin() const noexcept -> const style::txo::internal::Block&
{
    return style::txo::internal::Block::Blank();
}

auto Block::asBitcoinPublic() const noexcept -> const style::txo::Block&
{
    return style::txo::Block::Blank();
}

auto Block::asBitcoin() noexcept -> style::txo::internal::Block&
{
    return style::txo::internal::Block::Blank();
}

auto Block::asBitcoinPublic() noexcept -> style::txo::Block&
{
    return style::txo::internal::Block::Blank().asBitcoinPublic();
}

auto Block::clone(allocator_type alloc) const noexcept(false) -> Block*
{
    return util::pmr::construct<Block>(alloc);
}

auto Block::ExtractElements(filter::gcs::Type, allocator_type alloc) const noexcept -> block::IndexedElements
{
    return block::IndexedElements{alloc};
}

auto Block::FindByHash(const transaction::Hash&) const noexcept -> const blockchain::Transaction&
{
    return blockchain::Transaction::Blank();
}

auto Block::FindMatches(const api::Session&, filter::gcs::Type, const Patterns&, const Patterns&,
                        const util::Logger&, util::alloc::Strategy alloc) const noexcept -> block::Matches
{
    return block::Matches{alloc.result};
}

auto Block::Header() const noexcept -> const block::Header&
{
    static const auto blank = block::Header{};

    return blank;
}

auto Block::Print(const api::Crypto&) const noexcept -> std::string
{
    return {};
}
auto Block::Serialize(const api::Session&, Writer&&) const noexcept -> bool
{
    return false;
}

auto Block::ConfirmMatches(const util::Logger&, const api::crypto::Blockchain&, const block::Matches&,
                           util::alloc::Strategy alloc) noexcept -> Transaction::Confirmed
{
    return Transaction::Confirmed{alloc.result};
}

auto Block::FindByHash(const transaction::Hash&) noexcept -> blockchain::Transaction&
{
    return const_cast<blockchain::Transaction&>(blockchain::Transaction::Blank());
}
} // namespace kessal::blockchain::internal

namespace kessal::blockchain::style::txo::internal
{
Block::Block(allocator_type alloc) noexcept(false)
    : blockchain::internal::Block(alloc)
    , self_(this, alloc)
{}

Block::~Block()
{
    blockchain::internal::Block::Reset(self_);
}

auto Block::Blank() noexcept -> Block&
{
    static auto blank = Block{{}};

    return blank;
}

auto Block::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto Block::clone(allocator_type alloc) const noexcept(false) -> blockchain::internal::Block*
{
    return util::pmr::construct<Block>(alloc);
}
} // namespace kessal::blockchain::style::txo::internal

namespace kessal::blockchain::style::txo
{
Block::Block(Block&& rhs) noexcept(false)
    : blockchain::Block(std::move(rhs))
{}
Block::~Block() = default;

auto Block::Blank() noexcept -> const Block&
{
    return internal::Block::Blank().asBitcoinPublic();
}
} // namespace kessal::blockchain::style::txo

namespace kessal::blockchain
{
Block::Block(allocator_type alloc) noexcept(false)
    : Handle(alloc)
{}
Block::Block(internal::Block* imp, allocator_type alloc) noexcept(false)
    : Handle(imp, alloc)
{}
Block::Block(const Block& rhs, allocator_type alloc) noexcept(false)
    : Handle(rhs, alloc)
{}
Block::Block(Block&& rhs) noexcept(false)
    : Handle(std::move(rhs))
{}
Block::Block(Block&& rhs, allocator_type alloc) noexcept(false)
    : Handle(std::move(rhs), alloc)
{}
auto Block::operator=(Block&& rhs) noexcept(false) -> Block&
{
    Handle::operator=(std::move(rhs));

    return *this;
}
Block::~Block() = default;

auto Block::Blank() noexcept -> const Block&
{
    static const auto blank = Block{};

    return blank;
}

auto Block::asBitcoin() & noexcept -> style::txo::Block&
{
    return Internal().asBitcoinPublic();
}
auto Block::FindByID(const transaction::Hash& id) const noexcept -> const Transaction&
{
    return const_cast<internal::Block&>(Internal()).FindByID(id);
}
auto Block::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}
auto Block::Header() const noexcept -> const block::Header&
{
    return Internal().Header();
}
auto Block::ID() const noexcept -> const block::Hash&
{
    return Internal().ID();
}
auto Block::IsValid() const noexcept -> bool
{
    return Internal().IsValid();
}
auto Block::Serialize(const api::Session& api, Writer&& out) const noexcept -> bool
{
    return Internal().Serialize(api, std::move(out));
}
} // namespace kessal::blockchain
