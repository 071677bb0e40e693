#pragma once

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>

#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "kessal/api/Options.hpp"
#include "kessal/api/session/Basic.hpp"
#include "kessal/core/Timer.factory.hpp"
#include "kessal/core/Timer.hpp"
#include "kessal/network/zeromq/Context.factory.hpp"
#include "kessal/network/zeromq/Context.internal.hpp"
#include "kessal/util/alloc/Strategy.hpp"

namespace bench
{
// The owner of the benchmarked loops and actors: its jobs run on a fixed pool of two threads, as a session's
// thread pool runs them, so a loop's runs do not each pay for a new thread.
class Owner final : public kessal::api::session::Basic
{
public:
    auto Instance() const noexcept -> int final { return 0; }
    auto Options() const noexcept -> const kessal::api::Options& final { return options_; }
    auto RunJob(Job&& job) const noexcept -> bool final
    {
        try {
            boost::asio::post(*io_, [job = std::move(job)] { job(kessal::util::alloc::Strategy{}); });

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

    Owner()
        : options_()
        , context_(kessal::factory::ZMQContext(options_, 1))
        , io_(std::make_shared<boost::asio::io_context>())
        , guard_(io_->get_executor())
        , threads_()
    {
        for (auto i = 0; i < 2; ++i) {
            threads_.emplace_back([io = io_] { io->run(); });
        }
    }
    Owner(const Owner&) = delete;
    Owner(Owner&&) = delete;
    auto operator=(const Owner&) -> Owner& = delete;
    auto operator=(Owner&&) -> Owner& = delete;

    ~Owner() final
    {
        context_->Stop();
        guard_.reset();
        io_->stop();

        for (auto& thread : threads_) {
            thread.join();
        }
    }

private:
    kessal::api::Options options_;
    std::shared_ptr<const kessal::network::zeromq::internal::Context> context_;
    const std::shared_ptr<boost::asio::io_context> io_;
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> guard_;
    std::vector<std::thread> threads_;
};

} // namespace bench
