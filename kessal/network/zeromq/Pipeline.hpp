#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "kessal/network/zeromq/Types.hpp"

namespace kessal::network::zeromq
{
class Message;

namespace internal
{
class Pipeline;
} // namespace internal

/// The message pump of one long-lived service: one socket batch on a poll thread, whose every incoming
/// message reaches one callback on that thread with the receiving socket's id (8 bytes) put in front. Other
/// threads reach the service only through Push (to its own callback) and Send (out of its dealer socket);
/// neither waits for another sender, and each sender's messages keep their order. Any thread.
class Pipeline
{
public:
    class Imp;

    /// Builds the startup message of ConnectDealer from the connect result.
    using Startup = std::function<Message(bool)>;

    [[nodiscard]] auto BatchID() const noexcept -> zeromq::BatchID;
    /// Stops delivery: later calls are refused and no further message reaches the callback. Always true.
    auto Close() const noexcept -> bool;
    /// Connects the dealer socket on the batch's thread; `startup`, when set, gets the result and its message
    /// goes to the callback as it is. True when scheduled.
    auto ConnectDealer(std::string_view endpoint, Startup startup) const noexcept -> bool;
    [[nodiscard]] auto ConnectionIDDealer() const noexcept -> socket::ID;
    [[nodiscard]] auto ConnectionIDInternal() const noexcept -> socket::ID;
    [[nodiscard]] auto ConnectionIDPull() const noexcept -> socket::ID;
    [[nodiscard]] auto ConnectionIDSubscribe() const noexcept -> socket::ID;
    [[nodiscard]] auto Internal() const noexcept -> internal::Pipeline&;
    /// To the service's own callback; false once closed.
    auto Push(Message&& message) const noexcept -> bool;
    /// Out of the dealer socket, unchanged; false once closed.
    auto Send(Message&& message) const noexcept -> bool;
    /// Connects the subscribe socket on the batch's thread. True when scheduled.
    auto SubscribeTo(std::string_view endpoint) const noexcept -> bool;

    explicit Pipeline(std::unique_ptr<Imp> imp) noexcept;
    Pipeline(const Pipeline&) = delete;
    Pipeline(Pipeline&& rhs) noexcept;
    auto operator=(const Pipeline&) -> Pipeline& = delete;
    auto operator=(Pipeline&&) -> Pipeline& = delete;

    ~Pipeline();

private:
    std::unique_ptr<Imp> imp_;
};
} // namespace kessal::network::zeromq
