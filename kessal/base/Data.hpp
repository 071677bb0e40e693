#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <span>
#include <string>
#include <string_view>

namespace kessal
{
class Writer;
} // namespace kessal

namespace kessal::base
{
/// The interface of every byte value of the library: byte arrays, secrets, identifiers, fixed arrays and
/// hashes. Multi-byte integers read from a value are big-endian; hex text is lower case. Operations that
/// can fail return false. The order of the virtual operations is fixed; implementations keep it.
class Data
{
public:
    using allocator_type = std::pmr::polymorphic_allocator<std::byte>;

    /// Two lower-case hex digits per byte, no prefix.
    [[nodiscard]] virtual auto asHex() const -> std::string = 0;
    [[nodiscard]] virtual auto asHex(allocator_type alloc) const -> std::pmr::string = 0;
    /// A view over the value's bytes, valid until the value changes.
    [[nodiscard]] virtual auto Bytes() const noexcept -> std::string_view = 0;
    /// The first byte, or null when nothing is stored.
    [[nodiscard]] virtual auto data() const -> const void* = 0;
    [[nodiscard]] virtual auto empty() const -> bool = 0;
    /// Assigns `amount` bytes starting at `position` to `output`. False, with `output` untouched, when the
    /// range does not lie inside the value.
    virtual auto Extract(std::size_t amount, Data& output, std::size_t position = 0) const -> bool = 0;
    virtual auto Extract(std::uint8_t& output, std::size_t position = 0) const -> bool = 0;
    virtual auto Extract(std::uint16_t& output, std::size_t position = 0) const -> bool = 0;
    virtual auto Extract(std::uint32_t& output, std::size_t position = 0) const -> bool = 0;
    virtual auto Extract(std::uint64_t& output, std::size_t position = 0) const -> bool = 0;
    [[nodiscard]] virtual auto get() const -> std::span<const std::byte> = 0;
    /// True when nothing is stored or every byte is zero.
    [[nodiscard]] virtual auto IsNull() const -> bool = 0;
    [[nodiscard]] virtual auto size() const -> std::size_t = 0;

    virtual auto Assign(const Data& source) -> bool = 0;
    virtual auto Assign(std::string_view source) -> bool = 0;
    virtual auto Assign(const void* data, std::size_t size) -> bool = 0;
    /// Wipes and empties the value.
    virtual auto clear() -> void = 0;
    virtual auto Concatenate(std::string_view data) -> bool = 0;
    virtual auto Concatenate(const void* data, std::size_t size) -> bool = 0;
    [[nodiscard]] virtual auto data() -> void* = 0;
    [[nodiscard]] virtual auto get() -> std::span<std::byte> = 0;
    virtual auto DecodeHex(std::string_view hex) -> bool = 0;
    virtual auto Randomize(std::size_t size) -> bool = 0;
    virtual auto resize(std::size_t size) -> bool = 0;
    /// A writer that replaces the contents with exactly what it reserves.
    [[nodiscard]] virtual auto WriteInto() -> Writer = 0;

    virtual ~Data() = default;

protected:
    Data() = default;
    Data(const Data&) = default;
    Data(Data&&) = default;
    auto operator=(const Data&) -> Data& = default;
    auto operator=(Data&&) -> Data& = default;
};

/// Equal when the sizes agree and the bytes agree; the kind of value does not matter.
[[nodiscard]] auto operator==(const Data& lhs, const Data& rhs) noexcept -> bool;
/// Compares the common prefix as unsigned bytes; when it is equal the shorter value is less.
[[nodiscard]] auto operator<=>(const Data& lhs, const Data& rhs) noexcept -> std::strong_ordering;
} // namespace kessal::base
