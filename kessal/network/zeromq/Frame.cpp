#include "kessal/network/zeromq/Frame.hpp"

#include <google/protobuf/message_lite.h>
#include <zmq.h>

#include <algorithm>
#include <limits>
#include <new>
#include <source_location>
#include <stdexcept>

#include "kessal/core/Hex.hpp"
#include "kessal/core/WriteBuffer.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/network/zeromq/Frame.factory.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::network::zeromq
{
namespace
{
static_assert(sizeof(zmq_msg_t) == 64);
static_assert(alignof(zmq_msg_t) <= 8);

constexpr auto max_frame_ = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());

auto init_size(zmq_msg_t* msg, std::size_t size) noexcept -> void
{
    if ((max_frame_ < size) || (0 != ::zmq_msg_init_size(msg, size))) { util::assertion_failure(); }
}
} // namespace

Frame::Frame() noexcept
{
    ::zmq_msg_init(msg());
}

Frame::Frame(std::size_t size) noexcept
{
    init_size(msg(), size);
}

Frame::Frame(const void* bytes, std::size_t size) noexcept
{
    if ((nullptr == bytes) || (0 == size)) {
        ::zmq_msg_init(msg());
    } else {
        init_size(msg(), size);
        std::memcpy(::zmq_msg_data(msg()), bytes, size);
    }
}

Frame::Frame(const Frame& rhs) noexcept
    : Frame(rhs.data(), rhs.size())
{}

Frame::Frame(Frame&& rhs) noexcept
{
    ::zmq_msg_init(msg());
    ::zmq_msg_move(msg(), rhs.msg());
}

auto Frame::operator=(const Frame& rhs) noexcept -> Frame&
{
    if (this != &rhs) {
        auto copy = Frame{rhs};
        swap(copy);
    }

    return *this;
}

auto Frame::operator=(Frame&& rhs) noexcept -> Frame&
{
    swap(rhs);

    return *this;
}

Frame::~Frame()
{
    ::zmq_msg_close(msg());
}

auto Frame::Bytes() const noexcept -> std::string_view
{
    return {static_cast<const char*>(data()), size()};
}

auto Frame::data() const noexcept -> const void*
{
    return ::zmq_msg_data(msg());
}

auto Frame::data() noexcept -> void*
{
    return ::zmq_msg_data(msg());
}

auto Frame::msg() const noexcept -> zmq_msg_t*
{
    // libzmq's accessors take non-const pointers even for reads.
    return std::launder(reinterpret_cast<zmq_msg_t*>(const_cast<unsigned char*>(msg_)));
}

Frame::operator zmq_msg_t*() noexcept
{
    return msg();
}

auto Frame::size() const noexcept -> std::size_t
{
    return ::zmq_msg_size(msg());
}

auto Frame::swap(Frame& rhs) noexcept -> void
{
    if (this == &rhs) { return; }

    // A libzmq message object may not be copied bytewise, so the exchange goes through zmq_msg_move.
    auto temp = Frame{};
    ::zmq_msg_move(temp.msg(), msg());
    ::zmq_msg_move(msg(), rhs.msg());
    ::zmq_msg_move(rhs.msg(), temp.msg());
}

auto Frame::throw_size(std::size_t expected) const noexcept(false) -> void
{
    throw std::runtime_error{"Invalid frame size: " + std::to_string(size()) +
                             " expected: " + std::to_string(expected)};
}

auto Frame::WriteInto() noexcept(false) -> Writer
{
    return Writer{[this](std::size_t size) -> WriteBuffer {
                      auto replacement = Frame{size};
                      swap(replacement);

                      return WriteBuffer{std::span<std::byte>{static_cast<std::byte*>(data()), this->size()}};
                  },
                  {},
                  {}};
}

auto operator==(const Frame& lhs, const Frame& rhs) noexcept -> bool
{
    return lhs.Bytes() == rhs.Bytes();
}

auto operator<=>(const Frame& lhs, const Frame& rhs) noexcept -> std::strong_ordering
{
    const auto a = lhs.Bytes();
    const auto b = rhs.Bytes();

    return std::lexicographical_compare_three_way(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) <=> static_cast<unsigned char>(y);
    });
}

auto operator==(std::span<const Frame> lhs, std::span<const Frame> rhs) noexcept -> bool
{
    return std::equal(lhs.begin(), lhs.end(), rhs.begin(), rhs.end());
}

auto operator<=>(std::span<const Frame> lhs, std::span<const Frame> rhs) noexcept -> std::strong_ordering
{
    if (const auto count = lhs.size() <=> rhs.size(); std::is_neq(count)) { return count; }

    for (auto i = std::size_t{0}; i < lhs.size(); ++i) {
        if (const auto order = lhs[i] <=> rhs[i]; std::is_neq(order)) { return order; }
    }

    return std::strong_ordering::equal;
}

auto describe(std::span<const Frame> frames) noexcept(false) -> std::string
{
    auto out = std::string{};

    for (const auto& frame : frames) {
        const auto bytes = frame.Bytes();
        out.push_back('[');
        out.append(to_hex(reinterpret_cast<const std::byte*>(bytes.data()), bytes.size()));
        out.push_back(']');
    }

    return out;
}
} // namespace kessal::network::zeromq

namespace kessal::factory
{
auto ZMQFrame(std::size_t size) noexcept -> network::zeromq::Frame
{
    return network::zeromq::Frame{size};
}

auto ZMQFrame(const void* bytes, std::size_t size) noexcept -> network::zeromq::Frame
{
    return network::zeromq::Frame{bytes, size};
}

auto ZMQFrame(const google::protobuf::MessageLite& record) noexcept(false) -> network::zeromq::Frame
{
    auto out = network::zeromq::Frame{record.ByteSizeLong()};

    if ((0 < out.size()) && (false == record.SerializeToArray(out.data(), static_cast<int>(out.size())))) {
        throw std::runtime_error{"failed to serialize record"};
    }

    return out;
}
} // namespace kessal::factory
