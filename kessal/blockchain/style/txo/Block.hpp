#pragma once

#include "kessal/blockchain/Block.hpp"

namespace kessal::blockchain::style::txo
{
/// A Bitcoin-style block: the generic handle over a block of the transaction-output model.
class Block : public blockchain::Block
{
public:
    /// One shared blank Bitcoin-style block.
    [[nodiscard]] static auto Blank() noexcept -> const Block&;

    using blockchain::Block::Block;
    Block(Block&& rhs) noexcept(false);
    ~Block() override;
};
} // namespace kessal::blockchain::style::txo
