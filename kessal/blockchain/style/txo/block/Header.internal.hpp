#pragma once

#include "kessal/blockchain/block/Header.internal.hpp"
#include "kessal/blockchain/style/txo/block/Header.hpp"

namespace kessal::blockchain::style::txo::block::internal
{
/// The private interface of a Bitcoin-style header; this class itself is its blank.
class Header : virtual public blockchain::block::internal::Header
{
public:
    /// One shared blank implementation.
    [[nodiscard]] static auto Blank() noexcept -> Header&;

    [[nodiscard]] auto get_deleter() noexcept -> delete_function override;
    [[nodiscard]] auto clone(allocator_type alloc) const noexcept(false)
        -> blockchain::block::internal::Header* override;

    explicit Header(allocator_type alloc) noexcept
        : blockchain::block::internal::Header(alloc)
    {}

    ~Header() override = default;
};
} // namespace kessal::blockchain::style::txo::block::internal
