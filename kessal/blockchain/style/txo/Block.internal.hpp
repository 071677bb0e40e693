#pragma once

#include "kessal/blockchain/Block.internal.hpp"
#include "kessal/blockchain/style/txo/Block.hpp"

namespace kessal::blockchain::style::txo::internal
{
/// The private interface of a Bitcoin-style block; this class itself is its blank. It carries a public view
/// of itself, detached before it is destroyed.
class Block : virtual public blockchain::internal::Block
{
public:
    /// One shared blank implementation.
    [[nodiscard]] static auto Blank() noexcept -> Block&;

    [[nodiscard]] auto get_deleter() noexcept -> delete_function override;
    [[nodiscard]] auto asBitcoin() const noexcept -> const Block& override { return *this; }
    [[nodiscard]] auto asBitcoinPublic() const noexcept -> const txo::Block& override { return self_; }
    [[nodiscard]] auto clone(allocator_type alloc) const noexcept(false)
        -> blockchain::internal::Block* override;
    [[nodiscard]] auto asBitcoin() noexcept -> Block& override { return *this; }
    [[nodiscard]] auto asBitcoinPublic() noexcept -> txo::Block& override { return self_; }

    explicit Block(allocator_type alloc) noexcept(false);
    ~Block() override;

private:
    txo::Block self_;
};
} // namespace kessal::blockchain::style::txo::internal
