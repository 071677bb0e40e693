#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "kessal/api/session/Endpoints.internal.hpp"
#include "kessal/identifier/Nym.hpp"

namespace kessal::api
{
class Crypto;
} // namespace kessal::api

namespace kessal::api::session::imp
{
/// Every fixed name is built once in the constructor; the per-nym and per-key names on first use. No text is
/// ever changed or dropped while the object lives, so the views it hands out stay valid.
class Endpoints final : public internal::Endpoints
{
public:
    [[nodiscard]] auto AccountUpdate() const noexcept -> std::string_view final { return account_update_; }
    [[nodiscard]] auto BlockchainAccountCreated() const noexcept -> std::string_view final
    {
        return blockchain_account_created_;
    }
    [[nodiscard]] auto BlockchainAccountSpendability() const noexcept -> std::string_view final
    {
        return blockchain_account_spendability_;
    }
    [[nodiscard]] auto BlockchainBalance() const noexcept -> std::string_view final
    {
        return blockchain_balance_;
    }
    [[nodiscard]] auto BlockchainBlockAvailable() const noexcept -> std::string_view final
    {
        return blockchain_block_available_;
    }
    [[nodiscard]] auto BlockchainBlockDownloadQueue() const noexcept -> std::string_view final
    {
        return blockchain_block_download_queue_;
    }
    [[nodiscard]] auto BlockchainBlockOracleProgress() const noexcept -> std::string_view final
    {
        return blockchain_block_oracle_progress_;
    }
    [[nodiscard]] auto BlockchainMempool() const noexcept -> std::string_view final
    {
        return blockchain_mempool_;
    }
    [[nodiscard]] auto BlockchainNetworkPull() const noexcept -> std::string_view final
    {
        return blockchain_network_pull_;
    }
    [[nodiscard]] auto BlockchainNetworkRouter() const noexcept -> std::string_view final
    {
        return blockchain_network_router_;
    }
    [[nodiscard]] auto BlockchainNewCfheader() const noexcept -> std::string_view final
    {
        return blockchain_new_cfheader_;
    }
    [[nodiscard]] auto BlockchainNewFilter() const noexcept -> std::string_view final
    {
        return blockchain_new_filter_;
    }
    [[nodiscard]] auto BlockchainPeer() const noexcept -> std::string_view final { return blockchain_peer_; }
    [[nodiscard]] auto BlockchainPeerConnection() const noexcept -> std::string_view final
    {
        return blockchain_peer_connection_;
    }
    [[nodiscard]] auto BlockchainProposals() const noexcept -> std::string_view final
    {
        return blockchain_proposals_;
    }
    [[nodiscard]] auto BlockchainReorg() const noexcept -> std::string_view final
    {
        return blockchain_reorg_;
    }
    [[nodiscard]] auto BlockchainReportStatus() const noexcept -> std::string_view final
    {
        return blockchain_report_status_;
    }
    [[nodiscard]] auto BlockchainScanProgress() const noexcept -> std::string_view final
    {
        return blockchain_scan_progress_;
    }
    [[nodiscard]] auto BlockchainStartupPublish() const noexcept -> std::string_view final
    {
        return blockchain_startup_publish_;
    }
    [[nodiscard]] auto BlockchainStartupPull() const noexcept -> std::string_view final
    {
        return blockchain_startup_pull_;
    }
    [[nodiscard]] auto BlockchainStateChange() const noexcept -> std::string_view final
    {
        return blockchain_state_change_;
    }
    [[nodiscard]] auto BlockchainSyncProgress() const noexcept -> std::string_view final
    {
        return blockchain_sync_progress_;
    }
    [[nodiscard]] auto BlockchainSyncServerUpdated() const noexcept -> std::string_view final
    {
        return blockchain_sync_server_updated_;
    }
    [[nodiscard]] auto BlockchainTransactions() const noexcept -> std::string_view final
    {
        return blockchain_transactions_;
    }
    [[nodiscard]] auto BlockchainTransactions(const identifier::Nym& nym) const noexcept(false)
        -> std::string_view final;
    [[nodiscard]] auto BlockchainWalletProgress() const noexcept -> std::string_view final
    {
        return blockchain_wallet_progress_;
    }
    [[nodiscard]] auto BlockchainWalletUpdated() const noexcept -> std::string_view final
    {
        return blockchain_wallet_updated_;
    }
    [[nodiscard]] auto ClaimQuery() const noexcept -> std::string_view final { return claim_query_; }
    [[nodiscard]] auto ConnectionStatus() const noexcept -> std::string_view final
    {
        return connection_status_;
    }
    [[nodiscard]] auto ContactUpdate() const noexcept -> std::string_view final { return contact_update_; }
    [[nodiscard]] auto DisplayModelUpdateManager() const noexcept -> std::string_view final
    {
        return display_model_update_manager_;
    }
    [[nodiscard]] auto FindNym() const noexcept -> std::string_view final { return find_nym_; }
    [[nodiscard]] auto FindServer() const noexcept -> std::string_view final { return find_server_; }
    [[nodiscard]] auto FindUnitDefinition() const noexcept -> std::string_view final
    {
        return find_unit_definition_;
    }
    [[nodiscard]] auto Internal() const noexcept -> const internal::Endpoints& final { return *this; }
    [[nodiscard]] auto Internal() noexcept -> internal::Endpoints& final { return *this; }
    [[nodiscard]] auto IssuerUpdate() const noexcept -> std::string_view final { return issuer_update_; }
    [[nodiscard]] auto Messagability() const noexcept -> std::string_view final { return messagability_; }
    [[nodiscard]] auto MessageLoaded() const noexcept -> std::string_view final { return message_loaded_; }
    [[nodiscard]] auto NymCreated() const noexcept -> std::string_view final { return nym_created_; }
    [[nodiscard]] auto NymDownload() const noexcept -> std::string_view final { return nym_download_; }
    [[nodiscard]] auto PairEvent() const noexcept -> std::string_view final { return pair_event_; }
    [[nodiscard]] auto PeerReply() const noexcept -> std::string_view final { return peer_reply_; }
    [[nodiscard]] auto PeerReplyUpdate() const noexcept -> std::string_view final
    {
        return peer_reply_update_;
    }
    [[nodiscard]] auto PeerRequest() const noexcept -> std::string_view final { return peer_request_; }
    [[nodiscard]] auto PeerRequestUpdate() const noexcept -> std::string_view final
    {
        return peer_request_update_;
    }
    [[nodiscard]] auto PendingBailment() const noexcept -> std::string_view final
    {
        return pending_bailment_;
    }
    [[nodiscard]] auto ProcessPushNotification() const noexcept -> std::string_view final
    {
        return process_push_notification_;
    }
    [[nodiscard]] auto PushNotification() const noexcept -> std::string_view final
    {
        return push_notification_;
    }
    [[nodiscard]] auto SeedUpdated() const noexcept -> std::string_view final { return seed_updated_; }
    [[nodiscard]] auto ServerReplyReceived() const noexcept -> std::string_view final
    {
        return server_reply_received_;
    }
    [[nodiscard]] auto ServerRequestSent() const noexcept -> std::string_view final
    {
        return server_request_sent_;
    }
    [[nodiscard]] auto ServerUpdate() const noexcept -> std::string_view final { return server_update_; }
    [[nodiscard]] auto Shutdown() const noexcept -> std::string_view final { return shutdown_; }
    [[nodiscard]] auto TaskComplete() const noexcept -> std::string_view final { return task_complete_; }
    [[nodiscard]] auto ThreadUpdate(std::string_view key) const noexcept(false) -> std::string_view final;
    [[nodiscard]] auto UnitUpdate() const noexcept -> std::string_view final { return unit_update_; }
    [[nodiscard]] auto VQDHTBlockchain(blockchain::type::Type chain) const noexcept(false)
        -> std::string_view final;
    [[nodiscard]] auto VQDHTNodePublish() const noexcept -> std::string_view final
    {
        return vqdht_node_publish_;
    }
    [[nodiscard]] auto VQDHTNodePull() const noexcept -> std::string_view final { return vqdht_node_pull_; }
    [[nodiscard]] auto VQDHTNodeRouter() const noexcept -> std::string_view final
    {
        return vqdht_node_router_;
    }
    [[nodiscard]] auto VQDHTWallet() const noexcept -> std::string_view final { return vqdht_wallet_; }
    [[nodiscard]] auto WidgetUpdate() const noexcept -> std::string_view final { return widget_update_; }
    [[nodiscard]] auto WorkflowAccountUpdate() const noexcept -> std::string_view final
    {
        return workflow_account_update_;
    }

