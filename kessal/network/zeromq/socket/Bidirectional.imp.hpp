#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "kessal/network/zeromq/socket/Receiver.imp.hpp"

namespace kessal::network::zeromq::socket::implementation
{
/// A receiving socket that also sends from any thread. Only the receiving thread touches the main libzmq
/// socket: senders hand their messages to an internal push socket, whose pull side the thread polls beside
/// the main socket and forwards.
class Bidirectional : public Receiver
{
public:
    Bidirectional(const Bidirectional&) = delete;
    Bidirectional(Bidirectional&&) = delete;
    auto operator=(const Bidirectional&) -> Bidirectional& = delete;
    auto operator=(Bidirectional&&) -> Bidirectional& = delete;

    ~Bidirectional() override;

protected:
    /// Binds and connects the internal pair and starts the thread; call it from the most derived constructor.
    auto init() noexcept -> void;
    /// Any thread; false once the socket is closing or when the internal pair never came up.
    auto send(Message&& message) const noexcept -> bool;
    auto shutdown(const Lock& lock) const noexcept -> void final;
    auto thread() const noexcept -> void final;

    Bidirectional(const zeromq::internal::Context& context, socket::Type type, Direction direction,
                  ListenCallback& callback, std::string_view threadName) noexcept;

private:
    const std::string endpoint_;
    mutable std::mutex send_lock_;
    mutable void* push_socket_;
    mutable void* pull_socket_;
    mutable bool linked_;
};
} // namespace kessal::network::zeromq::socket::implementation
