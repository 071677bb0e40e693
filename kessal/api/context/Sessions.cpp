#include "kessal/api/context/Sessions.hpp"

#include <exception>
#include <source_location>
#include <utility>

#include "kessal/api/session/Client.internal.hpp"
#include "kessal/api/session/Endpoints.internal.hpp"
#include "kessal/api/session/Notary.internal.hpp"
#include "kessal/network/zeromq/Context.internal.hpp"
#include "kessal/network/zeromq/socket/Types.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::api::context
{
namespace zmq = kessal::network::zeromq;

namespace
{
auto bound_publisher(const zmq::internal::Context& zmq) noexcept -> zmq::Socket
{
    try {
        auto out = zmq.MakeSocket(zmq::socket::Type::Publish);

        if (out.Bind(session::internal::Endpoints::SessionStarted())) { return out; }
    } catch (...) {}

    util::broken_invariant_stream()("could not bind the session-started publisher to its in-process endpoint")
        .Abort();
}
} // namespace

Sessions::Sessions(const zmq::internal::Context& zmq, util::alloc::Strategy) noexcept
    : shutdown_(false)
    , notary_()
    , client_()
    , publisher_(bound_publisher(zmq))
{}

auto Sessions::clear() noexcept -> Stopping
{
    shutdown_ = true;
    auto out = Stopping{};
    out.notary_.swap(notary_);
    out.client_.swap(client_);

    return out;
}

Sessions::~Sessions()
{
    publisher_ = zmq::Socket{};
    client_.clear();
    notary_.clear();
}

auto Sessions::Stopping::wait(const zmq::internal::Context& zmq, util::alloc::Strategy alloc,
                              std::chrono::milliseconds limit) noexcept(false) -> void
{
    auto done = std::vector<std::future<void>>{};
    done.reserve(notary_.size() + client_.size());

    for (const auto& session : notary_) {
        if (nullptr != session) { done.emplace_back(session->Stop(alloc)); }
    }

    for (const auto& session : client_) {
        if (nullptr != session) { done.emplace_back(session->Stop(alloc)); }
    }

    // A session whose last owner was the registry completes its shutdown here.
    notary_.clear();
    client_.clear();
    auto delayed = false;

    for (auto& future : done) {
        if (std::future_status::ready != future.wait_for(limit)) { delayed = true; }
    }

    if (delayed) {
        util::LogError()(std::source_location::current())(
            "shutdown delayed, possibly due to active zmq batches.")
            .Flush();
        try {
            util::LogError()(std::source_location::current())(zmq.ActiveBatches()).Flush();
        } catch (const std::exception& e) {
            util::LogError()(std::source_location::current())("active batches unknown: ")(e.what()).Flush();
        }
    }

    for (auto& future : done) {
        future.get();
    }
}

Sessions::Stopping::~Stopping() = default;
} // namespace kessal::api::context
