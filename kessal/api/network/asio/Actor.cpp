#include "kessal/api/network/asio/Actor.hpp"

#include <sched.h>

#include <source_location>
#include <string>

#include "kessal/api/network/asio/Shared.hpp"
#include "kessal/network/zeromq/Envelope.hpp"
#include "kessal/network/zeromq/Socket.internal.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/WorkType.hpp"

namespace kessal::api::network::asio
{
namespace zmq = kessal::network::zeromq;

namespace
{
constexpr auto register_ = static_cast<unsigned short>(util::WorkType::AsioRegister);
constexpr auto resolve_ = static_cast<unsigned short>(util::WorkType::AsioResolve);

} // namespace

Actor::Actor(std::shared_ptr<const api::session::Basic> context, std::shared_ptr<const Shared> shared,
             std::string_view endpoint) noexcept
    : util::actor::Actor<Actor, unsigned short, Background, (unsigned short)0>(
          *context, util::LogTrace(), "asio", std::chrono::milliseconds{1000}, shared->BatchID(), {},
          {{std::string{shared->Endpoint()}, zmq::socket::Direction::Bind}}, {},
          {{zmq::socket::Type::Router,
            zmq::socket::Policy::Internal,
            {{std::string{endpoint}, zmq::socket::Direction::Bind}}}},
          {}, std::make_shared<Background>())
    , parts_lock_()
    , context_p_(std::move(context))
    , shared_p_(std::move(shared))
    , shared_(*shared_p_)
    , router_(pipeline_.Internal().ExtraSocket(0u))
{}

auto Actor::Parts() const noexcept
    -> std::pair<std::shared_ptr<const api::session::Basic>, std::shared_ptr<const Shared>>
{
    auto lock = std::lock_guard{parts_lock_};

    return {context_p_, shared_p_};
}

auto Actor::do_startup(util::alloc::Strategy) -> bool
{
    return false;
}

auto Actor::do_shutdown(util::alloc::Strategy) -> void
{
    auto lock = std::lock_guard{parts_lock_};
    shared_p_.reset();
    context_p_.reset();
}

auto Actor::pipeline(unsigned short type, zmq::socket::ID connection, zmq::Message&& message,
                     util::alloc::Strategy) -> void
{
    if (router_.ID() == connection) {
        pipeline_external(type, std::move(message));

        return;
    }

    switch (type) {
    case register_:
    case static_cast<unsigned short>(util::WorkType::StateMachine):
    case init_: {
        util::LogError()(name_)(" unhandled message type (")(util::print(type))(") on pull socket").Flush();
    } break;
    default: {
        // An outcome of the shared state: its envelope names the requester.
        router_.Internal().SendDeferred(std::move(message), std::source_location::current(), true);
    }
    }
}

auto Actor::pipeline_external(unsigned short type, zmq::Message&& message) -> void
{
    switch (type) {
    case register_: {
        auto reply = zmq::reply_to_message(message, &type, sizeof(type));
        const auto envelope = std::move(message).Envelope();

        if (false == envelope.IsValid()) { util::assertion_failure(); }

        for (const auto& frame : envelope.get()) {
            reply.AddFrame(zmq::Frame{frame});
        }

        router_.Internal().SendDeferred(std::move(reply), std::source_location::current(), true);
    } break;
    case resolve_: {
        if (shared_.Test()) { return; }

        const auto body = message.Payload();

        if ((false == message.Envelope().IsValid()) || (3u > body.size()) ||
            (sizeof(std::uint16_t) != body[2].size())) {
            util::LogError()(name_)(": invalid resolve request").Flush();

            return;
        }

        background_->resolve_queue_.emplace_back(std::move(message));
    } break;
    default: {
        // Anyone may write to the hub: a stray message is refused, never fatal.
        util::LogError()(name_)(" unknown message type (")(util::print(type))(") on router socket").Flush();
    }
    }
}

auto Actor::work(util::alloc::Strategy) -> bool
{
    return false;
}

Actor::~Actor() = default;

auto Background::Run(Actor& actor, util::alloc::Strategy) -> void
{
    const auto [context, shared] = actor.Parts();

    if ((nullptr == context) || (nullptr == shared)) { return; }

    for (auto& request : resolve_queue_) {
        const auto body = request.Payload();
        const auto server = std::string{body[1].Bytes()};
        const auto port = body[2].as<std::uint16_t>();
        Shared::Resolve(shared, std::move(request).Envelope(), server, port);
        ::sched_yield();
    }

    // Discovery repeats on its own schedule: one pass never asks for another.
    static_cast<void>(shared->StateMachine());
}
} // namespace kessal::api::network::asio
