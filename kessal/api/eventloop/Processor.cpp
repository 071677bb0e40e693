#include "kessal/api/eventloop/Processor.hpp"

#include <exception>
#include <source_location>
#include <stdexcept>
#include <utility>

#include "kessal/api/Context.hpp"
#include "kessal/api/Context.internal.hpp"
#include "kessal/api/EventLoop.hpp"
#include "kessal/network/zeromq/Message.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/eventloop/Processor2.hpp"

namespace kessal::api::eventloop
{
namespace
{
auto public_of(const std::shared_ptr<const api::internal::Context>& context) noexcept(false)
    -> const api::Context&
{
    if (nullptr == context) { throw std::runtime_error{"context not initialized"}; }

    return context->Self();
}

auto required(const std::shared_ptr<api::EventLoop>& loop) noexcept(false) -> api::EventLoop&
{
    if (nullptr == loop) { throw std::runtime_error{"failed to allocate event loop processor"}; }

    return *loop;
}
} // namespace

Processor::Processor(std::shared_ptr<const api::internal::Context> context,
                     std::shared_ptr<api::EventLoop> loop) noexcept(false)
    : context_(std::move(context))
    , loop_(std::move(loop))
    , public_(public_of(context_))
    , view_(required(loop_))
{}

auto Processor::Start(std::shared_ptr<const api::internal::Context> context, const Builder& builder,
                      util::alloc::Strategy alloc) noexcept -> std::shared_ptr<util::eventloop::Processor2>
{
    try {
        const auto& facade = public_of(context);

        if (false == static_cast<bool>(builder)) { throw std::runtime_error{"invalid builder"}; }

        auto processor = std::shared_ptr<Processor>{};

        try {
            processor = std::make_shared<Processor>(context, builder(facade, alloc));
        } catch (const std::bad_alloc&) {
            throw std::runtime_error{"failed to allocate event loop processor"};
        }

        // The context stops its loops at the end of its shutdown, once its sessions are gone; a loop that
        // also heard the context's shutdown notice would end as soon as it arrived, and the log printer would
        // drop the lines still on their way, the shutdown's own among them. The generic processor logs why a
        // loop did not start.
        return util::eventloop::Processor2::Make(facade, std::move(processor));
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return {};
    }
}

auto Processor::Description() const noexcept -> std::string_view
{
    return view_.Description();
}

auto Processor::RequestedInternalSockets() const noexcept -> std::span<const SocketType>
{
    return view_.RequestedInternalSockets();
}

auto Processor::RequestedExternalSockets() const noexcept -> std::span<const SocketType>
{
    return view_.RequestedExternalSockets();
}

auto Processor::RequestedTimerCount() const noexcept -> std::size_t
{
    return view_.RequestedTimerCount();
}

auto Processor::Run(const Basic&, const util::eventloop::state::PreInit& state, util::eventloop::Socket self,
                    std::span<util::eventloop::Socket> internal, std::span<util::eventloop::Socket> external,
                    Strategy alloc) noexcept(false) -> bool
{
    return view_.Run(public_, state, self, internal, external, alloc);
}

auto Processor::Run(const Basic&, const util::eventloop::state::Init& state, Strategy alloc) noexcept(false)
    -> bool
{
    return view_.Run(public_, state, alloc);
}

auto Processor::Run(const Basic&, const util::eventloop::state::Prepare& state,
                    Strategy alloc) noexcept(false) -> bool
{
    return view_.Run(public_, state, alloc);
}

auto Processor::Run(const Basic&, const util::eventloop::state::ProcessMessage& state,
                    util::eventloop::SocketIndex index, WorkType type, Message&& message,
                    Strategy alloc) noexcept(false) -> bool
{
    return view_.Run(public_, state, index, type, std::move(message), alloc);
}

auto Processor::Run(const Basic&, const util::eventloop::state::Finish& state, Strategy alloc) noexcept(false)
    -> bool
{
    return view_.Run(public_, state, alloc);
}

auto Processor::Run(const Basic&, const util::eventloop::state::Reset& state, Strategy alloc) noexcept(false)
    -> bool
{
    return view_.Run(public_, state, alloc);
}

auto Processor::Run(const Basic&, const util::eventloop::state::Shutdown& state,
                    Strategy alloc) noexcept(false) -> void
{
    // Whatever the loop does, the context is let go once its loop has ended.
    auto context = std::move(context_);
    view_.Run(public_, state, alloc);
}

Processor::~Processor() = default;
} // namespace kessal::api::eventloop
