#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

struct zmq_msg_t;

namespace kessal
{
class Writer;
} // namespace kessal

namespace kessal::network::zeromq
{
/// One part of a multipart message. It owns exactly one libzmq message object, so sending hands its bytes to
/// libzmq without a copy and receiving fills it in place. A frame holds at most 2^31 - 1 bytes. Not
/// synchronised: one thread at a time.
class Frame
{
public:
    /// The frame's bytes as a T. Throws std::runtime_error "Invalid frame size: N expected: M" unless the
    /// frame holds exactly sizeof(T) bytes. Integers travel in host byte order.
    template <typename T>
    requires(std::is_trivially_copyable_v<T>) [[nodiscard]] auto as() const noexcept(false) -> T
    {
        if (sizeof(T) != size()) { throw_size(sizeof(T)); }

        auto out = T{};
        std::memcpy(&out, data(), sizeof(T));

        return out;
    }
    [[nodiscard]] auto Bytes() const noexcept -> std::string_view;
    [[nodiscard]] auto data() const noexcept -> const void*;
    [[nodiscard]] auto size() const noexcept -> std::size_t;

    [[nodiscard]] auto data() noexcept -> void*;
    /// A writer whose one reservation of N bytes replaces the content by N uninitialised bytes.
    [[nodiscard]] auto WriteInto() noexcept(false) -> Writer;
    /// The underlying libzmq message object, for zmq_msg_send and zmq_msg_recv.
    operator zmq_msg_t*() noexcept;
    auto swap(Frame& rhs) noexcept -> void;

    /// An empty frame.
    Frame() noexcept;
    /// A frame of `size` bytes with unspecified content.
    explicit Frame(std::size_t size) noexcept;
    /// A copy of the bytes; nothing is copied for a null pointer or a zero size.
    Frame(const void* bytes, std::size_t size) noexcept;
    Frame(const Frame& rhs) noexcept;
    /// The source becomes an empty frame.
    Frame(Frame&& rhs) noexcept;
    auto operator=(const Frame& rhs) noexcept -> Frame&;
    /// Exchanges the two frames' contents.
    auto operator=(Frame&& rhs) noexcept -> Frame&;

    ~Frame();

private:
    // Storage for one zmq_msg_t (64 bytes, pointer aligned); checked against libzmq in the source.
    alignas(8) unsigned char msg_[64];

    [[nodiscard]] auto msg() const noexcept -> zmq_msg_t*;
    [[noreturn]] auto throw_size(std::size_t expected) const noexcept(false) -> void;
};

/// Equal when both have the same bytes.
[[nodiscard]] auto operator==(const Frame& lhs, const Frame& rhs) noexcept -> bool;
/// Byte-wise unsigned order; on an equal prefix the shorter frame is less.
[[nodiscard]] auto operator<=>(const Frame& lhs, const Frame& rhs) noexcept -> std::strong_ordering;
/// Pairwise comparison of two lists of frames; lists of different lengths are unequal.
[[nodiscard]] auto operator==(std::span<const Frame> lhs, std::span<const Frame> rhs) noexcept -> bool;
/// The list with fewer frames is less; with equal counts, the first unequal pair decides.
[[nodiscard]] auto operator<=>(std::span<const Frame> lhs, std::span<const Frame> rhs) noexcept
    -> std::strong_ordering;
/// "[hex][hex]...": each frame's bytes as lower-case hexadecimal in brackets.
[[nodiscard]] auto describe(std::span<const Frame> frames) noexcept(false) -> std::string;
} // namespace kessal::network::zeromq
