#pragma once

#include <cstddef>

#include "kessal/network/zeromq/Frame.hpp"

namespace google::protobuf
{
class MessageLite;
} // namespace google::protobuf

namespace kessal::factory
{
/// A frame of `size` bytes with unspecified content.
[[nodiscard]] auto ZMQFrame(std::size_t size) noexcept -> network::zeromq::Frame;
/// A copy of the bytes; nothing is copied for a null pointer or a zero size.
[[nodiscard]] auto ZMQFrame(const void* bytes, std::size_t size) noexcept -> network::zeromq::Frame;
/// The serialised record; throws std::runtime_error when it does not serialise.
[[nodiscard]] auto ZMQFrame(const google::protobuf::MessageLite& record) noexcept(false)
    -> network::zeromq::Frame;
} // namespace kessal::factory
