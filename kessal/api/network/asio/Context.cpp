#include "kessal/api/network/asio/Context.hpp"

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/execution.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/thread/thread.hpp>
#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <source_location>
#include <string>

#include "kessal/core/PageSize.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::api::network::asio
{
namespace
{
constexpr auto stack_size_ = std::size_t{8388608};

auto thread_attributes() noexcept(false) -> const boost::thread::attributes&
{
    static const auto attributes = [] {
        auto out = boost::thread::attributes{};
        out.set_stack_size(AdvanceToNextPageBoundry(stack_size_));

        return out;
    }();

    return attributes;
}
} // namespace

struct Context::Imp
{
    using Work = decltype(boost::asio::prefer(std::declval<boost::asio::io_context::executor_type>(),
                                              boost::asio::execution::outstanding_work.tracked));

    const std::string name_;
    std::mutex lock_{};
    std::atomic<bool> running_{false};
    std::atomic<std::uint32_t> threads_count_{0};
    mutable boost::asio::io_context context_{};
    std::optional<Work> work_{};
    boost::thread_group threads_{};

    auto run(ThreadPriority priority, std::uint32_t index) noexcept -> void
    {
        auto all = ::sigset_t{};
        ::sigfillset(&all);
        ::pthread_sigmask(SIG_BLOCK, &all, nullptr);
        SetThisThreadsName(name_ + "_" + std::to_string(index));
        SetThisThreadsPriority(priority);
        context_.run();
    }

    explicit Imp(std::string_view name)
        : name_(name)
    {}
};

Context::Context(std::string_view name) noexcept(false)
    : imp_(std::make_unique<Imp>(name))
{}

auto Context::Init(std::uint32_t threads, ThreadPriority priority) noexcept(false) -> bool
{
    auto lock = std::lock_guard{imp_->lock_};

    if (imp_->running_.load()) { return false; }

    imp_->work_.emplace(
        boost::asio::prefer(imp_->context_.get_executor(), boost::asio::execution::outstanding_work.tracked));
    const auto& attributes = thread_attributes();

    for (auto i = std::uint32_t{0}; i < threads; ++i) {
        imp_->threads_.add_thread(
            new boost::thread(attributes, [imp = imp_.get(), priority, i] { imp->run(priority, i); }));
    }

    imp_->threads_count_.store(threads);
    imp_->running_.store(true);

    return true;
}

auto Context::Stop() noexcept -> void
{
    if (false == imp_->running_.load()) { return; }

    if (imp_->context_.get_executor().running_in_this_thread()) {
        // A thread cannot join itself: the pool keeps running rather than end the process.
        util::LogError()(std::source_location::current())(imp_->name_)(
            ": refusing to stop from a pool thread")
            .Flush();

        return;
    }

    auto lock = std::lock_guard{imp_->lock_};

    if (false == imp_->running_.load()) { return; }

    imp_->work_.reset();
    imp_->context_.stop();
    imp_->threads_.join_all();
    imp_->context_.restart();
    imp_->threads_count_.store(0);
    imp_->running_.store(false);
}

auto Context::Name() const noexcept -> std::string_view
{
    return imp_->name_;
}

auto Context::Threads() const noexcept -> std::uint32_t
{
    return imp_->threads_count_.load();
}

Context::operator boost::asio::io_context&() const noexcept
{
    return imp_->context_;
}

Context::~Context()
{
    Stop();
}
} // namespace kessal::api::network::asio
