#pragma once

#include <span>
#include <string_view>

#include "kessal/api/network/zap/Shared.hpp"

namespace kessal::network::zeromq
{
class Frame;
class Message;
} // namespace kessal::network::zeromq

namespace kessal::api::network::zap
{
/// A ZAP request as libzmq sends it: the frames after the delimiter, viewed in place.
struct Request
{
    std::string_view version_;
    std::string_view id_;
    std::string_view domain_;
    std::string_view address_;
    std::string_view identity_;
    std::string_view mechanism_;
    /// What the mechanism adds (none for NULL, name and password for PLAIN, the key for CURVE).
    std::span<const kessal::network::zeromq::Frame> credentials_;
};

/// Reads the payload of a request. Throws std::runtime_error "received invalid ZAP message" for fewer than
/// six frames and "invalid ZAP version" for a version other than "1.0".
[[nodiscard]] auto read_request(std::span<const kessal::network::zeromq::Frame> payload) noexcept(false)
    -> Request;
/// The handler's own answer to a request that read: the request's routing frames, a delimiter, then the
/// version, the request id, the status code and empty status text, user id and metadata.
[[nodiscard]] auto make_reply(const kessal::network::zeromq::Message& message, const Request& request,
                              Status status) noexcept(false) -> kessal::network::zeromq::Message;
} // namespace kessal::api::network::zap
