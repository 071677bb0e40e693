#pragma once

#include <boost/container/flat_map.hpp>

#include <chrono>

#include "kessal/base/ByteArray.hpp"
#include "kessal/blockchain/Work.hpp"
#include "kessal/blockchain/block/Position.hpp"
#include "kessal/blockchain/filter/gcs/Hash.hpp"
#include "kessal/blockchain/filter/gcs/Types.hpp"

namespace boost::json
{
class object;
} // namespace boost::json

namespace kessal::blockchain::params
{
/// Microseconds since the Unix epoch on the system clock.
using Time = std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds>;

/// A trusted record of one block at a height that is a multiple of 1000: its position and its parent's,
/// its time, the chain work up to it and, per filter type, its filter header, the parent's filter header,
/// its filter and the filter's hash. A plain value; one thread at a time.
struct Checkpoint
{
    Time time{};
    block::Position position{};
    block::Position prior_position{};
    boost::container::flat_map<filter::gcs::Type, filter::gcs::Header> cfheaders{};
    boost::container::flat_map<filter::gcs::Type, filter::gcs::Header> prior_cfheaders{};
    boost::container::flat_map<filter::gcs::Type, base::ByteArray> cfilters{};
    boost::container::flat_map<filter::gcs::Type, filter::gcs::Hash> cfilter_hashes{};
    base::ByteArray block_contents{};
    Work work{};

    /// Fills the checkpoint from one block object of a checkpoint file. Throws std::runtime_error naming the
    /// member for a member of the wrong kind, a text that is not hex of the right length (a "0x" alone is no
    /// hex), a work of 2^1024 or more, or a filter "type" that is not a string of decimal digits alone; the
    /// checkpoint may then be partly filled. A work of zero ("00") is a null work.
    auto Decode(block::Height height, const boost::json::object& block) noexcept(false) -> void;
    /// Writes the members of one block object into `out` (an empty object), in file order.
    auto Encode(boost::json::object& out) const noexcept(false) -> void;
    /// A time, a parent and a work: never true for a genesis entry.
    [[nodiscard]] auto IsCurrentFormat() const noexcept -> bool;
    /// A filter header, a parent filter header (null only at height 0) and a filter hash of the type.
    [[nodiscard]] auto IsCurrentFormat(filter::gcs::Type type) const noexcept -> bool;
    /// Takes the other's time (when this has none), work and block (when this lacks them) and all its filter
    /// data. Throws on a position conflict (see check_assign_position).
    auto Merge(const Checkpoint& other) noexcept(false) -> void;
    /// Records the filter data of one type. Throws "invalid parent cfheader", "invalid cfheader" or "invalid
    /// cfilter hash" (in that order, after any position conflict); nothing changes then.
    auto Upgrade(const block::Position& position, filter::gcs::Type type, const filter::gcs::Header& prior,
                 const filter::gcs::Header& cfheader, const filter::gcs::Hash& cfhash) noexcept(false)
        -> void;
};

/// Sets `target` to `value` when it is not valid yet, accepts an equal value, and otherwise throws
/// std::runtime_error "wrong position: expected <target>,  got<value>". "invalid position" for an invalid
/// value.
auto check_assign_position(block::Position& target, const block::Position& value) noexcept(false) -> void;
/// Not negative and a multiple of 1000.
[[nodiscard]] constexpr auto is_checkpoint(block::Height height) noexcept -> bool
{
    return (0 <= height) && (0 == (height % 1000));
}
/// The next checkpoint height above `height`; 0 for a negative height.
[[nodiscard]] constexpr auto next_checkpoint(block::Height height) noexcept -> block::Height
{
    return (0 > height) ? 0 : ((height + 1000) / 1000) * 1000;
}
} // namespace kessal::blockchain::params
