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

namespace kessal::api::session
{
class Basic;
} // namespace kessal::api::session

namespace kessal::network::zeromq
{
class Message;
} // namespace kessal::network::zeromq

namespace kessal::util
{
/// A long-lived service that an event-loop processor runs. The processor calls the hooks in a fixed order:
/// PreInit on the thread that starts the loop (bind and connect here), then on a pool thread, one run at a
/// time, Init once, and for every run Prepare, ProcessMessage for each message in arrival order and Finish;
/// Reset (endpoint changes) and Shutdown run on the loop's poll thread. A hook that returns false or throws
/// stops the loop. Every hook is handed the owner's API object first.
class EventLoop
{
public:
    using Basic = api::session::Basic;
    using Message = network::zeromq::Message;
    using SocketType = network::zeromq::socket::Type;
    using Strategy = alloc::Strategy;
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

    virtual auto Run(const Basic&, const eventloop::state::PreInit&, eventloop::Socket,
                     std::span<eventloop::Socket>, std::span<eventloop::Socket>, Strategy) noexcept(false)
        -> bool
    {
        return true;
    }
    virtual auto Run(const Basic&, const eventloop::state::Init&, Strategy) noexcept(false) -> bool
    {
        return true;
    }
    virtual auto Run(const Basic&, const eventloop::state::Prepare&, Strategy) noexcept(false) -> bool
    {
        return true;
    }
    virtual auto Run(const Basic& api, const eventloop::state::ProcessMessage& state,
                     eventloop::SocketIndex index, WorkType type, Message&& message,
                     Strategy alloc) noexcept(false) -> bool = 0;
    virtual auto Run(const Basic&, const eventloop::state::Finish&, Strategy) noexcept(false) -> bool
    {
        return true;
    }
    virtual auto Run(const Basic&, const eventloop::state::Reset&, Strategy) noexcept(false) -> bool
    {
        return true;
    }
    virtual auto Run(const Basic&, const eventloop::state::Shutdown&, Strategy) noexcept(false) -> void {}

    EventLoop() = default;
    EventLoop(const EventLoop&) = delete;
    EventLoop(EventLoop&&) = delete;
    auto operator=(const EventLoop&) -> EventLoop& = delete;
    auto operator=(EventLoop&&) -> EventLoop& = delete;

    virtual ~EventLoop() = default;

protected:
    /// Throws std::out_of_range past the last socket.
    [[nodiscard]] static auto get_socket(const eventloop::state::ProcessMessage& state,
                                         eventloop::SocketIndex index) noexcept(false) -> eventloop::Socket;
    [[nodiscard]] static auto get_socket(const eventloop::state::Init& state,
                                         eventloop::SocketIndex index) noexcept(false) -> eventloop::Socket;
    [[nodiscard]] static auto get_socket(const eventloop::state::Reset& state,
                                         eventloop::SocketIndex index) noexcept(false) -> eventloop::Socket;
    /// Throws std::out_of_range past the last timer.
    [[nodiscard]] static auto get_timer(const eventloop::state::ProcessMessage& state,
                                        eventloop::TimerIndex index) noexcept(false) -> eventloop::Timer;
};
} // namespace kessal::util
