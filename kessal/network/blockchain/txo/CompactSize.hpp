#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kessal
{
class Writer;
} // namespace kessal

namespace kessal::base
{
class ByteArray;
} // namespace kessal::base

namespace kessal::network::blockchain::txo
{
/// The Bitcoin variable-length unsigned integer: one byte for 0 to 252, else a prefix byte 0xFD, 0xFE or 0xFF
/// followed by the value as 2, 4 or 8 bytes, little-endian.
class CompactSize
{
public:
    /// Reads the value from the bytes after the prefix: exactly 1, 2, 4 or 8 bytes, little-endian. Any other
    /// length logs "Wrong number of bytes: <n>" and answers false, leaving the value unchanged.
    auto Decode(std::string_view bytes) noexcept -> bool;
    /// Writes the encoding after one reservation of exactly Size() bytes. False, after the error line
    /// "Failed to allocate output", when the reservation is not valid.
    [[nodiscard]] auto Encode(Writer&& out) const noexcept -> bool;
    /// The encoding as a new byte array.
    [[nodiscard]] auto Encode() const noexcept(false) -> base::ByteArray;
    /// The encoded length: 1, 3, 5 or 9.
    [[nodiscard]] auto Size() const noexcept -> std::size_t;
    /// Size() plus the value: the length of a CompactSize-prefixed field (saturates at the largest size).
    [[nodiscard]] auto Total() const noexcept -> std::size_t;
    [[nodiscard]] auto Value() const noexcept -> std::uint64_t { return value_; }

    constexpr CompactSize() noexcept = default;
    explicit constexpr CompactSize(std::uint64_t value) noexcept
        : value_(value)
    {}
    constexpr CompactSize(const CompactSize&) noexcept = default;
    constexpr CompactSize(CompactSize&&) noexcept = default;
    constexpr auto operator=(const CompactSize&) noexcept -> CompactSize& = default;
    constexpr auto operator=(CompactSize&&) noexcept -> CompactSize& = default;
    constexpr auto operator=(std::uint64_t rhs) noexcept -> CompactSize&
    {
        value_ = rhs;

        return *this;
    }

    constexpr ~CompactSize() = default;

private:
    std::uint64_t value_{0};
};

/// Reads a CompactSize from the front of `input` and advances it. `consumed` becomes the bytes read: the
/// first min(input length, width + 1) bytes, so a truncated CompactSize consumes the rest of the input and
/// yields no value. An empty input yields no value and an empty `consumed`. The value is also stored in `out`
/// when given.
[[nodiscard]] auto DecodeCompactSize(std::string_view& input, std::string_view& consumed,
                                     CompactSize* out = nullptr) noexcept -> std::optional<std::uint64_t>;
[[nodiscard]] auto DecodeCompactSize(std::string_view& input) noexcept -> std::optional<std::uint64_t>;
} // namespace kessal::network::blockchain::txo
