#pragma once

#include <optional>
#include <span>

#include "kessal/blockchain/block/Header.hpp"
#include "kessal/blockchain/block/Position.hpp"

namespace kessal::util
{
class Logger;
} // namespace kessal::util

namespace kessal::blockchain::block
{
/// The last of `ancestors` whose hash is the first header's parent; nothing when none is or either list is
/// empty. The reasoning goes to `log`.
[[nodiscard]] auto ancestor(const util::Logger& log, std::span<const Position> ancestors,
                            std::span<const Header> headers) noexcept -> std::optional<Position>;
/// Whether each header names the one before it (the first names `from`) as its parent: then the position of
/// the last header, at `from`'s height plus the header count; nothing at the first break or for no headers.
[[nodiscard]] auto is_contiguous(const util::Logger& log, const Position& from,
                                 std::span<const Header> headers) noexcept -> std::optional<Position>;
} // namespace kessal::blockchain::block
