#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <string_view>

#include "kessal/base/Data.hpp"

namespace kessal
{
/// A byte value of exactly N bytes kept inside the object. It never allocates and refuses every operation
/// that would change its length (false and one error line). A default value holds N zero bytes; a move
/// copies the bytes.
template <std::size_t N>
class FixedByteArray : virtual public base::Data
{
public:
    static_assert(N > 0u);

    [[nodiscard]] auto asHex() const -> std::string final;
    [[nodiscard]] auto asHex(allocator_type alloc) const -> std::pmr::string final;
    [[nodiscard]] auto Bytes() const noexcept -> std::string_view final;
    [[nodiscard]] auto data() const -> const void* final;
    /// Always false, also when every byte is zero.
    [[nodiscard]] auto empty() const -> bool final;
    /// Throws std::out_of_range "array::at" for an empty range at position N.
    auto Extract(std::size_t amount, Data& output, std::size_t position = 0) const -> bool final;
    auto Extract(std::uint8_t& output, std::size_t position = 0) const -> bool final;
    auto Extract(std::uint16_t& output, std::size_t position = 0) const -> bool final;
    auto Extract(std::uint32_t& output, std::size_t position = 0) const -> bool final;
    auto Extract(std::uint64_t& output, std::size_t position = 0) const -> bool final;
    [[nodiscard]] auto get() const -> std::span<const std::byte> final;
    [[nodiscard]] auto IsNull() const -> bool final;
    [[nodiscard]] auto size() const -> std::size_t final;

    /// Take exactly N bytes; any other length logs "wrong input size" and keeps the old bytes.
    auto Assign(const Data& source) -> bool final;
    auto Assign(std::string_view source) -> bool final;
    auto Assign(const void* data, std::size_t size) -> bool final;
    /// Wipes the bytes to zero; the size stays N.
    auto clear() -> void final;
    /// Always false.
    auto Concatenate(std::string_view data) -> bool final;
    auto Concatenate(const void* data, std::size_t size) -> bool final;
    [[nodiscard]] auto data() -> void* final;
    [[nodiscard]] auto get() -> std::span<std::byte> final;
    /// An optional "0x", then 2N or 2N - 1 digits. "" and "0x" change nothing and succeed; other lengths log
    /// "invalid size for input hex" and fail.
    auto DecodeHex(std::string_view hex) -> bool final;
    /// Only `size` == N succeeds.
    auto Randomize(std::size_t size) -> bool final;
    /// Always false.
    auto resize(std::size_t size) -> bool final;
    /// A writer over the value's own N bytes.
    [[nodiscard]] auto WriteInto() -> Writer final;

    FixedByteArray() noexcept;
    /// Raw bytes; throws std::out_of_range "input size <n> vs expected <N>" plus a stack trace on a
    /// length other than N.
    explicit FixedByteArray(std::string_view bytes);
    FixedByteArray(const FixedByteArray& rhs) noexcept;
    FixedByteArray(FixedByteArray&& rhs) noexcept;
    auto operator=(const FixedByteArray& rhs) noexcept -> FixedByteArray&;
    auto operator=(FixedByteArray&& rhs) noexcept -> FixedByteArray&;

    ~FixedByteArray() override;

private:
    std::array<std::byte, N> data_;
};

extern template class FixedByteArray<16>;
extern template class FixedByteArray<32>;
extern template class FixedByteArray<41>;
extern template class FixedByteArray<64>;
} // namespace kessal

namespace std
{
/// The first eight bytes read little-endian: the values are hashes or keys, already uniform.
template <std::size_t N>
struct hash<kessal::FixedByteArray<N>>
{
    auto operator()(const kessal::FixedByteArray<N>& value) const noexcept -> std::size_t
    {
        auto out = std::size_t{0};
        const auto bytes = value.get();

        for (auto i = std::min<std::size_t>(N, sizeof(out)); i > 0u; --i) {
            out = (out << 8u) | std::to_integer<std::size_t>(bytes[i - 1u]);
        }

        return out;
    }
};
} // namespace std
