#pragma once

#include <filesystem>
#include <memory>

#include "kessal/api/Network.internal.hpp"
#include "kessal/util/alloc/Strategy.hpp"

namespace kessal::api
{
class Options;
} // namespace kessal::api

namespace kessal::api::crypto
{
class Blockchain;
} // namespace kessal::api::crypto

namespace kessal::api::internal
{
class Paths;
} // namespace kessal::api::internal

namespace kessal::api::network
{
class Blockchain;
class VQDHT;
} // namespace kessal::api::network

namespace kessal::api::session::internal
{
class Client;
class Notary;

/// The network of one session: the library's shared services, and the blockchain and data-distribution
/// services that belong to the session alone. Its own bodies form the null session network, which hands out
/// the null services and starts and stops nothing.
class Network : public api::internal::Network
{
public:
    /// A process-wide null session network.
    [[nodiscard]] static auto Null() noexcept -> Network&;
    /// A new null session network.
    [[nodiscard]] static auto Blank() noexcept(false) -> std::unique_ptr<Network>;

    [[nodiscard]] virtual auto Blockchain() const noexcept -> const api::network::Blockchain&;
    [[nodiscard]] virtual auto VQDHT() const noexcept -> const api::network::VQDHT&;

    using api::internal::Network::Start;
    /// Once, when the client session starts: prepares its chains, then starts its data-distribution services.
    virtual auto Start(std::shared_ptr<const internal::Client> client,
                       const api::crypto::Blockchain& accounts, const api::internal::Paths& paths,
                       const std::filesystem::path& dataFolder, const api::Options& options) noexcept -> void;
    /// Once, when the notary session starts: starts its data-distribution services; a notary runs no chains.
    virtual auto Start(std::shared_ptr<const internal::Notary> notary,
                       const api::crypto::Blockchain& accounts, const api::internal::Paths& paths,
                       const std::filesystem::path& dataFolder, const api::Options& options) noexcept -> void;
    /// When the session stops: its chains shut down.
    virtual auto StopSession(util::alloc::Strategy strategy) noexcept -> void;

    Network() = default;
    Network(const Network&) = delete;
    Network(Network&&) = delete;
    auto operator=(const Network&) -> Network& = delete;
    auto operator=(Network&&) -> Network& = delete;

    ~Network() override = default;
};
} // namespace kessal::api::session::internal
