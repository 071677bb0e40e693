#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <memory_resource>
#include <span>
#include <vector>

#include "kessal/network/zeromq/Frame.hpp"
#include "kessal/util/alloc/Aware.hpp"

namespace kessal::network::zeromq
{
/// The routing frames of a message, kept apart so that a service can address a reply to the peer that asked.
/// Not synchronised.
class Envelope : public util::alloc::Aware
{
public:
    [[nodiscard]] auto get() const noexcept -> std::span<const Frame>;
    [[nodiscard]] auto get() noexcept -> std::span<Frame>;
    /// True when there is at least one routing frame.
    [[nodiscard]] auto IsValid() const noexcept -> bool;

    [[nodiscard]] auto get_allocator() const noexcept -> allocator_type final;
    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;

    Envelope(allocator_type alloc = {}) noexcept;
    /// Moves the frames in; the sources become empty frames.
    Envelope(std::span<Frame> frames, allocator_type alloc = {}) noexcept(false);
    Envelope(const Envelope& rhs, allocator_type alloc = {}) noexcept(false);
    Envelope(Envelope&& rhs) noexcept;
    /// Takes the frames when both allocators share a memory resource; copies them otherwise.
    Envelope(Envelope&& rhs, allocator_type alloc) noexcept(false);
    auto operator=(const Envelope& rhs) noexcept(false) -> Envelope&;
    /// Exchanges the frames when both allocators share a memory resource; copies otherwise.
    auto operator=(Envelope&& rhs) noexcept(false) -> Envelope&;

    ~Envelope() override;

private:
    std::pmr::vector<Frame> frames_;
};

[[nodiscard]] auto operator==(const Envelope& lhs, const Envelope& rhs) noexcept -> bool;
/// Fewer frames order first; with equal counts the first unequal pair of frames decides.
[[nodiscard]] auto operator<=>(const Envelope& lhs, const Envelope& rhs) noexcept -> std::strong_ordering;
} // namespace kessal::network::zeromq

template <>
struct std::hash<kessal::network::zeromq::Envelope>
{
    /// SipHash-2-4 chained over the frames: each frame after the first is hashed under a key whose first
    /// eight bytes are the hash of the frames before it. For in-memory tables only.
    auto operator()(const kessal::network::zeromq::Envelope& envelope) const noexcept -> std::size_t;
};
