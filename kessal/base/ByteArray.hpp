#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>

#include "kessal/base/Data.hpp"
#include "kessal/util/HexType.hpp"
#include "kessal/util/pmr/Allocated.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal::base
{
class ByteArrayPrivate;

/// An owned, growable byte value. Its bytes live in the allocator it was built with; moves between
/// objects of one memory resource exchange a pointer, moves between resources copy.
class ByteArray : virtual public Data, virtual public util::pmr::Allocated
{
public:
    using allocator_type = Data::allocator_type;

    /// An array holding exactly `bytes`.
    [[nodiscard]] static auto FromBytes(std::initializer_list<std::byte> bytes, allocator_type alloc = {})
        -> ByteArray;

    [[nodiscard]] auto asHex() const -> std::string final;
    [[nodiscard]] auto asHex(allocator_type alloc) const -> std::pmr::string final;
    [[nodiscard]] auto Bytes() const noexcept -> std::string_view final;
    [[nodiscard]] auto data() const -> const void* final;
    [[nodiscard]] auto empty() const -> bool final;
    auto Extract(std::size_t amount, Data& output, std::size_t position = 0) const -> bool final;
    auto Extract(std::uint8_t& output, std::size_t position = 0) const -> bool final;
    auto Extract(std::uint16_t& output, std::size_t position = 0) const -> bool final;
    auto Extract(std::uint32_t& output, std::size_t position = 0) const -> bool final;
    auto Extract(std::uint64_t& output, std::size_t position = 0) const -> bool final;
    [[nodiscard]] auto get() const -> std::span<const std::byte> final;
    [[nodiscard]] auto IsNull() const -> bool final;
    [[nodiscard]] auto size() const -> std::size_t final;

    auto Assign(const Data& source) -> bool final;
    auto Assign(std::string_view source) -> bool final;
    auto Assign(const void* data, std::size_t size) -> bool final;
    auto clear() -> void final;
    auto Concatenate(std::string_view data) -> bool final;
    auto Concatenate(const void* data, std::size_t size) -> bool final;
    [[nodiscard]] auto data() -> void* final;
    [[nodiscard]] auto get() -> std::span<std::byte> final;
    /// Lenient reader of internal hex text: an optional "0x", an odd length padded with a leading "0", each
    /// pair read as strtol reads it. Fails only for a one-character text. Use the strict reader in
    /// kessal/core/Hex.hpp for text from outside.
    auto DecodeHex(std::string_view hex) -> bool final;
    /// Wipes, then stores `size` random bytes. False, and empty, for 0.
    auto Randomize(std::size_t size) -> bool final;
    /// Wipes, then stores `size` zero bytes; the old bytes are not kept.
    auto resize(std::size_t size) -> bool final;
    /// Reservations fill with 0x33; truncation pads with zeros or cuts.
    [[nodiscard]] auto WriteInto() -> Writer final;

    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;

    auto operator+=(const Data& rhs) -> ByteArray&;
    auto operator+=(std::string_view rhs) -> ByteArray&;
    auto operator+=(std::uint8_t rhs) -> ByteArray&;
    /// Appends the four bytes, most significant first.
    auto operator+=(std::uint32_t rhs) -> ByteArray&;
    /// Both arrays must share a memory resource (or equal ones).
    auto swap(ByteArray& rhs) noexcept -> void;

    ByteArray(allocator_type alloc = {});
    ByteArray(std::uint8_t value, allocator_type alloc = {});
    /// The four bytes of `value`, big-endian.
    ByteArray(std::uint32_t value, allocator_type alloc = {});
    ByteArray(std::size_t size, const void* data, allocator_type alloc = {});
    ByteArray(std::string_view bytes, allocator_type alloc = {});
    /// Throws std::invalid_argument "unable to decode input as hex" when DecodeHex fails.
    ByteArray(const util::HexType&, std::string_view hex, allocator_type alloc = {});
    ByteArray(const Data& rhs, allocator_type alloc = {});
    ByteArray(std::unique_ptr<ByteArrayPrivate, util::pmr::Deleter> imp, allocator_type alloc = {});
    ByteArray(const ByteArray& rhs, allocator_type alloc = {});
    ByteArray(ByteArray&& rhs);
    ByteArray(ByteArray&& rhs, allocator_type alloc);
    auto operator=(const ByteArray& rhs) -> ByteArray&;
    auto operator=(ByteArray&& rhs) -> ByteArray&;

    ~ByteArray() override;

private:
    ByteArrayPrivate* imp_;
};
} // namespace kessal::base
