#pragma once

#include <compare>
#include <map>
#include <memory_resource>
#include <set>
#include <vector>

#include "kessal/blockchain/block/Element.hpp"
#include "kessal/blockchain/block/ElementIndex.hpp"
#include "kessal/blockchain/style/txo/Outpoint.hpp"
#include "kessal/blockchain/transaction/Hash.hpp"

namespace kessal::blockchain::block
{
/// One hit of a wallet element in a transaction: the transaction, the outpoint (spent by an input, or
/// created by an output) and the wallet key.
class Match final : public util::alloc::Aware
{
public:
    transaction::Hash txid_;
    style::txo::Outpoint outpoint_;
    ElementIndex element_;

    [[nodiscard]] auto get_allocator() const noexcept -> allocator_type final;
    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;

    [[nodiscard]] auto operator==(const Match& rhs) const noexcept -> bool;
    /// Txid bytes, then outpoint, then element.
    [[nodiscard]] auto operator<=>(const Match& rhs) const noexcept -> std::strong_ordering;

    auto swap(Match& rhs) noexcept -> void;

    Match(const transaction::Hash& txid, const style::txo::Outpoint& outpoint, ElementIndex element,
          allocator_type alloc = {});
    Match(const Match& rhs, allocator_type alloc = {});
    Match(Match&& rhs) noexcept;
    Match(Match&& rhs, allocator_type alloc);
    auto operator=(Match&& rhs) -> Match&;
    ~Match() final;
};

/// Every hit of one search: inputs (wallet outputs being spent) and outputs (payments to the wallet).
class Matches final : public util::alloc::Aware
{
public:
    std::pmr::vector<Match> inputs_;
    std::pmr::vector<Match> outputs_;

    [[nodiscard]] auto get_allocator() const noexcept -> allocator_type final
    {
        return inputs_.get_allocator();
    }
    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;

    explicit Matches(allocator_type alloc = {});
};

/// The outpoints one element of a block or transaction belongs to.
class ElementAssociation final : public util::alloc::Aware
{
public:
    std::set<style::txo::Outpoint> spent_;
    std::set<style::txo::Outpoint> created_;

    [[nodiscard]] auto get_allocator() const noexcept -> allocator_type final { return {}; }
    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;

    explicit ElementAssociation(allocator_type alloc = {});
};

/// The elements of a block or transaction: the list in extraction order (duplicates kept) and, per distinct
/// element, the outpoints it came from.
class IndexedElements final : public util::alloc::Aware
{
public:
    std::vector<Element> elements_;
    std::map<Element, ElementAssociation> index_;

    [[nodiscard]] auto get_allocator() const noexcept -> allocator_type final { return {}; }
    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;

    /// Appends an element taken from an input that spends `outpoint`.
    auto AddSpent(Element element, const style::txo::Outpoint& outpoint) -> void;
    /// Appends an element taken from the output `outpoint`.
    auto AddCreated(Element element, const style::txo::Outpoint& outpoint) -> void;

    explicit IndexedElements(allocator_type alloc = {});
};
} // namespace kessal::blockchain::block
