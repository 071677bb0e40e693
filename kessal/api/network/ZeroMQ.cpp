#include "kessal/api/network/ZeroMQ.hpp"

#include <optional>
#include <source_location>

#include "kessal/api/network/ZAP.hpp"
#include "kessal/network/zeromq/Context.factory.hpp"
#include "kessal/network/zeromq/Context.hpp"
#include "kessal/network/zeromq/Context.internal.hpp"
#include "kessal/util/Invariant.hpp"

namespace kessal::api::network
{
struct ZeroMQ::Imp
{
    std::optional<kessal::network::zeromq::Context> context_;
    std::optional<network::ZAP> zap_;

    auto stop() noexcept -> void
    {
        zap_.reset();

        // Stopping is idempotent; without it the poll threads would keep the context alive.
        if (context_.has_value()) { context_->Internal().Stop(); }

        context_.reset();
    }

    Imp(const api::Options& options, unsigned pollThreads) noexcept(false)
        : context_(std::in_place, factory::ZMQContext(options, pollThreads))
        , zap_(std::in_place)
    {}
    Imp() noexcept(false)
        : context_()
        , zap_(std::in_place)
    {}

    ~Imp() { stop(); }
};

ZeroMQ::ZeroMQ(const api::Options& options, unsigned pollThreads) noexcept(false)
    : imp_(std::make_unique<Imp>(options, pollThreads))
{}

ZeroMQ::ZeroMQ() noexcept(false)
    : imp_(std::make_unique<Imp>())
{}

ZeroMQ::~ZeroMQ() = default;

auto ZeroMQ::Null() noexcept -> const ZeroMQ&
{
    static const auto null = ZeroMQ{};

    return null;
}

auto ZeroMQ::Context() const noexcept -> const kessal::network::zeromq::Context&
{
    if (false == imp_->context_.has_value()) { return kessal::network::zeromq::Context::Null(); }

    return *imp_->context_;
}

auto ZeroMQ::ZAP() const noexcept -> const network::ZAP&
{
    if (false == imp_->zap_.has_value()) {
        util::broken_invariant("the ZAP handler exists wherever a context does");
    }

    return *imp_->zap_;
}

auto ZeroMQ::Start() noexcept -> void
{
    if (false == imp_->context_.has_value()) { return; }

    const auto& context = *imp_->context_;
    context.Internal().Start(context);

    if ((false == imp_->zap_.has_value()) || (false == imp_->zap_->Start(context.Internal()))) {
        util::broken_invariant("the ZAP handler exists and starts once");
    }
}

auto ZeroMQ::Shutdown() noexcept -> void
{
    if (imp_->context_.has_value()) { imp_->context_->Internal().Stop(); }
}

auto ZeroMQ::Stop() noexcept -> void
{
    imp_->stop();
}
} // namespace kessal::api::network
