#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <source_location>
#include <thread>

#include "kessal/api/Context.hpp"
#include "kessal/api/Context.internal.hpp"
#include "kessal/api/session/Endpoints.internal.hpp"
#include "kessal/network/zeromq/Context.internal.hpp"
#include "kessal/network/zeromq/Message.hpp"
#include "kessal/network/zeromq/Socket.hpp"
#include "kessal/network/zeromq/Socket.internal.hpp"
#include "kessal/network/zeromq/ZeroMQ.hpp"
#include "kessal/util/WorkType.hpp"
#include "tests/kessal/TestBasic.hpp"

namespace test
{
// A library context for the context's event loops, without data folder or crypto: the services of
// test::Basic, the facade, and a publisher on the context's shutdown endpoint that the test fires. Only one
// exists at a time: the endpoint is the process's.
class Context final : public kessal::api::internal::Context
{
public:
    auto Instance() const noexcept -> int final { return -1; }
    auto Options() const noexcept -> const kessal::api::Options& final { return basic_.Options(); }
    auto RunJob(Job&& job) const noexcept -> bool final { return basic_.RunJob(std::move(job)); }
    auto GetTimer() const noexcept -> kessal::Timer final { return basic_.GetTimer(); }
    auto ZeroMQ() const noexcept -> const kessal::network::zeromq::internal::Context& final
    {
        return basic_.ZeroMQ();
    }
    auto Self() const noexcept -> const kessal::api::Context& final { return self_; }
    auto Shared() const noexcept -> std::shared_ptr<const kessal::network::zeromq::internal::Context>
    {
        return basic_.Shared();
    }

    // Publishes the shutdown notice every 20 ms until `done` holds (a subscriber that has only just connected
    // misses the first ones); false after `times` notices.
    auto PublishShutdownUntil(const std::function<bool()>& done, int times = 250) -> bool
    {
        using namespace std::chrono_literals;

        for (auto i = 0; i < times; ++i) {
            if (done()) { return true; }

            const auto type = static_cast<std::uint16_t>(kessal::util::WorkType::Shutdown);
            auto notice = kessal::network::zeromq::tagged_message(&type, sizeof(type), true);
            notice.AddFrame(std::string_view{"shutdown"});
            publisher_.Internal().SendDeferred(std::move(notice), std::source_location::current(), false);
            std::this_thread::sleep_for(20ms);
        }

        return done();
    }

    Context()
        : basic_()
        , publisher_(basic_.ZeroMQ().MakeSocket(kessal::network::zeromq::socket::Type::Publish))
        , self_(this)
    {
        publisher_.Bind(kessal::api::session::internal::Endpoints::ContextShutdown());
    }

    ~Context() final
    {
        publisher_ = kessal::network::zeromq::Socket{};
        basic_.Stop();
    }

private:
    test::Basic basic_;
    kessal::network::zeromq::Socket publisher_;
    const kessal::api::Context self_;
};
} // namespace test
