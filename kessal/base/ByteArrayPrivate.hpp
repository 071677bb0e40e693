#pragma once

#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kessal/util/alloc/Aware.hpp"

namespace kessal
{
class Writer;
class WriteBuffer;
} // namespace kessal

namespace kessal::base
{
class Data;

/// The byte store behind ByteArray, Secret and the identifiers. Views, hex and extraction read the
/// first size() bytes, so a derived store can hide a trailing byte by overriding size().
class ByteArrayPrivate : virtual public util::alloc::Aware
{
public:
    using Vector = std::pmr::vector<std::byte>;

    [[nodiscard]] auto get_allocator() const noexcept -> allocator_type override;
    [[nodiscard]] auto get_deleter() noexcept -> delete_function override;
    /// A copy of this store, of the same most derived type, allocated from `alloc`.
    [[nodiscard]] virtual auto clone(allocator_type alloc) const -> ByteArrayPrivate*;
    [[nodiscard]] virtual auto size() const noexcept -> std::size_t;
    /// Replaces the contents with a copy; null or 0 empties. Never wipes the old bytes.
    virtual auto Assign(const void* data, std::size_t size) -> bool;
    /// Reservations fill with 0x33; truncation pads with zeros or cuts.
    [[nodiscard]] virtual auto WriteInto() -> Writer;

    [[nodiscard]] auto asHex() const -> std::string;
    [[nodiscard]] auto asHex(allocator_type alloc) const -> std::pmr::string;
    [[nodiscard]] auto Bytes() const noexcept -> std::string_view;
    [[nodiscard]] auto data() const noexcept -> const void*;
    [[nodiscard]] auto data() noexcept -> void*;
    [[nodiscard]] auto empty() const noexcept -> bool;
    auto Extract(std::size_t amount, Data& output, std::size_t position) const -> bool;
    auto Extract(std::uint8_t& output, std::size_t position) const noexcept -> bool;
    auto Extract(std::uint16_t& output, std::size_t position) const noexcept -> bool;
    auto Extract(std::uint32_t& output, std::size_t position) const noexcept -> bool;
    auto Extract(std::uint64_t& output, std::size_t position) const noexcept -> bool;
    /// All stored bytes, whatever size() says.
    [[nodiscard]] auto get() const noexcept -> std::span<const std::byte>;
    [[nodiscard]] auto get() noexcept -> std::span<std::byte>;
    [[nodiscard]] auto IsNull() const noexcept -> bool;

    auto Assign(std::string_view source) -> bool;
    auto clear() noexcept -> void;
    auto Concatenate(const void* data, std::size_t size) -> bool;
    auto Concatenate(std::string_view data) -> bool;
    auto DecodeHex(std::string_view hex) -> bool;
    auto Randomize(std::size_t size) -> bool;
    auto resize(std::size_t size) -> bool;

    ByteArrayPrivate(allocator_type alloc) noexcept;
    ByteArrayPrivate(const void* data, std::size_t size, allocator_type alloc);
    ByteArrayPrivate(const ByteArrayPrivate& rhs, allocator_type alloc);
    ByteArrayPrivate(const ByteArrayPrivate&) = delete;
    ByteArrayPrivate(ByteArrayPrivate&&) = delete;
    auto operator=(const ByteArrayPrivate&) -> ByteArrayPrivate& = delete;
    auto operator=(ByteArrayPrivate&&) -> ByteArrayPrivate& = delete;

    ~ByteArrayPrivate() override;

protected:
    Vector data_;

    /// Zeroes every stored byte, then empties the vector; the capacity stays.
    auto wipe() noexcept -> void;
    /// The integer forms of Extract: big-endian, nothing read unless the whole width is inside.
    template <typename Integer>
    auto extract_integer(Integer& output, std::size_t position) const noexcept -> bool;
};
} // namespace kessal::base
