#pragma once

#include <span>
#include <string_view>

#include "kessal/network/zeromq/Context.internal.hpp"
#include "kessal/network/zeromq/Types.hpp"
#include "kessal/util/eventloop/Queues.hpp"

namespace kessal::network::zeromq::internal
{
/// What the actor framework needs of a pipeline. The *FromThread operations and ExtraSocket may only run on
/// the batch's poll thread, that is from within the callback.
class Pipeline
{
public:
    /// Whether messages from this socket come from outside the process.
    [[nodiscard]] virtual auto IsExternal(socket::ID id) const noexcept -> bool = 0;
    /// Throws std::out_of_range "invalid extra socket index".
    [[nodiscard]] virtual auto ExtraSocket(std::size_t index) noexcept(false) -> zeromq::Socket& = 0;
    /// Later messages go to the new function.
    virtual auto SetCallback(ReceiveCallback callback) const noexcept -> void = 0;
    virtual auto PullFromThread(std::string_view endpoint) noexcept -> bool = 0;
    /// Sends each queued message through the socket at its index of Sockets(); what a socket refuses stays
    /// queued, in front. True when everything left.
    virtual auto Send(const util::Logger& log, std::string_view name,
                      util::eventloop::GuardedMessageQueues& queues) noexcept -> bool = 0;
    virtual auto SendFromThread(Message&& message) noexcept -> bool = 0;
    virtual auto SubscribeFromThread(std::string_view endpoint) noexcept -> bool = 0;
    /// Every socket of the batch but the two receivers: subscribe, pull, dealer, loopback push, extras.
    [[nodiscard]] virtual auto Sockets() noexcept -> std::span<zeromq::Socket> = 0;

    Pipeline() = default;
    Pipeline(const Pipeline&) = delete;
    Pipeline(Pipeline&&) = delete;
    auto operator=(const Pipeline&) -> Pipeline& = delete;
    auto operator=(Pipeline&&) -> Pipeline& = delete;

    virtual ~Pipeline() = default;
};
} // namespace kessal::network::zeromq::internal
