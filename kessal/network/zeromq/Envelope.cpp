#include "kessal/network/zeromq/Envelope.hpp"

#include <cstdint>
#include <cstring>
#include <utility>

#include "kessal/crypto/sodium/Sodium.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal::network::zeromq
{
Envelope::Envelope(allocator_type alloc) noexcept
    : frames_(alloc)
{}

Envelope::Envelope(std::span<Frame> frames, allocator_type alloc) noexcept(false)
    : frames_(alloc)
{
    frames_.reserve(frames.size());

    for (auto& frame : frames) {
        frames_.emplace_back(std::move(frame));
    }
}

Envelope::Envelope(const Envelope& rhs, allocator_type alloc) noexcept(false)
    : frames_(rhs.frames_, alloc)
{}

Envelope::Envelope(Envelope&& rhs) noexcept
    : frames_(std::move(rhs.frames_))
{
    rhs.frames_.clear();
}

Envelope::Envelope(Envelope&& rhs, allocator_type alloc) noexcept(false)
    : frames_(std::move(rhs.frames_), alloc)
{
    rhs.frames_.clear();
}

auto Envelope::operator=(const Envelope& rhs) noexcept(false) -> Envelope&
{
    if (this != &rhs) { frames_.assign(rhs.frames_.begin(), rhs.frames_.end()); }

    return *this;
}

auto Envelope::operator=(Envelope&& rhs) noexcept(false) -> Envelope&
{
    if (this == &rhs) { return *this; }

    if (frames_.get_allocator().resource()->is_equal(*rhs.frames_.get_allocator().resource())) {
        frames_.swap(rhs.frames_);
    } else {
        frames_.assign(rhs.frames_.begin(), rhs.frames_.end());
    }

    return *this;
}

Envelope::~Envelope() = default;

auto Envelope::get() const noexcept -> std::span<const Frame>
{
    return frames_;
}

auto Envelope::get() noexcept -> std::span<Frame>
{
    return frames_;
}

auto Envelope::get_allocator() const noexcept -> allocator_type
{
    return frames_.get_allocator();
}

auto Envelope::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto Envelope::IsValid() const noexcept -> bool
{
    return false == frames_.empty();
}

auto operator==(const Envelope& lhs, const Envelope& rhs) noexcept -> bool
{
    return lhs.get() == rhs.get();
}

auto operator<=>(const Envelope& lhs, const Envelope& rhs) noexcept -> std::strong_ordering
{
    return lhs.get() <=> rhs.get();
}
} // namespace kessal::network::zeromq

auto std::hash<kessal::network::zeromq::Envelope>::operator()(
    const kessal::network::zeromq::Envelope& envelope) const noexcept -> std::size_t
{
    using kessal::crypto::sodium::Siphash;
    using kessal::crypto::sodium::SiphashKey;
    // Fixed for every process and run: the hash only ever keys in-memory tables.
    static const auto start = kessal::crypto::sodium::MakeSiphashKey("envelope-hash-01");
    const auto frames = envelope.get();

    if (frames.empty()) { return static_cast<std::size_t>(Siphash(start, {})); }

    auto key = start;
    auto hash = Siphash(key, frames.front().Bytes());

    for (const auto& frame : frames.subspan(1u)) {
        for (auto i = std::size_t{0}; i < 8u; ++i) {
            key[i] = static_cast<unsigned char>((hash >> (8u * i)) & 0xffu);
        }

        hash = Siphash(key, frame.Bytes());
    }

    return static_cast<std::size_t>(hash);
}
