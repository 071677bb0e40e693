#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "kessal/network/zeromq/Message.hpp"
#include "kessal/network/zeromq/curve/Client.hpp"

namespace kessal::network::zeromq::socket
{
/// What a request got back: `Received` with the reply, or `Timeout` or `Failed` with an empty message.
enum class SendStatus : std::int8_t
{
    Timeout = -1,
    Failed = 0,
    Received = 2,
};
using SendResult = std::pair<SendStatus, Message>;

/// A request socket that connects and waits for each reply on the calling thread.
class Request : virtual public curve::Client
{
public:
    /// Sends and waits at most the receive timeout (5 s unless set) for the reply; callers on one socket take
    /// turns. Ends early when the socket is closed.
    virtual auto Send(Message&& message) const noexcept -> SendResult = 0;
    virtual auto SetSocksProxy(std::string_view proxy) const noexcept -> bool = 0;
    [[nodiscard]] virtual auto clone() const noexcept(false) -> std::unique_ptr<Request> = 0;
};
} // namespace kessal::network::zeromq::socket
