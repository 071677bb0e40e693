#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace kessal
{
class Writer;

/// A mutable view of bytes (a pointer and a count) that owns nothing: what a Writer reservation returns, and
/// the cursor serialisers advance while they write a message field by field. An empty buffer (null pointer,
/// zero size) is the failure value of every reservation. One thread at a time.
class WriteBuffer
{
public:
    [[nodiscard]] auto as_span() const noexcept -> std::span<std::byte> { return {data_, size_}; }
    [[nodiscard]] auto as_string_view() const noexcept -> std::string_view
    {
        return {reinterpret_cast<const char*>(data_), size_};
    }
    [[nodiscard]] auto data() const noexcept -> std::byte* { return data_; }
    /// True exactly when n is not 0 and the size equals n: a buffer is never valid for 0 bytes.
    [[nodiscard]] auto IsValid(std::size_t n) const noexcept -> bool { return (0u != n) && (size_ == n); }
    [[nodiscard]] auto size() const noexcept -> std::size_t { return size_; }

    /// Advances the start by the smaller of n and the size. Returns whether n did not exceed the size.
    auto RemovePrefix(std::size_t n) noexcept -> bool;
    /// A writer over the next min(n, size) bytes; the buffer advances past them at once, whether or not the
    /// writer is used. A field larger than the room left thus fails its reservation and leaves the cursor at
    /// the end.
    [[nodiscard]] auto Write(std::size_t n) noexcept -> Writer;

    WriteBuffer() noexcept = default;
    WriteBuffer(std::span<std::byte> bytes) noexcept
        : data_(bytes.data())
        , size_(bytes.size())
    {}

private:
    std::byte* data_{nullptr};
    std::size_t size_{0};
};
} // namespace kessal
