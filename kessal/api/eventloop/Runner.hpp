#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kessal/util/EventLoop.hpp"

namespace kessal::util::eventloop
{
class Processor2;
} // namespace kessal::util::eventloop

namespace kessal::api::eventloop
{
/// What a Runner needs of the owner whose facade is `Facade`: its internal interface (`Internal`), the loop
/// interface its hosts implement (`Loop`), and the static `Public` (the facade of an owner), `Services` (the
/// ZeroMQ context, thread pool and timers the loop runs on), `ShutdownEndpoints` (the publishers whose
/// shutdown notice ends the loop) and `missing_` (the error when there is no owner). Specialised beside each
/// processor.
template <typename Facade>
struct Owner;

/// Runs one event loop of an owner (the library context, a session, a client session) on the generic
/// event-loop processor: hands the owner's facade to every hook of the loop and keeps the owner alive while
/// the loop runs. The loop ends when one of the owner's shutdown publishers announces its shutdown, when it
/// stops itself or when it is stopped. Adds no message handling of its own.
template <typename Facade>
class Runner final : public util::EventLoop
{
public:
    using Internal = typename Owner<Facade>::Internal;
    using LoopType = typename Owner<Facade>::Loop;
    using Builder = std::function<std::shared_ptr<LoopType>(const Facade&, util::alloc::Strategy)>;

    /// Makes the loop with `builder` and starts it on a socket batch of its own. Null, with an error line,
    /// when there is no owner (the owner's own message), the builder is empty ("invalid builder"), makes no
    /// loop ("failed to allocate event loop processor") or the loop does not start.
    [[nodiscard]] static auto Start(std::shared_ptr<const Internal> owner, const Builder& builder,
                                    util::alloc::Strategy alloc) noexcept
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
    /// Runs the loop's shutdown hook, then lets go of the owner.
    auto Run(const Basic&, const util::eventloop::state::Shutdown& state, Strategy alloc) noexcept(false)
        -> void final;

    Runner(std::shared_ptr<const Internal> owner, std::shared_ptr<LoopType> loop) noexcept(false);
    Runner(const Runner&) = delete;
    Runner(Runner&&) = delete;
    auto operator=(const Runner&) -> Runner& = delete;
    auto operator=(Runner&&) -> Runner& = delete;

    ~Runner() final;

private:
    const std::vector<std::string> shutdown_endpoints_;
    std::shared_ptr<const Internal> owner_;
    const std::shared_ptr<LoopType> loop_;
    const Facade& public_;
    LoopType& view_;
};
} // namespace kessal::api::eventloop
