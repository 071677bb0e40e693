#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "kessal/network/zeromq/socket/Types.hpp"
#include "kessal/util/alloc/Strategy.hpp"
#include "kessal/util/eventloop/Handles.hpp"
#include "kessal/util/eventloop/Types.hpp"

namespace kessal::api
{
class Context;
} // namespace kessal::api

namespace kessal::network::zeromq
{
class Message;
} // namespace kessal::network::zeromq

namespace kessal::api
{
/// An event loop of the library context, such as the log printer. The context runs it on a socket batch of
/// its own and hands it the context's facade in every hook; the hooks come in the order and on the threads
/// the generic event-loop processor gives (kessal::util::EventLoop). The loop ends at the end of the
/// context's shutdown, after its sessions, or earlier when a hook returns false or throws.
class EventLoop
{
public:
    using Message = kessal::network::zeromq::Message;
    using SocketType = kessal::network::zeromq::socket::Type;
    using Strategy = util::alloc::Strategy;
    using WorkType = std::optional<std::uint16_t>;

    /// The prefix of every log line of the loop.
    [[nodiscard]] virtual auto Description() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto RequestedInternalSockets() const noexcept -> std::span<const SocketType>
    {
        return {};
    }
    [[nodiscard]] virtual auto RequestedExternalSockets() const noexcept -> std::span<const SocketType>
    {
        return {};
    }
    [[nodiscard]] virtual auto RequestedTimerCount() const noexcept -> std::size_t { return 0; }

    /// Binds and connects the loop's sockets.
    virtual auto Run(const api::Context& context, const util::eventloop::state::PreInit& state,
                     util::eventloop::Socket self, std::span<util::eventloop::Socket> internal,
                     std::span<util::eventloop::Socket> external, Strategy alloc) noexcept(false) -> bool = 0;
    virtual auto Run(const api::Context&, const util::eventloop::state::Init&, Strategy) noexcept(false)
        -> bool
    {
        return true;
    }
    virtual auto Run(const api::Context&, const util::eventloop::state::Prepare&, Strategy) noexcept(false)
        -> bool
    {
        return true;
    }
    virtual auto Run(const api::Context& context, const util::eventloop::state::ProcessMessage& state,
                     util::eventloop::SocketIndex index, WorkType type, Message&& message,
                     Strategy alloc) noexcept(false) -> bool = 0;
    virtual auto Run(const api::Context&, const util::eventloop::state::Finish&, Strategy) noexcept(false)
        -> bool
    {
        return true;
    }
    virtual auto Run(const api::Context&, const util::eventloop::state::Reset&, Strategy) noexcept(false)
        -> bool
    {
        return true;
    }
    virtual auto Run(const api::Context&, const util::eventloop::state::Shutdown&, Strategy) noexcept(false)
        -> void
    {}

    EventLoop() = default;
    EventLoop(const EventLoop&) = delete;
    EventLoop(EventLoop&&) = delete;
    auto operator=(const EventLoop&) -> EventLoop& = delete;
    auto operator=(EventLoop&&) -> EventLoop& = delete;

    virtual ~EventLoop() = default;
};
} // namespace kessal::api
