#include "kessal/api/session/NetworkPrivate.hpp"

#include <utility>

#include "kessal/api/network/Blockchain.factory.hpp"
#include "kessal/api/network/Blockchain.internal.hpp"
#include "kessal/api/network/VQDHT.factory.hpp"
#include "kessal/api/network/VQDHT.internal.hpp"
#include "kessal/api/network/ZeroMQ.hpp"
#include "kessal/api/session/Network.factory.hpp"

namespace kessal::factory
{
auto NetworkSessionAPI(const api::internal::Session& session, const api::internal::Network& library,
                       const api::session::Endpoints& endpoints, bool blockchain) noexcept(false)
    -> std::unique_ptr<api::internal::Network>
{
    return std::make_unique<api::session::NetworkPrivate>(session, library, endpoints, blockchain);
}
} // namespace kessal::factory

namespace kessal::api::session
{
NetworkPrivate::NetworkPrivate(const api::internal::Session& session, const api::internal::Network& library,
                               const session::Endpoints& endpoints, bool blockchain) noexcept(false)
    : NetworkPrivate(session, library,
                     blockchain ? factory::BlockchainNetworkAPI(endpoints, library.ZeroMQ().Context())
                                : api::network::internal::Blockchain::Blank(),
                     [&](const api::network::Blockchain& chains) {
                         return factory::VQDHT(session, library.ZeroMQ().Context(), endpoints, chains);
                     })
{}

NetworkPrivate::NetworkPrivate(const api::internal::Session& session, const api::internal::Network& library,
                               std::unique_ptr<api::network::internal::Blockchain> blockchain,
                               const VQDHTBuilder& vqdht) noexcept(false)
    : session_(session)
    , library_(library)
    , blockchain_(std::move(blockchain))
    , vqdht_(vqdht(blockchain_))
{}

auto NetworkPrivate::Asio() const noexcept -> const api::network::Asio&
{
    return library_.Asio();
}

auto NetworkPrivate::Blockchain() const noexcept -> const api::network::Blockchain&
{
    return blockchain_;
}

auto NetworkPrivate::Session() const noexcept -> const internal::Network&
{
    return *this;
}

auto NetworkPrivate::Session() noexcept -> internal::Network&
{
    return *this;
}

auto NetworkPrivate::Start(std::shared_ptr<const internal::Client> client,
                           const api::crypto::Blockchain& accounts, const api::internal::Paths& paths,
                           const std::filesystem::path& dataFolder, const api::Options& options) noexcept
    -> void
{
    auto session = shared_session(client);
    blockchain_.Internal().Init(std::move(client), accounts, paths, dataFolder, options);
    vqdht_.Internal().Start(std::move(session));
}

auto NetworkPrivate::Start(std::shared_ptr<const internal::Notary> notary, const api::crypto::Blockchain&,
                           const api::internal::Paths&, const std::filesystem::path&,
                           const api::Options&) noexcept -> void
{
    vqdht_.Internal().Start(shared_session(notary));
}

auto NetworkPrivate::StopSession(util::alloc::Strategy strategy) noexcept -> void
{
    blockchain_.Internal().Shutdown(strategy);
}

auto NetworkPrivate::VQDHT() const noexcept -> const api::network::VQDHT&
{
    return vqdht_;
}

auto NetworkPrivate::ZeroMQ() const noexcept -> const api::network::ZeroMQ&
{
    return library_.ZeroMQ();
}

NetworkPrivate::~NetworkPrivate() = default;
} // namespace kessal::api::session
