#include "kessal/network/blockchain/txo/CompactSize.hpp"

#include <algorithm>
#include <limits>

#include "kessal/base/ByteArray.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::network::blockchain::txo
{
namespace
{
constexpr auto prefix_16_ = std::uint8_t{0xfd};
constexpr auto prefix_32_ = std::uint8_t{0xfe};
constexpr auto prefix_64_ = std::uint8_t{0xff};

// The number of value bytes that follow a first byte: 0 when the first byte is the value itself.
constexpr auto width(std::uint8_t first) noexcept -> std::size_t
{
    switch (first) {
    case prefix_16_:
        return 2u;
    case prefix_32_:
        return 4u;
    case prefix_64_:
        return 8u;
    default:
        return 0u;
    }
}
} // namespace

auto CompactSize::Decode(std::string_view bytes) noexcept -> bool
{
    switch (bytes.size()) {
    case 1u:
    case 2u:
    case 4u:
    case 8u:
        break;
    default: {
        util::LogError()("Wrong number of bytes: ")(bytes.size()).Flush();

        return false;
    }
    }

    auto value = std::uint64_t{0};

    for (auto i = bytes.size(); i > 0u; --i) {
        value = (value << 8u) | static_cast<std::uint8_t>(bytes[i - 1u]);
    }

    value_ = value;

    return true;
}

auto CompactSize::Encode(Writer&& out) const noexcept -> bool
{
    const auto size = Size();
    auto buffer = out.Reserve(size);

    if (false == buffer.IsValid(size)) {
        util::LogError()("Failed to allocate output").Flush();

        return false;
    }

    auto* const bytes = buffer.data();

    if (1u == size) {
        bytes[0] = static_cast<std::byte>(value_);

        return true;
    }

    switch (size) {
    case 3u:
        bytes[0] = std::byte{prefix_16_};
        break;
    case 5u:
        bytes[0] = std::byte{prefix_32_};
        break;
    default:
        bytes[0] = std::byte{prefix_64_};
        break;
    }

    for (auto i = 1u; i < size; ++i) {
        bytes[i] = static_cast<std::byte>(value_ >> (8u * (i - 1u)));
    }

    return true;
}

auto CompactSize::Encode() const noexcept(false) -> base::ByteArray
{
    auto out = base::ByteArray{};
    [[maybe_unused]] const auto encoded = Encode(out.WriteInto());

    return out;
}

auto CompactSize::Size() const noexcept -> std::size_t
{
    if (value_ < prefix_16_) { return 1u; }
    if (value_ <= std::numeric_limits<std::uint16_t>::max()) { return 3u; }
    if (value_ <= std::numeric_limits<std::uint32_t>::max()) { return 5u; }

    return 9u;
}

auto CompactSize::Total() const noexcept -> std::size_t
{
    constexpr auto max = std::numeric_limits<std::size_t>::max();
    const auto size = Size();

    if (value_ > max - size) { return max; }

    return size + static_cast<std::size_t>(value_);
}

auto DecodeCompactSize(std::string_view& input, std::string_view& consumed, CompactSize* out) noexcept
    -> std::optional<std::uint64_t>
{
    if (input.empty()) {
        consumed = {};

        return std::nullopt;
    }

    const auto first = static_cast<std::uint8_t>(input.front());
    const auto bytes = width(first);
    consumed = input.substr(0u, std::min(input.size(), bytes + 1u));
    input.remove_prefix(consumed.size());

    if (0u == bytes) {
        if (nullptr != out) { *out = first; }

        return first;
    }

    if (consumed.size() < (bytes + 1u)) { return std::nullopt; }

    auto value = CompactSize{};
    [[maybe_unused]] const auto decoded = value.Decode(consumed.substr(1u));

    if (nullptr != out) { *out = value; }

    return value.Value();
}

auto DecodeCompactSize(std::string_view& input) noexcept -> std::optional<std::uint64_t>
{
    auto consumed = std::string_view{};

    return DecodeCompactSize(input, consumed);
}
} // namespace kessal::network::blockchain::txo
