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

namespace kessal::network::zeromq
{
class Message;
} // namespace kessal::network::zeromq

namespace kessal::api::eventloop
{
/// An event loop that an owner (the library context, a session, a client session) runs on a socket batch of
/// its own. Every hook is handed the owner's facade; the hooks come in the order and on the threads the
/// generic event-loop processor gives (kessal::util::EventLoop). A hook that returns false or throws ends the
/// loop.
template <typename Owner>
class Loop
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
    virtual auto Run(const Owner& owner, const util::eventloop::state::PreInit& state,
                     util::eventloop::Socket self, std::span<util::eventloop::Socket> internal,
                     std::span<util::eventloop::Socket> external, Strategy alloc) noexcept(false) -> bool = 0;
    virtual auto Run(const Owner&, const util::eventloop::state::Init&, Strategy) noexcept(false) -> bool
    {
        return true;
    }
    virtual auto Run(const Owner&, const util::eventloop::state::Prepare&, Strategy) noexcept(false) -> bool
    {
        return true;
    }
    virtual auto Run(const Owner& owner, const util::eventloop::state::ProcessMessage& state,
                     util::eventloop::SocketIndex index, WorkType type, Message&& message,
                     Strategy alloc) noexcept(false) -> bool = 0;
    virtual auto Run(const Owner&, const util::eventloop::state::Finish&, Strategy) noexcept(false) -> bool
    {
        return true;
    }
    virtual auto Run(const Owner&, const util::eventloop::state::Reset&, Strategy) noexcept(false) -> bool
    {
        return true;
    }
    virtual auto Run(const Owner&, const util::eventloop::state::Shutdown&, Strategy) noexcept(false) -> void
    {}

    Loop() = default;
    Loop(const Loop&) = delete;
    Loop(Loop&&) = delete;
    auto operator=(const Loop&) -> Loop& = delete;
    auto operator=(Loop&&) -> Loop& = delete;

    virtual ~Loop() = default;
};
} // namespace kessal::api::eventloop
