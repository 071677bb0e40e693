#pragma once

#include "kessal/blockchain/block/Header.hpp"

namespace kessal::blockchain::style::txo::block
{
/// A Bitcoin-style block header handle: the 80-byte header (and a merged-mining proof where the chain has
/// one) over the generic header.
class Header : public blockchain::block::Header
{
public:
    /// One shared blank Bitcoin-style header.
    [[nodiscard]] static auto Blank() noexcept -> const Header&;

    using blockchain::block::Header::Header;
    Header(const Header&) = default;
    Header(Header&&) = default;
    auto operator=(const Header&) -> Header& = default;
    auto operator=(Header&&) -> Header& = default;
    ~Header() override = default;
};
} // namespace kessal::blockchain::style::txo::block
