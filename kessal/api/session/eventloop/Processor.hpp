#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "kessal/util/EventLoop.hpp"

namespace kessal::api
{
class Session;
namespace internal
{
class Session;
} // namespace internal
namespace session
{
class EventLoop;
} // namespace session
} // namespace kessal::api

namespace kessal::util::eventloop
{
class Processor2;
} // namespace kessal::util::eventloop

namespace kessal::api::session::eventloop
{
/// Runs one event loop of a session on the generic event-loop processor: hands the session's public object to
/// every hook of the loop, keeps the session alive while the loop runs and ends the loop when the session
/// publishes its shutdown notice on its shutdown endpoint. Adds no message handling of its own.
class Processor final : public util::EventLoop
{
public:
    using Builder =
        std::function<std::shared_ptr<session::EventLoop>(const api::Session&, util::alloc::Strategy)>;

    /// Makes the loop with `builder` and starts it on a socket batch of its own: what a session's
    /// StartSessionEventLoop does. Null, with an error line, when there is no session ("session not
    /// initialized"), the builder is empty ("invalid builder"), makes no loop ("failed to allocate event loop
    /// processor") or the loop does not start.
    [[nodiscard]] static auto Start(std::shared_ptr<const api::internal::Session> session,
                                    const Builder& builder, util::alloc::Strategy alloc) noexcept
        -> std::shared_ptr<util::eventloop::Processor2>;

    auto Description() const noexcept -> std::string_view final;
    auto RequestedInternalSockets() const noexcept -> std::span<const SocketType> final;
    auto RequestedExternalSockets() const noexcept -> std::span<const SocketType> final;
    auto RequestedTimerCount() const noexcept -> std::size_t final;

    auto Run(const Basic&, const util::eventloop::state::PreInit& state, util::eventloop::Socket self,
             std::span<util::eventloop::Socket> internal, std::span<util::eventloop::Socket> external,
             Strategy alloc) noexcept(false) -> bool final;
    auto Run(const Basic&, const util::eventloop::state::Init& state, Strategy alloc) noexcept(false)
        -> bool final;
    auto Run(const Basic&, const util::eventloop::state::Prepare& state, Strategy alloc) noexcept(false)
        -> bool final;
    auto Run(const Basic&, const util::eventloop::state::ProcessMessage& state,
             util::eventloop::SocketIndex index, WorkType type, Message&& message,
             Strategy alloc) noexcept(false) -> bool final;
    auto Run(const Basic&, const util::eventloop::state::Finish& state, Strategy alloc) noexcept(false)
        -> bool final;
    auto Run(const Basic&, const util::eventloop::state::Reset& state, Strategy alloc) noexcept(false)
        -> bool final;
    /// Runs the loop's shutdown hook, then lets go of the session.
    auto Run(const Basic&, const util::eventloop::state::Shutdown& state, Strategy alloc) noexcept(false)
        -> void final;

    Processor(std::shared_ptr<const api::internal::Session> session,
              std::shared_ptr<session::EventLoop> loop) noexcept(false);
    Processor(const Processor&) = delete;
    Processor(Processor&&) = delete;
    auto operator=(const Processor&) -> Processor& = delete;
    auto operator=(Processor&&) -> Processor& = delete;

    ~Processor() final;

private:
    const std::string_view shutdown_endpoint_;
    std::shared_ptr<const api::internal::Session> session_;
    const std::shared_ptr<session::EventLoop> loop_;
    const api::Session& public_;
    session::EventLoop& view_;
};
} // namespace kessal::api::session::eventloop
