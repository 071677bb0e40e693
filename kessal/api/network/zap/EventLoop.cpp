#include "kessal/api/network/zap/EventLoop.hpp"

#include <zmq.h>

#include <optional>
#include <source_location>
#include <string>
#include <utility>

#include "kessal/api/network/zap/Request.hpp"
#include "kessal/api/network/zap/Shared.hpp"
#include "kessal/network/zeromq/Context.internal.hpp"
#include "kessal/network/zeromq/Message.hpp"
#include "kessal/network/zeromq/Pipeline.factory.hpp"
#include "kessal/network/zeromq/Pipeline.hpp"
#include "kessal/network/zeromq/Pipeline.internal.hpp"
#include "kessal/network/zeromq/Socket.hpp"
#include "kessal/network/zeromq/Socket.internal.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::api::network::zap
{
namespace zmq = kessal::network::zeromq;

namespace
{
constexpr auto zap_socket_ = std::size_t{0};
constexpr auto handler_socket_ = std::size_t{1};
} // namespace

struct EventLoop::Imp
{
    const std::shared_ptr<Shared> shared_;
    std::optional<zmq::Pipeline> pipeline_;

    auto process(zmq::Message&& message) noexcept -> void
    {
        try {
            const auto id = message.ExtractFront().as<zmq::socket::ID>();
            auto& internal = pipeline_->Internal();

            if ((id == pipeline_->ConnectionIDInternal()) || (id == internal.ExtraSocket(zap_socket_).ID())) {
                upstream(std::move(message));
            } else if (id == internal.ExtraSocket(handler_socket_).ID()) {
                downstream(std::move(message));
            } else {
                util::LogError()(std::source_location::current())("received message on unknown socket ")(id)
                    .Flush();
            }
        } catch (const std::exception& e) {
            util::LogError()(std::source_location::current())(e.what()).Flush();
        }
    }

    auto reply(const zmq::Message& message, const Request& request, Status status) noexcept(false) -> void
    {
        pipeline_->Internal()
            .ExtraSocket(zap_socket_)
            .Internal()
            .SendDeferred(make_reply(message, request, status), std::source_location::current(), false);
    }

    auto upstream(zmq::Message&& message) noexcept(false) -> void
    {
        auto request = Request{};

        try {
            request = read_request(message.Payload());
        } catch (const std::runtime_error& e) {
            util::LogError()(std::source_location::current())(e.what()).Flush();

            return;
        }

        const auto domain = std::string{request.domain_};
        auto lock = std::unique_lock{shared_->domains_lock_};
        const auto i = shared_->domains_.find(domain);

        if (shared_->domains_.end() == i) {
            lock.unlock();
            const auto accept = ZAPPolicy::Accept == shared_->DefaultPolicy();
            reply(message, request, accept ? Status::Success : Status::AuthFailure);

            return;
        }

        auto& entry = i->second;
        auto& handler = pipeline_->Internal().ExtraSocket(handler_socket_);

        if (false == entry.connected_) {
            // The handler's routing id is known only once the connection is up: the request comes back
            // through this loop's own queue, by which time it is.
            entry.connected_ = true;
            handler.Connect(entry.endpoint_);
            pipeline_->Push(std::move(message));

            return;
        }

        auto forward = zmq::Message{};
        forward.AddFrame(domain);
        forward.CopyFrames(message.EnvelopeFrames());
        forward.AddFrame();
        forward.CopyFrames(message.Payload());
        const auto endpoint = entry.endpoint_;
        lock.unlock();

        if (false == handler.Internal().Send(std::move(forward), std::source_location::current(), true)) {
            util::LogError()(std::source_location::current())("failed to transmit ZAP request to endpoint ")(
                endpoint)(" for domain ")(domain)(": ")(::zmq_strerror(::zmq_errno()))
                .Flush();
            reply(message, request, Status::TemporaryError);
        }
    }

    auto downstream(zmq::Message&& message) noexcept(false) -> void
    {
        const auto domain = message.ExtractFront();

        if (false == shared_->IsRegistered(domain.Bytes())) { return; }

        pipeline_->Internal()
            .ExtraSocket(zap_socket_)
            .Internal()
            .SendDeferred(std::move(message), std::source_location::current(), false);
    }

    auto reset() noexcept -> void
    {
        auto& handler = pipeline_->Internal().ExtraSocket(handler_socket_);

        for (const auto& endpoint : shared_->DisconnectQueue()) {
            handler.Disconnect(endpoint.c_str());
        }
    }

    explicit Imp(std::shared_ptr<Shared> shared) noexcept
        : shared_(std::move(shared))
        , pipeline_()
    {}
};

EventLoop::EventLoop(const kessal::network::zeromq::internal::Context& context,
                     std::shared_ptr<Shared> shared) noexcept
    : imp_(std::make_shared<Imp>(std::move(shared)))
{
    if (nullptr == imp_->shared_) { util::broken_invariant("the event loop shares the handler's state"); }

    using zmq::socket::Direction;
    using zmq::socket::Policy;
    using zmq::socket::Type;
    auto* const imp = imp_.get();
    imp_->pipeline_.emplace(factory::Pipeline(
        context, [](zmq::Message&&) {}, {}, {}, {},
        {{Type::Router, Policy::Internal, {{std::string{endpoint_}, Direction::Bind}}},
         {Type::Router, Policy::Internal, {}}},
        "ZAP dispatcher"));
    auto& handler = imp_->pipeline_->Internal().ExtraSocket(handler_socket_);
    const auto mandatory = int{1};
    // An unreachable handler makes the send fail, so the peer gets "300" instead of no answer.
    ::zmq_setsockopt(handler.Native(), ZMQ_ROUTER_MANDATORY, &mandatory, sizeof(mandatory));
    imp_->pipeline_->Internal().SetCallback([imp](zmq::Message&& message) {
        imp->reset();
        imp->process(std::move(message));
    });
}

EventLoop::~EventLoop()
{
    imp_->pipeline_->Close();
}
} // namespace kessal::api::network::zap
