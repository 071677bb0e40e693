#include "kessal/api/session/eventloop/Processor.hpp"

#include <exception>
#include <source_location>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "kessal/api/Session.hpp"
#include "kessal/api/Session.internal.hpp"
#include "kessal/api/session/Endpoints.hpp"
#include "kessal/api/session/EventLoop.hpp"
#include "kessal/network/zeromq/Message.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/eventloop/Processor2.hpp"

namespace kessal::api::session::eventloop
{
namespace
{
auto public_of(const std::shared_ptr<const api::internal::Session>& session) noexcept(false)
    -> const api::Session&
{
    if (nullptr == session) { throw std::runtime_error{"session not initialized"}; }

    return session->Self();
}

auto required(const std::shared_ptr<session::EventLoop>& loop) noexcept(false) -> session::EventLoop&
{
    if (nullptr == loop) { throw std::runtime_error{"failed to allocate event loop processor"}; }

    return *loop;
}
} // namespace

Processor::Processor(std::shared_ptr<const api::internal::Session> session,
                     std::shared_ptr<session::EventLoop> loop) noexcept(false)
    : shutdown_endpoint_(public_of(session).Internal().Endpoints().Shutdown())
    , session_(std::move(session))
    , loop_(std::move(loop))
    , public_(session_->Self())
    , view_(required(loop_))
{}

auto Processor::Start(std::shared_ptr<const api::internal::Session> session, const Builder& builder,
                      util::alloc::Strategy alloc) noexcept -> std::shared_ptr<util::eventloop::Processor2>
{
    try {
        const auto& facade = public_of(session);

        if (false == static_cast<bool>(builder)) { throw std::runtime_error{"invalid builder"}; }

        auto processor = std::shared_ptr<Processor>{};

        try {
            processor = std::make_shared<Processor>(session, builder(facade, alloc));
        } catch (const std::bad_alloc&) {
            throw std::runtime_error{"failed to allocate event loop processor"};
        }

        const auto endpoints = std::vector<std::string>{std::string{processor->shutdown_endpoint_}};
        // The generic processor runs on the session's own services; it logs why it did not start.
        const auto& basic = static_cast<const api::session::Basic&>(*session);

        return util::eventloop::Processor2::Make(basic, std::move(processor), endpoints);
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
    // Whatever the loop does, the session is let go once its loop has ended.
    auto session = std::move(session_);
    view_.Run(public_, state, alloc);
}

Processor::~Processor() = default;
} // namespace kessal::api::session::eventloop
