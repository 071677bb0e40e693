#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory_resource>
#include <span>
#include <string_view>
#include <vector>

#include "kessal/blockchain/block/ElementIndex.hpp"
#include "kessal/identifier/Generic.hpp"
#include "kessal/util/alloc/Aware.hpp"

namespace kessal::blockchain::transaction
{
class Hash;
} // namespace kessal::blockchain::transaction

namespace kessal::blockchain::block
{
class IndexedElements;
class Match;
class Matches;

/// One wallet element: the bytes a script paying to or spending from a key would hold, and the key's place.
class Pattern final : public util::alloc::Aware
{
public:
    using Bytes = std::pmr::vector<std::byte>;

    ElementIndex index_;
    Bytes data_;

    [[nodiscard]] auto get_allocator() const noexcept -> allocator_type final
    {
        return index_.get_allocator();
    }
    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;

    /// Both must use the same memory resource; otherwise the process ends ("assertion failure").
    auto swap(Pattern& rhs) noexcept -> void;

    /// The bytes are taken over when their allocator equals `alloc`, else copied.
    Pattern(const ElementIndex& index, Bytes&& data, allocator_type alloc = {});
    Pattern(Pattern&& rhs, allocator_type alloc);
    Pattern(Pattern&& rhs) noexcept;
    Pattern(const Pattern& rhs, allocator_type alloc = {});
    auto operator=(Pattern&& rhs) -> Pattern&;
    ~Pattern() final;
};

/// A list of patterns prepared for matching: every pattern's bytes sorted (duplicates kept) and, per distinct
/// bytes, the first pattern that carries them. It refers into the caller's list, which must outlive it and
/// stay unchanged.
class ParsedPatterns final : public util::alloc::Aware
{
public:
    std::pmr::vector<std::pmr::vector<std::byte>> sorted_elements_;
    /// Lexicographic order of unsigned bytes; a proper prefix sorts first.
    struct Less
    {
        auto operator()(std::span<const std::byte> lhs, std::span<const std::byte> rhs) const noexcept
            -> bool;
    };

    std::pmr::map<std::span<const std::byte>, std::size_t, Less> pattern_map_;
    const std::pmr::vector<Pattern>* patterns_;

    [[nodiscard]] auto get_allocator() const noexcept -> allocator_type final
    {
        return sorted_elements_.get_allocator();
    }
    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;

    ParsedPatterns(const std::pmr::vector<Pattern>& patterns, allocator_type alloc = {});
    ParsedPatterns(const ParsedPatterns&) = delete;
    ParsedPatterns(ParsedPatterns&&) = delete;
    auto operator=(const ParsedPatterns&) -> ParsedPatterns& = delete;
    auto operator=(ParsedPatterns&&) -> ParsedPatterns& = delete;
    ~ParsedPatterns() final;
};

/// The two contacts the wallet associates with one of its keys.
class ContactAssociation final : public util::alloc::Aware
{
public:
    identifier::Generic sender_;
    identifier::Generic recipient_;

    [[nodiscard]] auto get_allocator() const noexcept -> allocator_type final
    {
        return sender_.get_allocator();
    }
    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;

    ContactAssociation(const identifier::Generic& sender, const identifier::Generic& recipient,
                       allocator_type alloc = {});
};
} // namespace kessal::blockchain::block

namespace kessal::blockchain::block::internal
{
/// Appends one match per occurrence of a wallet element among `elements`, whose element list must be sorted:
/// a spent outpoint gives an input match, a created outpoint an output match, after which `callback` (when
/// set) sees that match. An element present m times on one side and n on the other matches min(m, n) times.
auto SetIntersection(const transaction::Hash& txid, const ParsedPatterns& patterns,
                     const IndexedElements& elements, const std::function<void(const Match&)>& callback,
                     Matches& out, util::alloc::Default alloc) noexcept -> void;
} // namespace kessal::blockchain::block::internal
