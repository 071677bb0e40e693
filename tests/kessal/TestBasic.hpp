#pragma once

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

#include <chrono>
#include <memory>
#include <thread>
#include <utility>

#include "kessal/api/Options.hpp"
#include "kessal/api/session/Basic.hpp"
#include "kessal/core/Timer.factory.hpp"
#include "kessal/core/Timer.hpp"
#include "kessal/network/zeromq/Context.factory.hpp"
#include "kessal/network/zeromq/Context.internal.hpp"
#include "kessal/util/Thread.hpp"

namespace test
{
// The context actors and event loops run against until the library context exists: a real ZeroMQ context, a
// thread pool of detached jobs and an asio thread for timers.
class Basic final : public kessal::api::session::Basic
{
public:
    auto Instance() const noexcept -> int final { return 7; }
    auto Options() const noexcept -> const kessal::api::Options& final { return options_; }
    auto RunJob(Job&& job) const noexcept -> bool final
    {
        try {
            kessal::util::run_job_detached(std::move(job));

            return true;
        } catch (...) {
            return false;
        }
    }
    auto GetTimer() const noexcept -> kessal::Timer final { return kessal::factory::Timer(*io_, io_); }
    auto ZeroMQ() const noexcept -> const kessal::network::zeromq::internal::Context& final
    {
        return *context_;
    }

    auto Shared() const noexcept -> std::shared_ptr<const kessal::network::zeromq::internal::Context>
    {
        return context_;
    }

    auto Stop() -> void
    {
        using namespace std::chrono_literals;
        context_->Stop();
        auto watch = std::weak_ptr{context_};
        context_.reset();

        for (auto i = 0; (i < 500) && (false == watch.expired()); ++i) {
            std::this_thread::sleep_for(10ms);
        }
    }

    Basic()
        : options_()
        , context_(kessal::factory::ZMQContext(options_, 1))
        , io_(std::make_shared<boost::asio::io_context>())
        , guard_(io_->get_executor())
        , asio_([io = io_] { io->run(); })
    {}

    ~Basic() final
    {
        guard_.reset();
        io_->stop();
        asio_.join();
    }

private:
    kessal::api::Options options_;
    std::shared_ptr<const kessal::network::zeromq::internal::Context> context_;
    const std::shared_ptr<boost::asio::io_context> io_;
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> guard_;
    std::thread asio_;
};
} // namespace test
