#include "kessal/api/session/Endpoints.imp.hpp"

#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "kessal/api/session/Endpoints.factory.hpp"
#include "kessal/blockchain/Types.hpp"
#include "kessal/network/zeromq/ZeroMQ.hpp"

namespace kessal::factory
{
auto EndpointsAPI(const api::Crypto& crypto, int instance) noexcept(false)
    -> std::unique_ptr<api::session::internal::Endpoints>
{
    return std::make_unique<api::session::imp::Endpoints>(crypto, instance);
}
} // namespace kessal::factory

namespace kessal::api::session
{
namespace
{
// Every name this object builds carries version 1.
constexpr auto version_ = 1;
constexpr auto global_ = -1;
} // namespace
} // namespace kessal::api::session

namespace kessal::api::session::internal
{
namespace
{

auto global(std::string_view path) noexcept(false) -> std::string
{
    return kessal::network::zeromq::MakeDeterministicInproc(path, global_, version_);
}
} // namespace

auto Endpoints::Asio() noexcept -> std::string_view
{
    static const auto name = global("asio");

    return name;
}

auto Endpoints::ContextShutdown() noexcept -> std::string_view
{
    static const auto name = global("shutdown");

    return name;
}

auto Endpoints::LogBackend() noexcept -> std::string_view
{
    static const auto name = global("logsink");

    return name;
}

auto Endpoints::RPCEventCollector() noexcept -> std::string_view
{
    static const auto name = global("rpc/push/internal");

    return name;
}

auto Endpoints::RPCPushNotifications() noexcept -> std::string_view
{
    static const auto name = global("rpc/push");

    return name;
}

auto Endpoints::SessionStarted() noexcept -> std::string_view
{
    static const auto name = global("session_started");

    return name;
}
} // namespace kessal::api::session::internal

