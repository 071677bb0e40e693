#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory_resource>
#include <string>
#include <string_view>

#include "kessal/blockchain/block/Hash.hpp"
#include "kessal/blockchain/block/Types.hpp"
#include "kessal/util/alloc/Strategy.hpp"

namespace kessal::protobuf
{
class BlockchainBlockPosition;
} // namespace kessal::protobuf

namespace kessal::blockchain::block
{
/// A place in a chain: a height and the hash of the block there. A value; any thread.
class Position
{
public:
    Height height_;
    block::Hash hash_;

    /// Height -1, null hash (also the default value).
    [[nodiscard]] static auto Null() noexcept -> const Position&;
    /// The smallest height: on no chain any more.
    [[nodiscard]] static auto Orphaned() noexcept -> const Position&;
    /// The largest height: not in a block yet.
    [[nodiscard]] static auto Unconfirmed() noexcept -> const Position&;

    /// A height of at least 0 and a non-null hash.
    [[nodiscard]] auto IsValid() const noexcept -> bool;
    /// True when `other` is lower, or at the same height with another hash.
    [[nodiscard]] auto IsReplacedBy(const Position& other) const noexcept -> bool;
    /// True when this height is at least the other's; hashes are not compared.
    [[nodiscard]] auto NotReplacedBy(const Position& other) const noexcept -> bool;
    /// The hash in lower-case hex, " at height ", the height.
    [[nodiscard]] auto print() const noexcept(false) -> std::string;
    [[nodiscard]] auto print(util::alloc::Strategy alloc) const noexcept(false) -> std::pmr::string;
    /// The record form (version 1); false, with `out` unchanged, when the record would be invalid (a height
    /// below -1).
    auto Serialize(protobuf::BlockchainBlockPosition& out) const noexcept -> bool;

    [[nodiscard]] auto operator==(const Position& rhs) const noexcept -> bool;
    /// Heights first (signed), then the hash bytes.
    [[nodiscard]] auto operator<=>(const Position& rhs) const noexcept -> std::strong_ordering;

    auto swap(Position& rhs) noexcept -> void;

    Position() noexcept;
    Position(Height height, const block::Hash& hash) noexcept;
    Position(Height height, block::Hash&& hash) noexcept;
    /// `hash` should be 32 bytes; any other length leaves the hash null.
    Position(Height height, std::string_view hash) noexcept;
    /// Throws std::runtime_error "invalid protobuf::BlockchainBlockPosition" for a record that fails its
    /// checks (logged).
    explicit Position(const protobuf::BlockchainBlockPosition& record) noexcept(false);
    Position(const Position& rhs) noexcept;
    Position(Position&& rhs) noexcept;
    auto operator=(const Position& rhs) noexcept -> Position&;
    auto operator=(Position&& rhs) noexcept -> Position&;

    ~Position();
};
} // namespace kessal::blockchain::block

namespace std
{
/// SipHash-2-4 of the first eight hash bytes under a key made of the height's eight little-endian bytes and
/// eight zero bytes.
template <>
struct hash<kessal::blockchain::block::Position>
{
    auto operator()(const kessal::blockchain::block::Position& value) const noexcept -> std::size_t;
};
} // namespace std
