#pragma once

#include <string_view>

namespace kessal::identifier
{
class Nym;
} // namespace kessal::identifier

namespace kessal::api::session::internal
{
class Endpoints;
} // namespace kessal::api::session::internal

namespace kessal::api::session
{
/// The names of a session's in-process endpoints: "inproc://kessal/<instance>/<path>/1". A publisher binds
/// and its subscribers connect to the text the same operation returns. Every view stays valid while the
/// object lives. Any thread.
class Endpoints
{
public:
    [[nodiscard]] virtual auto AccountUpdate() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto BlockchainAccountCreated() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto BlockchainAccountSpendability() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto BlockchainBalance() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto BlockchainBlockAvailable() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto BlockchainBlockDownloadQueue() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto BlockchainBlockOracleProgress() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto BlockchainMempool() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto BlockchainNewCfheader() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto BlockchainNewFilter() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto BlockchainPeer() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto BlockchainPeerConnection() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto BlockchainProposals() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto BlockchainReorg() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto BlockchainScanProgress() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto BlockchainStateChange() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto BlockchainSyncProgress() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto BlockchainSyncServerUpdated() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto BlockchainTransactions() const noexcept -> std::string_view = 0;
    /// The per-nym transaction endpoint: path "blockchain/transactionsby_nym/<nym text>"; built on first use.
    [[nodiscard]] virtual auto BlockchainTransactions(const identifier::Nym& nym) const noexcept(false)
        -> std::string_view = 0;
    [[nodiscard]] virtual auto BlockchainWalletProgress() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto BlockchainWalletUpdated() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto ClaimQuery() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto ConnectionStatus() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto ContactUpdate() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto FindNym() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto FindServer() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto FindUnitDefinition() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto Internal() const noexcept -> const internal::Endpoints& = 0;
    [[nodiscard]] virtual auto IssuerUpdate() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto Messagability() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto MessageLoaded() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto NymCreated() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto NymDownload() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto PeerReply() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto PeerRequest() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto SeedUpdated() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto ServerReplyReceived() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto ServerRequestSent() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto ServerUpdate() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto Shutdown() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto TaskComplete() const noexcept -> std::string_view = 0;
    /// Path "threadupdate" with `key` after the version: ".../threadupdate/1/<key>"; built on first use.
    [[nodiscard]] virtual auto ThreadUpdate(std::string_view key) const noexcept(false)
        -> std::string_view = 0;
    [[nodiscard]] virtual auto UnitUpdate() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto WidgetUpdate() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto WorkflowAccountUpdate() const noexcept -> std::string_view = 0;
    [[nodiscard]] virtual auto Internal() noexcept -> internal::Endpoints& = 0;

    Endpoints(const Endpoints&) = delete;
    Endpoints(Endpoints&&) = delete;
    auto operator=(const Endpoints&) -> Endpoints& = delete;
    auto operator=(Endpoints&&) -> Endpoints& = delete;

    virtual ~Endpoints() = default;

protected:
    Endpoints() noexcept = default;
};
} // namespace kessal::api::session
