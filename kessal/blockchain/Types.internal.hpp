#pragma once

#include <string_view>

#include "kessal/base/ByteArray.hpp"
#include "kessal/blockchain/block/Position.hpp"
#include "kessal/util/alloc/Strategy.hpp"

namespace kessal::api
{
class Session;
} // namespace kessal::api

namespace kessal::blockchain::internal
{
/// The 40-byte storage form of a position: the height as 8 little-endian bytes, then the 32 hash bytes.
[[nodiscard]] auto Serialize(const block::Position& position, util::alloc::Strategy alloc) noexcept(false)
    -> base::ByteArray;
/// Reads the storage form leniently: fewer than 8 bytes give the null position, 8 the height with a null
/// hash, up to 40 the height and as many hash bytes as there are; more than 40 leave the hash null after an
/// error line.
[[nodiscard]] auto Deserialize(const api::Session& api, std::string_view bytes) noexcept -> block::Position;
} // namespace kessal::blockchain::internal
