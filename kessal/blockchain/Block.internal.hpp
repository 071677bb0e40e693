#pragma once

#include <cstddef>
#include <memory_resource>
#include <string>
#include <vector>

#include "kessal/blockchain/Block.hpp"
#include "kessal/blockchain/Transaction.internal.hpp"
#include "kessal/blockchain/block/Header.hpp"
#include "kessal/blockchain/block/Match.hpp"
#include "kessal/blockchain/block/Pattern.hpp"
#include "kessal/blockchain/filter/gcs/Types.hpp"
#include "kessal/util/pmr/Allocated.hpp"

namespace kessal::blockchain::style::txo::internal
{
class Block;
} // namespace kessal::blockchain::style::txo::internal

namespace kessal::blockchain::internal
{
/// The private interface of a block; this class itself is the blank block.
class Block : public util::pmr::Allocated
{
public:
    using Patterns = std::pmr::vector<block::Pattern>;

    /// Detaches a handle from its implementation without freeing it.
    static auto Reset(blockchain::Block& handle) noexcept -> void { blockchain::Block::Reset(handle); }

    [[nodiscard]] auto get_deleter() noexcept -> delete_function override;

    [[nodiscard]] virtual auto asBitcoin() const noexcept -> const style::txo::internal::Block&;
    [[nodiscard]] virtual auto asBitcoinPublic() const noexcept -> const style::txo::Block&;
    [[nodiscard]] virtual auto CalculateSize() const noexcept -> std::size_t { return 0u; }
    [[nodiscard]] virtual auto clone(allocator_type alloc) const noexcept(false) -> Block*;
    [[nodiscard]] virtual auto ContainsHash(const transaction::Hash& hash) const noexcept -> bool
    {
        (void)hash;

        return false;
    }
    [[nodiscard]] virtual auto ContainsID(const transaction::Hash& id) const noexcept -> bool
    {
        (void)id;

        return false;
    }
    [[nodiscard]] virtual auto ExtractElements(filter::gcs::Type type, allocator_type alloc) const noexcept
        -> block::IndexedElements;
    [[nodiscard]] virtual auto FindByHash(const transaction::Hash& hash) const noexcept
        -> const blockchain::Transaction&;
    [[nodiscard]] virtual auto FindByID(const transaction::Hash& id) const noexcept
        -> const blockchain::Transaction&
    {
        return FindByHash(id);
    }
    [[nodiscard]] virtual auto FindMatches(const api::Session& api, filter::gcs::Type type,
                                           const Patterns& outpoints, const Patterns& scripts,
                                           const util::Logger& log,
                                           util::alloc::Strategy alloc) const noexcept -> block::Matches;
    [[nodiscard]] virtual auto get() const noexcept -> std::span<const blockchain::Transaction> { return {}; }
    [[nodiscard]] virtual auto Header() const noexcept -> const block::Header&;
    [[nodiscard]] virtual auto ID() const noexcept -> const block::Hash& { return block::Hash::Null(); }
    [[nodiscard]] virtual auto IsValid() const noexcept -> bool { return false; }
    [[nodiscard]] virtual auto Print(const api::Crypto& crypto) const noexcept -> std::string;
    [[nodiscard]] virtual auto Serialize(const api::Session& api, Writer&& out) const noexcept -> bool;
    [[nodiscard]] virtual auto size() const noexcept -> std::size_t { return 0u; }
    [[nodiscard]] virtual auto asBitcoin() noexcept -> style::txo::internal::Block&;
    [[nodiscard]] virtual auto asBitcoinPublic() noexcept -> style::txo::Block&;
    [[nodiscard]] virtual auto ConfirmMatches(const util::Logger& log, const api::crypto::Blockchain& crypto,
                                              const block::Matches& candidates,
                                              util::alloc::Strategy alloc) noexcept -> Transaction::Confirmed;
    [[nodiscard]] virtual auto FindByHash(const transaction::Hash& hash) noexcept -> blockchain::Transaction&;
    [[nodiscard]] virtual auto FindByID(const transaction::Hash& id) noexcept -> blockchain::Transaction&
    {
        return FindByHash(id);
    }
    virtual auto SetMinedPosition(block::Height height) noexcept -> void { (void)height; }

    explicit Block(allocator_type alloc) noexcept
        : Allocated(alloc)
    {}
    Block(const Block&) = delete;
    Block(Block&&) = delete;
    auto operator=(const Block&) -> Block& = delete;
    auto operator=(Block&&) -> Block& = delete;
    ~Block() override = default;
};
} // namespace kessal::blockchain::internal
