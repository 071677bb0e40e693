#pragma once

#include <functional>
#include <memory>

#include "kessal/api/network/Blockchain.hpp"
#include "kessal/api/network/VQDHT.hpp"
#include "kessal/api/session/Network.internal.hpp"

namespace kessal::api::internal
{
class Session;
} // namespace kessal::api::internal

namespace kessal::api::session
{
class Endpoints;
} // namespace kessal::api::session

namespace kessal::api::session
{
/// The network of one session. The data-distribution services go before the blockchain services they use
/// when the object is destroyed. The library's lifecycle calls do nothing here: they belong to the library
/// network.
class NetworkPrivate final : public internal::Network
{
public:
    /// Builds the data-distribution services over the session's blockchain services.
    using VQDHTBuilder =
        std::function<std::unique_ptr<api::network::internal::VQDHT>(const api::network::Blockchain&)>;

    [[nodiscard]] auto Asio() const noexcept -> const api::network::Asio& final;
    [[nodiscard]] auto Blockchain() const noexcept -> const api::network::Blockchain& final;
    [[nodiscard]] auto Session() const noexcept -> const internal::Network& final;
    [[nodiscard]] auto VQDHT() const noexcept -> const api::network::VQDHT& final;
    [[nodiscard]] auto ZeroMQ() const noexcept -> const api::network::ZeroMQ& final;

    [[nodiscard]] auto Session() noexcept -> internal::Network& final;
    using internal::Network::Start;
    auto Start(std::shared_ptr<const internal::Client> client, const api::crypto::Blockchain& accounts,
               const api::internal::Paths& paths, const std::filesystem::path& dataFolder,
               const api::Options& options) noexcept -> void final;
    auto Start(std::shared_ptr<const internal::Notary> notary, const api::crypto::Blockchain& accounts,
               const api::internal::Paths& paths, const std::filesystem::path& dataFolder,
               const api::Options& options) noexcept -> void final;
    auto StopSession(util::alloc::Strategy strategy) noexcept -> void final;

    NetworkPrivate(const api::internal::Session& session, const api::internal::Network& library,
                   const session::Endpoints& endpoints, bool blockchain) noexcept(false);
    /// Over services built by the caller.
    NetworkPrivate(const api::internal::Session& session, const api::internal::Network& library,
                   std::unique_ptr<api::network::internal::Blockchain> blockchain,
                   const VQDHTBuilder& vqdht) noexcept(false);
    NetworkPrivate(const NetworkPrivate&) = delete;
    NetworkPrivate(NetworkPrivate&&) = delete;
    auto operator=(const NetworkPrivate&) -> NetworkPrivate& = delete;
    auto operator=(NetworkPrivate&&) -> NetworkPrivate& = delete;

    ~NetworkPrivate() final;

private:
    const api::internal::Session& session_;
    const api::internal::Network& library_;
    api::network::Blockchain blockchain_;
    api::network::VQDHT vqdht_;

    /// The session this network belongs to, kept alive by the owner of `self`, which is that session.
    template <typename Self>
    [[nodiscard]] auto shared_session(const std::shared_ptr<Self>& self) const noexcept
        -> std::shared_ptr<const api::internal::Session>
    {
        return {self, &session_};
    }
};
} // namespace kessal::api::session
