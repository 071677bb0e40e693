#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string_view>

#include "kessal/base/Data.hpp"

namespace kessal
{
/// A 32-byte value that behaves exactly as FixedByteArray<32>: the key of stored objects and the base of
/// the blockchain hashes.
class Hash : virtual public base::Data
{
public:
    static constexpr std::size_t Size = 32;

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
    auto DecodeHex(std::string_view hex) -> bool final;
    auto Randomize(std::size_t size) -> bool final;
    auto resize(std::size_t size) -> bool final;
    [[nodiscard]] auto WriteInto() -> Writer final;

    Hash() noexcept;
    /// Raw bytes; throws std::out_of_range "input size <n> vs expected 32" plus a stack trace on any
    /// other length.
    explicit Hash(std::string_view bytes);
    Hash(const Hash& rhs) noexcept;
    Hash(Hash&& rhs) noexcept;
    auto operator=(const Hash& rhs) noexcept -> Hash&;
    auto operator=(Hash&& rhs) noexcept -> Hash&;

    ~Hash() override;

private:
    std::array<std::byte, Size> data_;
};
} // namespace kessal

namespace std
{
/// The first eight bytes read little-endian.
template <>
struct hash<kessal::Hash>
{
    auto operator()(const kessal::Hash& value) const noexcept -> std::size_t;
};
} // namespace std
