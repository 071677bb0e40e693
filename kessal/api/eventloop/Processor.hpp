#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "kessal/util/EventLoop.hpp"

namespace kessal::api
{
class Context;
class EventLoop;
namespace internal
{
class Context;
} // namespace internal
} // namespace kessal::api

namespace kessal::util::eventloop
{
class Processor2;
} // namespace kessal::util::eventloop

namespace kessal::api::eventloop
{
/// Runs one event loop of the library context on the generic event-loop processor: hands the context's facade
/// to every hook of the loop and keeps the context alive while the loop runs. The loop runs until it stops
/// itself or is stopped; the context stops its loops at the end of its shutdown. Adds no message handling of
/// its own.
class Processor final : public util::EventLoop
{
public:
    using Builder =
        std::function<std::shared_ptr<api::EventLoop>(const api::Context&, util::alloc::Strategy)>;

    /// Makes the loop with `builder` and starts it on a socket batch of its own. Null, with an error line,
    /// when there is no context ("context not initialized"), the builder is empty ("invalid builder"), makes
    /// no loop ("failed to allocate event loop processor") or the loop does not start.
    [[nodiscard]] static auto Start(std::shared_ptr<const api::internal::Context> context,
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
    /// Runs the loop's shutdown hook, then lets go of the context.
    auto Run(const Basic&, const util::eventloop::state::Shutdown& state, Strategy alloc) noexcept(false)
        -> void final;

    Processor(std::shared_ptr<const api::internal::Context> context,
              std::shared_ptr<api::EventLoop> loop) noexcept(false);
    Processor(const Processor&) = delete;
    Processor(Processor&&) = delete;
    auto operator=(const Processor&) -> Processor& = delete;
    auto operator=(Processor&&) -> Processor& = delete;

    ~Processor() final;

private:
    std::shared_ptr<const api::internal::Context> context_;
    const std::shared_ptr<api::EventLoop> loop_;
    const api::Context& public_;
    api::EventLoop& view_;
};
} // namespace kessal::api::eventloop
