#include "kessal/crypto/library/fallback/Murmur3.hpp"

#include <cstddef>
#include <limits>
#include <source_location>

#include "kessal/core/Writer.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/pmr/Construct.hpp"

namespace kessal::crypto::library::fallback
{
namespace
{
auto seed_of(std::string_view key) noexcept -> std::uint32_t
{
    auto out = std::uint32_t{};

    for (auto i = std::size_t{0}; i < 4u; ++i) {
        out |= std::uint32_t{static_cast<std::uint8_t>(key[i])} << (8u * i);
    }

    return out;
}

constexpr auto rotl(std::uint32_t x, int r) noexcept -> std::uint32_t
{
    return (x << r) | (x >> (32 - r));
}

auto error(std::string_view text) noexcept -> bool
{
    util::LogError()(std::source_location::current())(text).Flush();

    return false;
}
} // namespace

Murmur3::Murmur3(std::string_view key, allocator_type alloc) noexcept
    : hasher::internal::Basic(alloc)
    , seed_(seed_of(key))
{}

Murmur3::Murmur3(const Murmur3& rhs, allocator_type alloc) noexcept
    : hasher::internal::Basic(alloc)
    , seed_(rhs.seed_)
{}

// MurmurHash3_x86_32: blocks of four bytes read little-endian, a tail of up to three bytes, then the
// finalisation mix.
auto Murmur3::Hash(std::string_view data, std::uint32_t seed) noexcept -> std::uint32_t
{
    constexpr auto c1 = std::uint32_t{0xcc9e2d51};
    constexpr auto c2 = std::uint32_t{0x1b873593};
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.data());
    const auto length = data.size();
    const auto blocks = length / 4u;
    auto h = seed;

    for (auto i = std::size_t{0}; i < blocks; ++i) {
        const auto* p = bytes + (4u * i);
        auto k = std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
                 (std::uint32_t{p[3]} << 24);
        k *= c1;
        k = rotl(k, 15);
        k *= c2;
        h ^= k;
        h = rotl(h, 13);
        h = h * 5u + 0xe6546b64u;
    }

    const auto* tail = bytes + (4u * blocks);
    auto k = std::uint32_t{};

    switch (length & 3u) {
    case 3:
        k ^= std::uint32_t{tail[2]} << 16;
        [[fallthrough]];
    case 2:
        k ^= std::uint32_t{tail[1]} << 8;
        [[fallthrough]];
    case 1: {
        k ^= tail[0];
        k *= c1;
        k = rotl(k, 15);
        k *= c2;
        h ^= k;
    } break;
    default:
        break;
    }

    h ^= static_cast<std::uint32_t>(length);
    h ^= h >> 16;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    h *= 0xc2b2ae35u;
    h ^= h >> 16;

    return h;
}

auto Murmur3::clone(allocator_type alloc) const noexcept -> Pointer
{
    try {
        return Pointer{util::pmr::construct<Murmur3>(alloc, *this)};
    } catch (...) {
        return {};
    }
}

auto Murmur3::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto Murmur3::operator()(std::string_view input, Writer&& output) noexcept -> bool
{
    if (input.size() > std::size_t{std::numeric_limits<std::int32_t>::max()}) {
        return error("input too large");
    }

    constexpr auto size = std::size_t{4};
    auto buf = output.Reserve(size);

    if (false == buf.IsValid(size)) { return error("failed to allocate space for output"); }

    const auto hash = Hash(input, seed_);
    auto* out = buf.data();

    for (auto i = std::size_t{0}; i < size; ++i) {
        out[i] = static_cast<std::byte>((hash >> (8u * i)) & 0xffu);
    }

    return true;
}

auto Murmur3::Reset(std::optional<std::string_view> key) noexcept -> bool
{
    seed_ = 0u;

    if (false == key.has_value()) { return true; }
    if (4u != key->size()) { return error("invalid key size"); }

    seed_ = seed_of(*key);

    return true;
}
} // namespace kessal::crypto::library::fallback
