#pragma once

#include <filesystem>
#include <memory>

#include "kessal/blockchain/Types.hpp"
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

namespace kessal::api::session::internal
{
class Client;
} // namespace kessal::api::session::internal

namespace kessal::api::network::internal
{
/// A session's blockchain services. Its own bodies form the blank services: nothing to prepare and nothing
/// to stop, as for a session that runs no chains.
class Blockchain
{
public:
    /// New blank services.
    [[nodiscard]] static auto Blank() noexcept(false) -> std::unique_ptr<Blockchain>;

    /// Prepares the chains of `client`, which owns `accounts`; called once when the session starts.
    virtual auto Init(std::shared_ptr<const api::session::internal::Client> client,
                      const api::crypto::Blockchain& accounts, const api::internal::Paths& paths,
                      const std::filesystem::path& dataFolder, const api::Options& options) noexcept -> void;
    /// Stops `chain` and keeps it off across restarts; false when it was not running. The client session
    /// calls it at start for every chain its options disable, before it restores the others.
    virtual auto Disable(blockchain::Type chain) const noexcept -> bool;
    /// Starts again every chain that was enabled when the session last ran; called once when the client
    /// session starts.
    virtual auto RestoreNetworks(util::alloc::Strategy& strategy) const noexcept -> void;
    /// Stops every running chain; called when the session stops.
    virtual auto Shutdown(util::alloc::Strategy& strategy) noexcept -> void;

    Blockchain() = default;
    Blockchain(const Blockchain&) = delete;
    Blockchain(Blockchain&&) = delete;
    auto operator=(const Blockchain&) -> Blockchain& = delete;
    auto operator=(Blockchain&&) -> Blockchain& = delete;

    virtual ~Blockchain() = default;
};
} // namespace kessal::api::network::internal
