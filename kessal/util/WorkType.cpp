#include "kessal/util/WorkType.hpp"

#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "kessal/util/Guarded.hpp"

namespace kessal::util
{
namespace
{
constexpr std::pair<unsigned short, std::string_view> work_type_names[] = {
    {0, "WorkType::Shutdown"},
    {1, "WorkType::NymCreated"},
    {2, "WorkType::NymUpdated"},
    {3, "WorkType::NotaryUpdated"},
    {4, "WorkType::UnitDefinitionUpdated"},
    {5, "WorkType::ContactUpdated"},
    {6, "WorkType::AccountUpdated"},
    {7, "WorkType::IssuerUpdated"},
    {8, "WorkType::ContactActivityUpdated"},
    {9, "WorkType::UIModelUpdated"},
    {10, "WorkType::WorkflowAccountUpdate"},
    {11, "WorkType::MessageLoaded"},
    {12, "WorkType::SeedUpdated"},
    {128, "WorkType::BlockchainAccountCreated"},
    {129, "WorkType::BlockchainBalance"},
    {130, "WorkType::BlockchainNewHeader"},
    {131, "WorkType::BlockchainNewTransaction"},
    {132, "WorkType::BlockchainPeerAdded"},
    {133, "WorkType::BlockchainReorg"},
    {134, "WorkType::BlockchainStateChange"},
    {135, "WorkType::BlockchainSyncProgress"},
    {136, "WorkType::BlockchainWalletScanProgress"},
    {137, "WorkType::BlockchainNewFilter"},
    {138, "WorkType::BlockchainBlockDownloadQueue"},
    {139, "WorkType::BlockchainPeerConnected"},
    {140, "WorkType::BlockchainWalletUpdated"},
    {141, "WorkType::SyncServerUpdated"},
    {142, "WorkType::BlockchainMempoolUpdated"},
    {143, "WorkType::BlockchainBlockAvailable"},
    {144, "WorkType::reserved_144"},
    {145, "WorkType::BlockchainBlockOracleProgress"},
    {146, "WorkType::BlockchainAccountSpendability"},
    {147, "WorkType::BlockchainProposal"},
    {148, "WorkType::BlockchainWalletProgress"},
    {149, "WorkType::BlockchainNewCfheader"},
    {256, "WorkType::VQXConnectionStatus"},
    {257, "WorkType::VQXTaskComplete"},
    {258, "WorkType::VQXSearchNym"},
    {259, "WorkType::VQXSearchServer"},
    {260, "WorkType::VQXSearchUnit"},
    {261, "WorkType::VQXMessagability"},
    {1021, "WorkType::RPCRequest"},
    {1022, "WorkType::RPCResponse"},
    {1023, "WorkType::RPCPush"},
    {1024, "WorkType::P2PBlockchainSyncRequest"},
    {1025, "WorkType::P2PBlockchainSyncAck"},
    {1026, "WorkType::P2PBlockchainSyncReply"},
    {1027, "WorkType::P2PBlockchainNewBlock"},
    {1028, "WorkType::P2PBlockchainSyncQuery"},
    {1029, "WorkType::P2PResponse"},
    {1030, "WorkType::P2PPublishContract"},
    {1031, "WorkType::P2PQueryContract"},
    {1032, "WorkType::P2PPushTransaction"},
    {2048, "WorkType::AsioRegister"},
    {2049, "WorkType::AsioConnect"},
    {2050, "WorkType::AsioDisconnect"},
    {2051, "WorkType::AsioSendResult"},
    {2052, "WorkType::AsioResolve"},
    {3072, "WorkType::BlockchainOverZeroMQ"},
    {4096, "WorkType::VQXRequest"},
    {4097, "WorkType::VQXResponse"},
    {4098, "WorkType::VQXPush"},
    {4099, "WorkType::VQXLegacyXML"},
    {5120, "WorkType::PeerRequest"},
    {5121, "WorkType::PeerReply"},
    {6144, "WorkType::ClaimQuery"},
    {6145, "WorkType::ClaimQueryResponse"},
    {16382, "WorkType::StateMachine"},
    {16383, "WorkType::Unknown"},
    {65466, "VQ_ZMQ_BLOCKCHAIN_DISABLE_RESPONSE"},
    {65467, "VQ_ZMQ_BLOCKCHAIN_DISABLE"},
    {65468, "VQ_ZMQ_BLOCKCHAIN_ENABLE_RESPONSE"},
    {65469, "VQ_ZMQ_BLOCKCHAIN_ENABLE"},
    {65470, "VQ_ZMQ_NOTARY_SESSION_STARTED"},
    {65471, "VQ_ZMQ_CLIENT_SESSION_STARTED"},
    {65472, "VQ_ZMQ_BACKGROUND_TASK_COMPLETE"},
    {65473, "VQ_ZMQ_BLOCKCHAIN_BLOCK_HASH_NOTIFY"},
    {65474, "VQ_ZMQ_BLOCKCHAIN_ADDRESS_QUERY"},
    {65475, "VQ_ZMQ_BLOCKCHAIN_MEMPOOL_READY"},
    {65476, "VQ_ZMQ_BLOCKCHAIN_MEMPOOL_GOSSIP"},
    {65477, "VQ_ZMQ_BLOCKCHAIN_MEMPOOL_SUBMIT_TX"},
    {65478, "VQ_ZMQ_BLOCKCHAIN_MEMPOOL_SUBMIT_HASH_REPLY"},
    {65479, "VQ_ZMQ_BLOCKCHAIN_MEMPOOL_SUBMIT_HASH"},
    {65480, "VQ_ZMQ_BLOCKCHAIN_MEMPOOL_QUERY"},
    {65481, "VQ_ZMQ_BLOCKCHAIN_MEMPOOL_DUMP"},
    {65482, "VQ_ZMQ_BLOCKCHAIN_REQUEST_CFILTERS_REPLY"},
    {65483, "VQ_ZMQ_BLOCKCHAIN_REQUEST_CFILTERS"},
    {65484, "VQ_ZMQ_BLOCKCHAIN_REQUEST_CFHEADERS_REPLY"},
    {65485, "VQ_ZMQ_BLOCKCHAIN_REQUEST_CFHEADERS"},
    {65486, "VQ_ZMQ_BLOCKCHAIN_HEADER_REQUEST_HEADERS_REPLY"},
    {65487, "VQ_ZMQ_BLOCKCHAIN_HEADER_REQUEST_HEADERS"},
    {65488, "VQ_ZMQ_BLOCKCHAIN_HEADER_TARGET_CHANGED"},
    {65489, "VQ_ZMQ_BLOCKCHAIN_REPORT_STATUS"},
    {65490, "VQ_ZMQ_VQDHT_PEER_LIST"},
    {65491, "VQ_ZMQ_HEADER_ORACLE_READY"},
    {65492, "VQ_ZMQ_HEADER_ORACLE_JOB_POSITION"},
    {65493, "VQ_ZMQ_HEADER_ORACLE_JOB_READY"},
    {65494, "VQ_ZMQ_REORG_SIGNAL"},
    {65495, "VQ_ZMQ_NEW_BLOCK_HEADER_SIGNAL"},
    {65496, "VQ_ZMQ_BLOCKCHAIN_WALLET_PREPARE_REORG"},
    {65497, "VQ_ZMQ_BLOCKCHAIN_WALLET_RESCAN"},
    {65498, "VQ_ZMQ_BLOCKCHAIN_WALLET_FINISH_REORG"},
    {65499, "VQ_ZMQ_BLOCKCHAIN_WALLET_REORG_READY"},
    {65500, "VQ_ZMQ_BLOCKCHAIN_WALLET_SHUTDOWN_READY"},
    {65501, "VQ_ZMQ_BALANCE_ORACLE_SUBMIT"},
    {65502, "VQ_ZMQ_FEE_ORACLE_READY"},
    {65503, "VQ_ZMQ_BLOCKCHAIN_WALLET_READY"},
    {65504, "VQ_ZMQ_PEER_MANAGER_READY"},
    {65505, "VQ_ZMQ_FILTER_ORACLE_CFHEADER_JOB_AVAILABLE"},
    {65506, "VQ_ZMQ_FILTER_ORACLE_CFILTER_JOB_AVAILABLE"},
    {65507, "VQ_ZMQ_FILTER_ORACLE_CFILTER_DOWNLOADER_READY"},
    {65508, "VQ_ZMQ_FILTER_ORACLE_CFHEADER_DOWNLOADER_READY"},
    {65509, "VQ_ZMQ_FILTER_ORACLE_INDEXER_READY"},
    {65510, "VQ_ZMQ_FILTER_ORACLE_READY"},
    {65511, "VQ_ZMQ_BLOCK_ORACLE_CHECK_BLOCK"},
    {65512, "VQ_ZMQ_BLOCK_ORACLE_REQUEST_ACKNOWLEDGE"},
    {65513, "VQ_ZMQ_BLOCK_ORACLE_BLOCK_READY"},
    {65514, "VQ_ZMQ_BLOCK_ORACLE_JOB_AVAILABLE"},
    {65515, "VQ_ZMQ_BLOCK_ORACLE_DOWNLOADER_READY"},
    {65516, "VQ_ZMQ_BLOCK_ORACLE_READY"},
    {65517, "VQ_ZMQ_BLOCKCHAIN_NODE_READY"},
    {65518, "VQ_ZMQ_UNBIND_SIGNAL"},
    {65519, "VQ_ZMQ_BIND_SIGNAL"},
    {65520, "VQ_ZMQ_DISCONNECT_SIGNAL"},
    {65521, "VQ_ZMQ_CONNECT_SIGNAL"},
    {65522, "VQ_ZMQ_UNREGISTER_SIGNAL"},
    {65523, "VQ_ZMQ_REGISTER_SIGNAL"},
    {65524, "VQ_ZMQ_HEARTBEAT_SIGNAL"},
    {65525, "VQ_ZMQ_SYNC_DATA_SIGNAL"},
    {65526, "VQ_ZMQ_NEW_FULL_BLOCK_SIGNAL"},
    {65527, "VQ_ZMQ_INIT_SIGNAL"},
    {65528, "VQ_ZMQ_NEW_BLOCKCHAIN_WALLET_KEY_SIGNAL"},
    {65529, "VQ_ZMQ_NEW_CFHEADER_SIGNAL"},
    {65530, "VQ_ZMQ_NEW_CFILTER_SIGNAL"},
    {65531, "VQ_ZMQ_RECEIVE_SIGNAL"},
    {65532, "VQ_ZMQ_SEND_SIGNAL"},
    {65533, "VQ_ZMQ_ACKNOWLEDGE_SHUTDOWN"},
    {65534, "VQ_ZMQ_PREPARE_SHUTDOWN"},
    {65535, "VQ_ZMQ_LOG_MESSAGE"},
};

constexpr unsigned short first_reserved = 16384;
constexpr unsigned short first_internal = 32768;

auto unnamed_text(unsigned short type) -> std::string
{
    auto out = std::string{"unknown "};

    if (type < first_reserved) {
        out.append("public");
    } else if (type < first_internal) {
        out.append("reserved");
    } else {
        out.append("internal");
    }

    return out.append(" value: ").append(std::to_string(type));
}
} // namespace

auto print(unsigned short type) noexcept -> std::string_view
{
    static const auto names = std::unordered_map<unsigned short, std::string_view>{
        std::begin(work_type_names), std::end(work_type_names)};
    // Texts for unnamed values are made once and kept for the life of the process, so that the views
    // handed out stay valid; std::map never moves its values.
    static auto unnamed = Guarded<std::map<unsigned short, std::string>>{};

    if (const auto i = names.find(type); names.end() != i) { return i->second; }

    try {
        auto handle = unnamed.lock();

        if (const auto i = handle->find(type); handle->end() != i) { return i->second; }

        return handle->emplace(type, unnamed_text(type)).first->second;
    } catch (...) {
        return "unknown value";
    }
}
} // namespace kessal::util