    Endpoints(const api::Crypto& crypto, int instance) noexcept(false);
    ~Endpoints() final;

private:
    const api::Crypto& crypto_;
    const int instance_;
    // Declared in the order the constructor builds them: the four arbitrary names take consecutive counter
    // values unless another thread draws one at the same moment.
    const std::string account_update_;
    const std::string blockchain_account_created_;
    const std::string blockchain_account_spendability_;
    const std::string blockchain_balance_;
    const std::string blockchain_block_available_;
    const std::string blockchain_block_download_queue_;
    const std::string blockchain_mempool_;
    const std::string blockchain_network_pull_;
    const std::string blockchain_network_router_;
    const std::string blockchain_new_cfheader_;
    const std::string blockchain_new_filter_;
    const std::string blockchain_block_oracle_progress_;
    const std::string blockchain_peer_;
    const std::string blockchain_peer_connection_;
    const std::string blockchain_proposals_;
    const std::string blockchain_reorg_;
    const std::string blockchain_report_status_;
    const std::string blockchain_scan_progress_;
    const std::string blockchain_sync_server_updated_;
    const std::string blockchain_startup_publish_;
    const std::string blockchain_startup_pull_;
    const std::string blockchain_state_change_;
    const std::string blockchain_sync_progress_;
    const std::string blockchain_transactions_;
    const std::string blockchain_wallet_progress_;
    const std::string blockchain_wallet_updated_;
    const std::string claim_query_;
    const std::string connection_status_;
    const std::string contact_update_;
    const std::string display_model_update_manager_;
    const std::string find_nym_;
    const std::string find_server_;
    const std::string find_unit_definition_;
    const std::string issuer_update_;
    const std::string messagability_;
    const std::string message_loaded_;
    const std::string nym_created_;
    const std::string nym_download_;
    const std::unordered_map<blockchain::type::Type, std::string> vqdht_blockchain_;
    const std::string vqdht_node_router_;
    const std::string vqdht_node_publish_;
    const std::string vqdht_node_pull_;
    const std::string vqdht_wallet_;
    const std::string pair_event_;
    const std::string peer_reply_;
    const std::string peer_reply_update_;
    const std::string peer_request_;
    const std::string peer_request_update_;
    const std::string pending_bailment_;
    const std::string process_push_notification_;
    const std::string push_notification_;
    const std::string seed_updated_;
    const std::string server_reply_received_;
    const std::string server_request_sent_;
    const std::string server_update_;
    const std::string shutdown_;
    const std::string task_complete_;
    const std::string unit_update_;
    const std::string widget_update_;
    const std::string workflow_account_update_;
    mutable std::mutex by_nym_lock_;
    mutable std::unordered_map<identifier::Nym, std::string> by_nym_;
    mutable std::mutex by_key_lock_;
    mutable std::map<std::string, std::string, std::less<>> by_key_;

    [[nodiscard]] auto make(std::string_view path) const noexcept(false) -> std::string;
    [[nodiscard]] auto make_chains() const noexcept(false)
        -> std::unordered_map<blockchain::type::Type, std::string>;
};
} // namespace kessal::api::session::imp
