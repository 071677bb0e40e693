#include "kessal/blockchain/block/Match.hpp"

#include <source_location>
#include <utility>

#include "kessal/util/Invariant.hpp"
#include "kessal/util/pmr/Construct.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal::blockchain::block
{
namespace
{
auto require_same(const util::alloc::Default& lhs, const util::alloc::Default& rhs,
                  const std::source_location& location = std::source_location::current()) noexcept -> void
{
    if (false == util::pmr::same_resource(lhs, rhs)) {
        util::broken_invariant("both sides use the same memory resource", location);
    }
}
} // namespace

SubchainIndex::SubchainIndex(crypto::Subchain subchain, const identifier::Account& account,
                             allocator_type alloc)
    : subchain_(subchain)
    , account_(account, alloc)
{}

SubchainIndex::SubchainIndex(const SubchainIndex& rhs, allocator_type alloc)
    : SubchainIndex(rhs.subchain_, rhs.account_, alloc)
{}

SubchainIndex::SubchainIndex(SubchainIndex&& rhs) noexcept
    : subchain_(rhs.subchain_)
    , account_(std::move(rhs.account_))
{}

SubchainIndex::SubchainIndex(SubchainIndex&& rhs, allocator_type alloc)
    : subchain_(rhs.subchain_)
    , account_(std::move(rhs.account_), alloc)
{}

auto SubchainIndex::operator=(const SubchainIndex& rhs) -> SubchainIndex&
{
    subchain_ = rhs.subchain_;
    account_ = rhs.account_;

    return *this;
}

auto SubchainIndex::operator=(SubchainIndex&& rhs) -> SubchainIndex&
{
    subchain_ = rhs.subchain_;
    account_ = std::move(rhs.account_);

    return *this;
}

SubchainIndex::~SubchainIndex() = default;

auto SubchainIndex::get_allocator() const noexcept -> allocator_type
{
    return account_.get_allocator();
}

auto SubchainIndex::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto SubchainIndex::operator==(const SubchainIndex& rhs) const noexcept -> bool
{
    return (subchain_ == rhs.subchain_) && (account_ == rhs.account_);
}

auto SubchainIndex::operator<=>(const SubchainIndex& rhs) const noexcept -> std::strong_ordering
{
    if (auto order = static_cast<std::uint8_t>(subchain_) <=> static_cast<std::uint8_t>(rhs.subchain_);
        std::is_neq(order)) {
        return order;
    }

    return account_ <=> rhs.account_;
}

auto SubchainIndex::swap(SubchainIndex& rhs) noexcept -> void
{
    require_same(get_allocator(), rhs.get_allocator());
    std::swap(subchain_, rhs.subchain_);
    std::swap(account_, rhs.account_);
}

ElementIndex::ElementIndex(std::uint32_t index, const SubchainIndex& subchain, allocator_type alloc)
    : index_(index)
    , subchain_(subchain, alloc)
{}

ElementIndex::ElementIndex(const ElementIndex& rhs, allocator_type alloc)
    : ElementIndex(rhs.index_, rhs.subchain_, alloc)
{}

ElementIndex::ElementIndex(ElementIndex&& rhs) noexcept
    : index_(rhs.index_)
    , subchain_(std::move(rhs.subchain_))
{}

ElementIndex::ElementIndex(ElementIndex&& rhs, allocator_type alloc)
    : index_(rhs.index_)
    , subchain_(std::move(rhs.subchain_), alloc)
{}

auto ElementIndex::operator=(const ElementIndex& rhs) -> ElementIndex&
{
    index_ = rhs.index_;
    subchain_ = rhs.subchain_;

    return *this;
}

auto ElementIndex::operator=(ElementIndex&& rhs) -> ElementIndex&
{
    index_ = rhs.index_;
    subchain_ = std::move(rhs.subchain_);

    return *this;
}

ElementIndex::~ElementIndex() = default;

auto ElementIndex::get_allocator() const noexcept -> allocator_type
{
    return subchain_.get_allocator();
}

auto ElementIndex::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto ElementIndex::operator==(const ElementIndex& rhs) const noexcept -> bool
{
    return (index_ == rhs.index_) && (subchain_ == rhs.subchain_);
}

auto ElementIndex::operator<=>(const ElementIndex& rhs) const noexcept -> std::strong_ordering
{
    if (auto order = index_ <=> rhs.index_; std::is_neq(order)) { return order; }

    return subchain_ <=> rhs.subchain_;
}

auto ElementIndex::swap(ElementIndex& rhs) noexcept -> void
{
    require_same(get_allocator(), rhs.get_allocator());
    std::swap(index_, rhs.index_);
    subchain_.swap(rhs.subchain_);
}

Match::Match(const transaction::Hash& txid, const style::txo::Outpoint& outpoint, ElementIndex element,
             allocator_type alloc)
    : txid_(txid)
    , outpoint_(outpoint)
    , element_(std::move(element), alloc)
{}

Match::Match(const Match& rhs, allocator_type alloc)
    : Match(rhs.txid_, rhs.outpoint_, ElementIndex{rhs.element_, alloc}, alloc)
{}

Match::Match(Match&& rhs) noexcept
    : txid_(rhs.txid_)
    , outpoint_(rhs.outpoint_)
    , element_(std::move(rhs.element_))
{}

Match::Match(Match&& rhs, allocator_type alloc)
    : txid_(rhs.txid_)
    , outpoint_(rhs.outpoint_)
    , element_(std::move(rhs.element_), alloc)
{}

auto Match::operator=(Match&& rhs) -> Match&
{
    txid_ = rhs.txid_;
    outpoint_ = rhs.outpoint_;
    element_ = std::move(rhs.element_);

    return *this;
}

Match::~Match() = default;

auto Match::get_allocator() const noexcept -> allocator_type
{
    return element_.get_allocator();
}

auto Match::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto Match::operator==(const Match& rhs) const noexcept -> bool
{
    return (txid_ == rhs.txid_) && (outpoint_ == rhs.outpoint_) && (element_ == rhs.element_);
}

auto Match::operator<=>(const Match& rhs) const noexcept -> std::strong_ordering
{
    if (auto order = txid_ <=> rhs.txid_; std::is_neq(order)) { return order; }
    if (auto order = outpoint_ <=> rhs.outpoint_; std::is_neq(order)) { return order; }

    return element_ <=> rhs.element_;
}

auto Match::swap(Match& rhs) noexcept -> void
{
    require_same(get_allocator(), rhs.get_allocator());
    std::swap(txid_, rhs.txid_);
    std::swap(outpoint_, rhs.outpoint_);
    element_.swap(rhs.element_);
}

Matches::Matches(allocator_type alloc)
    : inputs_(alloc)
    , outputs_(alloc)
{}

auto Matches::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

ElementAssociation::ElementAssociation(allocator_type)
    : spent_()
    , created_()
{}

auto ElementAssociation::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

IndexedElements::IndexedElements(allocator_type)
    : elements_()
    , index_()
{}

auto IndexedElements::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto IndexedElements::AddSpent(Element element, const style::txo::Outpoint& outpoint) -> void
{
    index_.try_emplace(element).first->second.spent_.emplace(outpoint);
    elements_.emplace_back(std::move(element));
}

auto IndexedElements::AddCreated(Element element, const style::txo::Outpoint& outpoint) -> void
{
    index_.try_emplace(element).first->second.created_.emplace(outpoint);
    elements_.emplace_back(std::move(element));
}
} // namespace kessal::blockchain::block
