#pragma once

// The code shared by FixedByteArray<N> and Hash; included only by their source files.

#include <sodium.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <source_location>
#include <stdexcept>
#include <string>

#include "kessal/base/Data.hpp"
#include "kessal/core/Hex.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::fixed
{
template <std::size_t N>
using Array = std::array<std::byte, N>;

template <std::size_t N>
auto assign(Array<N>& out, const void* data, std::size_t size,
            const std::source_location& location = std::source_location::current()) -> bool
{
    if (N != size) {
        util::LogError()(location)("wrong input size ")(size)(" vs expected ")(N).Flush();

        return false;
    }

    std::memmove(out.data(), data, N);

    return true;
}

template <std::size_t N>
auto construct(Array<N>& out, std::string_view bytes) -> void
{
    out.fill(std::byte{0});

    if (false == assign<N>(out, bytes.data(), bytes.size())) {
        throw std::out_of_range{"input size " + std::to_string(bytes.size()) + " vs expected " +
                                std::to_string(N) + "\n" + util::PrintStackTrace()};
    }
}

template <std::size_t N>
auto decode_hex(Array<N>& out, std::string_view hex) -> bool
{
    const auto digits = strip_hex_prefix(hex);

    if (digits.empty()) { return true; }

    // One prefix only: a second one would be taken off again when the digits are decoded below.
    if (digits.starts_with("0x") || digits.starts_with("0X")) {
        util::LogError()(std::source_location::current())("input hex holds a second prefix").Flush();

        return false;
    }

    if ((digits.size() != 2u * N) && (digits.size() != (2u * N) - 1u)) {
        util::LogError()(std::source_location::current())("invalid size for input hex ")(hex.size()).Flush();

        return false;
    }

    // An odd count is one leading zero short.
    auto padded = std::array<char, 2u * N>{};
    padded[0] = '0';
    std::copy(digits.begin(), digits.end(),
              std::next(padded.begin(), static_cast<std::ptrdiff_t>((2u * N) - digits.size())));
    auto decoded = Array<N>{};

    // Hex from outside is checked whole: a character that is not a hex digit refuses the text.
    if (false == kessal::decode_hex({padded.data(), padded.size()}, decoded)) {
        util::LogError()(std::source_location::current())(
            "input hex holds a character that is not a hex digit")
            .Flush();

        return false;
    }

    out = decoded;

    return true;
}

template <std::size_t N>
auto extract(const Array<N>& in, std::size_t amount, base::Data& output, std::size_t position) -> bool
{
    if ((position > N) || (amount > (N - position))) { return false; }

    if (N == position) { throw std::out_of_range{"array::at"}; }

    output.Assign(std::next(in.data(), static_cast<std::ptrdiff_t>(position)), amount);

    return true;
}

template <std::size_t N, typename Integer>
auto extract(const Array<N>& in, Integer& output, std::size_t position) noexcept -> bool
{
    if ((position > N) || (sizeof(Integer) > (N - position))) { return false; }

    auto value = Integer{0};

    for (auto i = 0u; i < sizeof(Integer); ++i) {
        value = static_cast<Integer>((value << 8u) | std::to_integer<Integer>(in[position + i]));
    }

    output = value;

    return true;
}

template <std::size_t N>
auto is_null(const Array<N>& in) noexcept -> bool
{
    return std::all_of(in.begin(), in.end(), [](auto b) { return std::byte{0} == b; });
}

template <std::size_t N>
auto randomize(Array<N>& out, std::size_t size) -> bool
{
    if (N != size) {
        util::LogError()(std::source_location::current())("wrong input size ")(size)(" vs expected ")(N)
            .Flush();

        return false;
    }

    ::randombytes_buf(out.data(), N);

    return true;
}

template <std::size_t N>
auto view(const Array<N>& in) noexcept -> std::string_view
{
    return {reinterpret_cast<const char*>(in.data()), N};
}
} // namespace kessal::fixed