namespace kessal::api::session::imp
{
namespace zmq = network::zeromq;

namespace
{
// The endpoint of one nym or key: built on first use under the map's lock and kept for the session's life, so
// the view handed out stays valid.
template <typename Map, typename Key, typename Build>
auto built_once(std::mutex& lock, Map& map, const Key& key, const Build& build) noexcept(false)
    -> std::string_view
{
    auto guard = std::lock_guard{lock};

    if (const auto i = map.find(key); map.end() != i) { return i->second; }

    return map.try_emplace(typename Map::key_type{key}, build()).first->second;
}
} // namespace

Endpoints::Endpoints(const api::Crypto& crypto, int instance) noexcept(false)
    : crypto_(crypto)
    , instance_(instance)
    , account_update_(make("accountupdate"))
    , blockchain_account_created_(make("blockchain/account/new"))
    , blockchain_account_spendability_(make("blockchain/account/spendable"))
    , blockchain_balance_(make("blockchain/balance/interactive"))
    , blockchain_block_available_(make("blockchain/block/available"))
    , blockchain_block_download_queue_(make("blockchain/block/queue"))
    , blockchain_mempool_(make("blockchain/mempool"))
    , blockchain_network_pull_(zmq::MakeArbitraryInproc())
    , blockchain_network_router_(zmq::MakeArbitraryInproc())
    , blockchain_new_cfheader_(make("blockchain/cfheader"))
    , blockchain_new_filter_(make("blockchain/cfilter"))
    , blockchain_block_oracle_progress_(make("blockchain/block/tip"))
    , blockchain_peer_(make("blockchain/peer/active"))
    , blockchain_peer_connection_(make("blockchain/peer/connected"))
    , blockchain_proposals_(make("blockchain/proposals"))
    , blockchain_reorg_(make("blockchain/reorg"))
    , blockchain_report_status_(make("blockchain/report_status"))
    , blockchain_scan_progress_(make("blockchain/scan"))
    , blockchain_sync_server_updated_(make("blockchain/sync/db"))
    , blockchain_startup_publish_(make("blockchain/startup/publish"))
    , blockchain_startup_pull_(make("blockchain/startup/pull"))
    , blockchain_state_change_(make("blockchain/state"))
    , blockchain_sync_progress_(make("blockchain/sync"))
    , blockchain_transactions_(make("blockchain/transactions"))
    , blockchain_wallet_progress_(make("blockchain/wallet/progress"))
    , blockchain_wallet_updated_(make("blockchain/balance"))
    , claim_query_(make("claim_query"))
    , connection_status_(make("connectionstatus"))
    , contact_update_(make("contactupdate"))
    , display_model_update_manager_(make("display/model/updatemanager"))
    , find_nym_(make("vqx/search/nym"))
    , find_server_(make("vqx/search/server"))
    , find_unit_definition_(make("vqx/search/unit"))
    , issuer_update_(make("issuerupdate"))
    , messagability_(make("vqx/messagability"))
    , message_loaded_(make("vqx/message_loaded"))
    , nym_created_(make("nymcreated"))
    , nym_download_(make("nymupdate"))
    , vqdht_blockchain_(make_chains())
    , vqdht_node_router_(make("internal/vqdht/node/router"))
    , vqdht_node_publish_(make("internal/vqdht/node/publish"))
    , vqdht_node_pull_(make("internal/vqdht/node/pull"))
    , vqdht_wallet_(make("internal/vqdht/wallet"))
    , pair_event_(make("pairevent"))
    , peer_reply_(make("peer/reply"))
    , peer_reply_update_(make("peerreplyupdate"))
    , peer_request_(make("peer/request"))
    , peer_request_update_(make("peerrequestupdate"))
    , pending_bailment_(make("peerrequest/pendingbailment"))
    , process_push_notification_(zmq::MakeArbitraryInproc())
    , push_notification_(zmq::MakeArbitraryInproc())
    , seed_updated_(make("crypto/seed"))
    , server_reply_received_(make("reply/received"))
    , server_request_sent_(make("request/sent"))
    , server_update_(make("serverupdate"))
    , shutdown_(make("shutdown"))
    , task_complete_(make("taskcomplete"))
    , unit_update_(make("unitupdate"))
    , widget_update_(make("ui/widgetupdate"))
    , workflow_account_update_(make("ui/workflowupdate/account"))
    , by_nym_lock_()
    , by_nym_()
    , by_key_lock_()
    , by_key_()
{}

auto Endpoints::make(std::string_view path) const noexcept(false) -> std::string
{
    return zmq::MakeDeterministicInproc(path, instance_, version_);
}

auto Endpoints::make_chains() const noexcept(false) -> std::unordered_map<blockchain::Type, std::string>
{
    auto out = std::unordered_map<blockchain::Type, std::string>{};

    for (const auto chain : blockchain::defined_chains()) {
        out.try_emplace(chain, zmq::MakeDeterministicInproc("internal/vqdht/blockchain", instance_, version_,
                                                            blockchain::print(chain)));
    }

    return out;
}

auto Endpoints::BlockchainTransactions(const identifier::Nym& nym) const noexcept(false) -> std::string_view
{
    return built_once(by_nym_lock_, by_nym_, nym, [&] {
        return make(std::string{"blockchain/transactions"}.append("by_nym/").append(nym.asBase58(crypto_)));
    });
}

auto Endpoints::ThreadUpdate(std::string_view key) const noexcept(false) -> std::string_view
{
    return built_once(by_key_lock_, by_key_, key,
                      [&] { return zmq::MakeDeterministicInproc("threadupdate", instance_, version_, key); });
}

auto Endpoints::VQDHTBlockchain(blockchain::Type chain) const noexcept(false) -> std::string_view
{
    if (const auto i = vqdht_blockchain_.find(chain); vqdht_blockchain_.end() != i) { return i->second; }

    throw std::out_of_range{"no endpoint for an undefined chain"};
}

Endpoints::~Endpoints() = default;
} // namespace kessal::api::session::imp
