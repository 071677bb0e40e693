#pragma once

#include <cstdint>
#include <string_view>

#include "kessal/core/FixedByteArray.hpp"

namespace kessal
{
class Writer;
} // namespace kessal

namespace kessal::util::storage::file
{
/// Where one item of a bulk file set lives: its global position and its size. Stored as 16 bytes, the
/// position then the size, each unsigned 64-bit little-endian.
class Index
{
public:
    static constexpr auto serialized_size_ = std::size_t{16};

    [[nodiscard]] auto empty() const noexcept -> bool { return 0u == size_; }
    [[nodiscard]] auto ItemSize() const noexcept -> std::uint64_t { return size_; }
    [[nodiscard]] auto MemoryPosition() const noexcept -> std::uint64_t { return position_; }
    /// False, with "insufficient space for serialization", when the writer cannot give 16 bytes.
    auto Serialize(Writer&& out) const noexcept -> bool;
    [[nodiscard]] auto Serialize() const noexcept -> FixedByteArray<serialized_size_>;

    /// Reads the first 16 bytes. Throws std::runtime_error "invalid byte range" for an empty input and "wrong
    /// size for byte range" for a shorter one.
    auto Deserialize(std::string_view bytes) noexcept(false) -> void;
    auto SetItemSize(std::uint64_t value) noexcept -> void { size_ = value; }
    auto SetMemoryPosition(std::uint64_t value) noexcept -> void { position_ = value; }

    Index() noexcept = default;
    Index(std::uint64_t position, std::uint64_t size) noexcept
        : position_(position)
        , size_(size)
    {}

    friend auto operator==(const Index&, const Index&) noexcept -> bool = default;

private:
    std::uint64_t position_{0};
    std::uint64_t size_{0};
};
} // namespace kessal::util::storage::file
