#pragma once

#include <span>

#include "kessal/blockchain/Transaction.hpp"
#include "kessal/blockchain/block/Hash.hpp"
#include "kessal/util/pmr/Handle.hpp"

namespace kessal
{
class Writer;
} // namespace kessal

namespace kessal::api
{
class Session;
} // namespace kessal::api

namespace kessal::blockchain::block
{
class Header;
} // namespace kessal::blockchain::block

namespace kessal::blockchain::internal
{
class Block;
} // namespace kessal::blockchain::internal

namespace kessal::blockchain::style::txo
{
class Block;
} // namespace kessal::blockchain::style::txo

namespace kessal::blockchain
{
/// A block of any chain: a handle over its implementation (blank when it has none).
class Block : public util::pmr::Handle<internal::Block>
{
public:
    /// One shared blank block.
    [[nodiscard]] static auto Blank() noexcept -> const Block&;

    [[nodiscard]] auto asBitcoin() & noexcept -> style::txo::Block&;
    [[nodiscard]] auto FindByID(const transaction::Hash& id) const noexcept -> const Transaction&;
    [[nodiscard]] auto get_deleter() noexcept -> delete_function override;
    [[nodiscard]] auto Header() const noexcept -> const block::Header&;
    [[nodiscard]] auto ID() const noexcept -> const block::Hash&;
    [[nodiscard]] auto IsValid() const noexcept -> bool;
    [[nodiscard]] auto Serialize(const api::Session& api, Writer&& out) const noexcept -> bool;

    Block(allocator_type alloc = {}) noexcept(false);
    Block(internal::Block* imp, allocator_type alloc) noexcept(false);
    Block(const Block& rhs, allocator_type alloc = {}) noexcept(false);
    Block(Block&& rhs) noexcept(false);
    Block(Block&& rhs, allocator_type alloc) noexcept(false);
    auto operator=(Block&& rhs) noexcept(false) -> Block&;
    ~Block() override;
};
} // namespace kessal::blockchain
