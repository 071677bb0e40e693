#include "kessal/api/NetworkPrivate.hpp"

#include <source_location>
#include <vector>

#include "kessal/api/Network.factory.hpp"
#include "kessal/api/Network.hpp"
#include "kessal/api/Options.hpp"
#include "kessal/api/network/Asio.factory.hpp"
#include "kessal/api/network/Asio.internal.hpp"
#include "kessal/api/network/asio/Discovery.hpp"
#include "kessal/api/session/Network.internal.hpp"
#include "kessal/network/zeromq/Context.hpp"
#include "kessal/util/Invariant.hpp"

namespace kessal::factory
{
auto NetworkAPI(const api::Options& options, unsigned pollThreads) noexcept(false)
    -> std::unique_ptr<api::internal::Network>
{
    return std::make_unique<api::NetworkPrivate>(options, pollThreads);
}
} // namespace kessal::factory

namespace kessal::api
{
namespace
{
// The sites discovery asks: none in test mode or when switched off, so that nobody outside is asked. A site
// text that cannot be read stops the start with its reason.
auto public_ip_sites(const api::Options& options) noexcept(false) -> std::vector<network::asio::Site>
{
    auto out = std::vector<network::asio::Site>{};

    if (options.TestMode() || (false == options.PublicIPDiscovery())) { return out; }

    for (const auto& text : options.PublicIPSites()) {
        out.emplace_back(network::asio::parse_site(text));
    }

    return out;
}
} // namespace

Network::Network(std::unique_ptr<internal::Network> imp) noexcept
    : imp_(std::move(imp))
{
    if (nullptr == imp_) { util::broken_invariant("the handle holds its implementation"); }
}

auto Network::Null() noexcept -> const Network&
{
    static const auto blank = Network{std::make_unique<internal::Network>()};

    return blank;
}

auto Network::Asio() const noexcept -> const api::network::Asio&
{
    return imp_->Asio();
}

auto Network::ZeroMQ() const noexcept -> const api::network::ZeroMQ&
{
    return imp_->ZeroMQ();
}

auto Network::Internal() const noexcept -> const internal::Network&
{
    return *imp_;
}

auto Network::Internal() noexcept -> internal::Network&
{
    return *imp_;
}

Network::~Network() = default;

NetworkPrivate::NetworkPrivate(const api::Options& options, unsigned pollThreads) noexcept(false)
    : zmq_(options, pollThreads)
    , asio_(std::in_place,
            factory::AsioAPI(zmq_.Context().Internal(), options.TestMode(), public_ip_sites(options), {}),
            util::alloc::Default{})
{}

auto NetworkPrivate::Asio() const noexcept -> const api::network::Asio&
{
    if (false == asio_.has_value()) { util::broken_invariant("the Asio service exists"); }

    return *asio_;
}

auto NetworkPrivate::ZeroMQ() const noexcept -> const api::network::ZeroMQ&
{
    return zmq_;
}

auto NetworkPrivate::Init(std::shared_ptr<const api::session::Basic> context) noexcept -> void
{
    asio_->Internal().Init(std::move(context));
}

auto NetworkPrivate::Start() noexcept -> void
{
    zmq_.Start();
}

auto NetworkPrivate::Shutdown() noexcept -> void
{
    // The asio actor takes its shutdown over ZeroMQ: the asio services stop while the poll threads still run.
    asio_->Internal().Shutdown();
    zmq_.Shutdown();
}

auto NetworkPrivate::Stop() noexcept -> void
{
    zmq_.Stop();
}

NetworkPrivate::~NetworkPrivate()
{
    asio_.reset();
}
} // namespace kessal::api

namespace kessal::api::internal
{
auto Network::Asio() const noexcept -> const api::network::Asio&
{
    return api::network::Asio::Null();
}

auto Network::Session() const noexcept -> const api::session::internal::Network&
{
    return api::session::internal::Network::Null();
}

auto Network::ZeroMQ() const noexcept -> const api::network::ZeroMQ&
{
    return api::network::ZeroMQ::Null();
}

auto Network::Init(std::shared_ptr<const api::session::Basic>) noexcept -> void {}

auto Network::Session() noexcept -> api::session::internal::Network&
{
    return api::session::internal::Network::Null();
}

auto Network::Start() noexcept -> void {}

auto Network::Shutdown() noexcept -> void {}

auto Network::Stop() noexcept -> void {}
} // namespace kessal::api::internal
