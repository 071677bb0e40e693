#pragma once

#include <cstddef>
#include <memory_resource>
#include <span>
#include <string_view>
#include <vector>

#include "kessal/util/alloc/Strategy.hpp"

namespace kessal::base
{
class Data;
} // namespace kessal::base

namespace kessal::blockchain::style::txo
{
class Outpoint;
} // namespace kessal::blockchain::style::txo

namespace kessal::blockchain::block
{
/// A byte string that compact filters hash and the wallet matches: a key, a key hash, a script, an outpoint.
using Element = std::pmr::vector<std::byte>;
} // namespace kessal::blockchain::block

namespace kessal::blockchain
{
/// A copy of the bytes in the strategy's result allocator; an outpoint gives its 36 bytes.
[[nodiscard]] auto to_element(std::string_view bytes, util::alloc::Strategy alloc) noexcept(false)
    -> block::Element;
[[nodiscard]] auto to_element(std::span<const std::byte> bytes, util::alloc::Strategy alloc) noexcept(false)
    -> block::Element;
[[nodiscard]] auto to_element(const base::Data& bytes, util::alloc::Strategy alloc) noexcept(false)
    -> block::Element;
[[nodiscard]] auto to_element(const style::txo::Outpoint& outpoint,
                              util::alloc::Strategy alloc) noexcept(false) -> block::Element;
} // namespace kessal::blockchain
