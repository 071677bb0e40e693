#include "kessal/base/ByteArrayPrivate.hpp"

#include <sodium.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

#include "kessal/base/Data.hpp"
#include "kessal/core/Hex.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/util/pmr/Construct.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal::base
{
ByteArrayPrivate::ByteArrayPrivate(allocator_type alloc) noexcept
    : data_(alloc)
{}

ByteArrayPrivate::ByteArrayPrivate(const void* data, std::size_t size, allocator_type alloc)
    : ByteArrayPrivate(alloc)
{
    Assign(data, size);
}

ByteArrayPrivate::ByteArrayPrivate(const ByteArrayPrivate& rhs, allocator_type alloc)
    : data_(rhs.data_, alloc)
{}

auto ByteArrayPrivate::asHex() const -> std::string
{
    return to_hex(static_cast<const std::byte*>(data()), size());
}

auto ByteArrayPrivate::asHex(allocator_type alloc) const -> std::pmr::string
{
    return to_hex(static_cast<const std::byte*>(data()), size(), alloc);
}

auto ByteArrayPrivate::Assign(const void* data, std::size_t size) -> bool
{
    if ((nullptr == data) || (0u == size)) {
        data_.clear();
    } else {
        // A fresh vector, so that the source may be a part of this array.
        const auto* begin = static_cast<const std::byte*>(data);
        auto replacement =
            Vector{begin, std::next(begin, static_cast<std::ptrdiff_t>(size)), get_allocator()};
        data_.swap(replacement);
    }

    return true;
}

auto ByteArrayPrivate::Assign(std::string_view source) -> bool
{
    return Assign(source.data(), source.size());
}

auto ByteArrayPrivate::Bytes() const noexcept -> std::string_view
{
    return {static_cast<const char*>(data()), size()};
}

auto ByteArrayPrivate::clear() noexcept -> void
{
    wipe();
}

auto ByteArrayPrivate::clone(allocator_type alloc) const -> ByteArrayPrivate*
{
    return util::pmr::construct<ByteArrayPrivate>(alloc, *this);
}

auto ByteArrayPrivate::Concatenate(const void* data, std::size_t size) -> bool
{
    if ((nullptr == data) || (0u == size)) { return false; }

    const auto* begin = static_cast<const std::byte*>(data);
    // Copy first: the source may live in this vector, which the insertion can move.
    auto copy = Vector{begin, std::next(begin, static_cast<std::ptrdiff_t>(size)), get_allocator()};
    data_.insert(data_.end(), copy.begin(), copy.end());

    return true;
}

auto ByteArrayPrivate::Concatenate(std::string_view data) -> bool
{
    return Concatenate(data.data(), data.size());
}

auto ByteArrayPrivate::data() const noexcept -> const void*
{
    return data_.data();
}

auto ByteArrayPrivate::data() noexcept -> void*
{
    return data_.data();
}

auto ByteArrayPrivate::DecodeHex(std::string_view hex) -> bool
{
    // Hex from a peer, a file or a user is checked whole before anything changes: an odd count of digits
    // or a character that is not a hex digit refuses the text and keeps the old bytes.
    const auto digits = strip_hex_prefix(hex);
    auto decoded = Vector{digits.size() / 2u, std::byte{0}, get_allocator()};

    if (false == decode_hex(hex, decoded)) { return false; }

    data_.swap(decoded);

    return true;
}

auto ByteArrayPrivate::empty() const noexcept -> bool
{
    return data_.empty();
}

auto ByteArrayPrivate::Extract(std::size_t amount, Data& output, std::size_t position) const -> bool
{
    const auto available = size();

    if ((position > available) || (amount > (available - position))) { return false; }

    output.Assign(std::next(data_.data(), static_cast<std::ptrdiff_t>(position)), amount);

    return true;
}

template <typename Integer>
auto ByteArrayPrivate::extract_integer(Integer& output, std::size_t position) const noexcept -> bool
{
    const auto available = size();

    if ((position > available) || (sizeof(Integer) > (available - position))) { return false; }

    auto value = Integer{0};

    for (auto i = 0u; i < sizeof(Integer); ++i) {
        value = static_cast<Integer>((value << 8u) | std::to_integer<Integer>(data_[position + i]));
    }

    output = value;

    return true;
}

auto ByteArrayPrivate::Extract(std::uint8_t& output, std::size_t position) const noexcept -> bool
{
    return extract_integer(output, position);
}

auto ByteArrayPrivate::Extract(std::uint16_t& output, std::size_t position) const noexcept -> bool
{
    return extract_integer(output, position);
}

auto ByteArrayPrivate::Extract(std::uint32_t& output, std::size_t position) const noexcept -> bool
{
    return extract_integer(output, position);
}

auto ByteArrayPrivate::Extract(std::uint64_t& output, std::size_t position) const noexcept -> bool
{
    return extract_integer(output, position);
}

auto ByteArrayPrivate::get() const noexcept -> std::span<const std::byte>
{
    return {data_.data(), data_.size()};
}

auto ByteArrayPrivate::get() noexcept -> std::span<std::byte>
{
    return {data_.data(), data_.size()};
}

auto ByteArrayPrivate::get_allocator() const noexcept -> allocator_type
{
    return data_.get_allocator();
}

auto ByteArrayPrivate::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto ByteArrayPrivate::IsNull() const noexcept -> bool
{
    const auto bytes = Bytes();

    return std::all_of(bytes.begin(), bytes.end(), [](auto c) { return 0 == c; });
}

auto ByteArrayPrivate::Randomize(std::size_t size) -> bool
{
    wipe();

    if (0u == size) { return false; }

    data_.resize(size, std::byte{0});
    ::randombytes_buf(data_.data(), data_.size());

    return true;
}

auto ByteArrayPrivate::resize(std::size_t size) -> bool
{
    wipe();
    data_.resize(size, std::byte{0});

    return true;
}

auto ByteArrayPrivate::size() const noexcept -> std::size_t
{
    return data_.size();
}

auto ByteArrayPrivate::wipe() noexcept -> void
{
    if (false == data_.empty()) { ::sodium_memzero(data_.data(), data_.size()); }

    data_.clear();
}

auto ByteArrayPrivate::WriteInto() -> Writer
{
    return Writer{[this](std::size_t size) -> WriteBuffer {
                      data_.clear();
                      // 0x33 marks bytes a producer reserved and never wrote.
                      data_.resize(size, std::byte{0x33});

                      return WriteBuffer{std::span<std::byte>{data_.data(), data_.size()}};
                  },
                  [this](std::size_t size) -> bool {
                      data_.resize(size, std::byte{0});

                      return true;
                  },
                  {},
                  get_allocator()};
}

ByteArrayPrivate::~ByteArrayPrivate() = default;
} // namespace kessal::base
