#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

namespace kessal::util
{
/// The 16-bit type that opens every library message (the first frame after the delimiter, host byte
/// order). 0 to 16383 are the public names below, 16384 to 32767 are reserved, and 32768 and above are
/// the internal signals, whose constants start with VQ_ZMQ_.
enum class WorkType : std::uint16_t
{
    Shutdown = 0,
    NymCreated = 1,
    NymUpdated = 2,
    NotaryUpdated = 3,
    UnitDefinitionUpdated = 4,
    ContactUpdated = 5,
    AccountUpdated = 6,
    IssuerUpdated = 7,
    ContactActivityUpdated = 8,
    UIModelUpdated = 9,
    WorkflowAccountUpdate = 10,
    MessageLoaded = 11,
    SeedUpdated = 12,
    BlockchainAccountCreated = 128,
    BlockchainBalance = 129,
    BlockchainNewHeader = 130,
    BlockchainNewTransaction = 131,
    BlockchainPeerAdded = 132,
    BlockchainReorg = 133,
    BlockchainStateChange = 134,
    BlockchainSyncProgress = 135,
    BlockchainWalletScanProgress = 136,
    BlockchainNewFilter = 137,
    BlockchainBlockDownloadQueue = 138,
    BlockchainPeerConnected = 139,
    BlockchainWalletUpdated = 140,
    SyncServerUpdated = 141,
    BlockchainMempoolUpdated = 142,
    BlockchainBlockAvailable = 143,
    reserved_144 = 144,
    BlockchainBlockOracleProgress = 145,
    BlockchainAccountSpendability = 146,
    BlockchainProposal = 147,
    BlockchainWalletProgress = 148,
    BlockchainNewCfheader = 149,
    VQXConnectionStatus = 256,
    VQXTaskComplete = 257,
    VQXSearchNym = 258,
    VQXSearchServer = 259,
    VQXSearchUnit = 260,
    VQXMessagability = 261,
    RPCRequest = 1021,
    RPCResponse = 1022,
    RPCPush = 1023,
    P2PBlockchainSyncRequest = 1024,
    P2PBlockchainSyncAck = 1025,
    P2PBlockchainSyncReply = 1026,
    P2PBlockchainNewBlock = 1027,
    P2PBlockchainSyncQuery = 1028,
    P2PResponse = 1029,
    P2PPublishContract = 1030,
    P2PQueryContract = 1031,
    P2PPushTransaction = 1032,
    AsioRegister = 2048,
    AsioConnect = 2049,
    AsioDisconnect = 2050,
    AsioSendResult = 2051,
    AsioResolve = 2052,
    BlockchainOverZeroMQ = 3072,
    VQXRequest = 4096,
    VQXResponse = 4097,
    VQXPush = 4098,
    VQXLegacyXML = 4099,
    PeerRequest = 5120,
    PeerReply = 5121,
    ClaimQuery = 6144,
    ClaimQueryResponse = 6145,
    StateMachine = 16382,
    Unknown = 16383,
};

inline constexpr auto VQ_ZMQ_BLOCKCHAIN_DISABLE_RESPONSE = WorkType{65466};
inline constexpr auto VQ_ZMQ_BLOCKCHAIN_DISABLE = WorkType{65467};
inline constexpr auto VQ_ZMQ_BLOCKCHAIN_ENABLE_RESPONSE = WorkType{65468};
inline constexpr auto VQ_ZMQ_BLOCKCHAIN_ENABLE = WorkType{65469};
inline constexpr auto VQ_ZMQ_NOTARY_SESSION_STARTED = WorkType{65470};
inline constexpr auto VQ_ZMQ_CLIENT_SESSION_STARTED = WorkType{65471};
inline constexpr auto VQ_ZMQ_BACKGROUND_TASK_COMPLETE = WorkType{65472};
inline constexpr auto VQ_ZMQ_BLOCKCHAIN_BLOCK_HASH_NOTIFY = WorkType{65473};
inline constexpr auto VQ_ZMQ_BLOCKCHAIN_ADDRESS_QUERY = WorkType{65474};
inline constexpr auto VQ_ZMQ_BLOCKCHAIN_MEMPOOL_READY = WorkType{65475};
inline constexpr auto VQ_ZMQ_BLOCKCHAIN_MEMPOOL_GOSSIP = WorkType{65476};
inline constexpr auto VQ_ZMQ_BLOCKCHAIN_MEMPOOL_SUBMIT_TX = WorkType{65477};
inline constexpr auto VQ_ZMQ_BLOCKCHAIN_MEMPOOL_SUBMIT_HASH_REPLY = WorkType{65478};
inline constexpr auto VQ_ZMQ_BLOCKCHAIN_MEMPOOL_SUBMIT_HASH = WorkType{65479};
inline constexpr auto VQ_ZMQ_BLOCKCHAIN_MEMPOOL_QUERY = WorkType{65480};
inline constexpr auto VQ_ZMQ_BLOCKCHAIN_MEMPOOL_DUMP = WorkType{65481};
inline constexpr auto VQ_ZMQ_BLOCKCHAIN_REQUEST_CFILTERS_REPLY = WorkType{65482};
inline constexpr auto VQ_ZMQ_BLOCKCHAIN_REQUEST_CFILTERS = WorkType{65483};
inline constexpr auto VQ_ZMQ_BLOCKCHAIN_REQUEST_CFHEADERS_REPLY = WorkType{65484};
inline constexpr auto VQ_ZMQ_BLOCKCHAIN_REQUEST_CFHEADERS = WorkType{65485};
inline constexpr auto VQ_ZMQ_BLOCKCHAIN_HEADER_REQUEST_HEADERS_REPLY = WorkType{65486};
inline constexpr auto VQ_ZMQ_BLOCKCHAIN_HEADER_REQUEST_HEADERS = WorkType{65487};
inline constexpr auto VQ_ZMQ_BLOCKCHAIN_HEADER_TARGET_CHANGED = WorkType{65488};
inline constexpr auto VQ_ZMQ_BLOCKCHAIN_REPORT_STATUS = WorkType{65489};
inline constexpr auto VQ_ZMQ_VQDHT_PEER_LIST = WorkType{65490};
inline constexpr auto VQ_ZMQ_HEADER_ORACLE_READY = WorkType{65491};
inline constexpr auto VQ_ZMQ_HEADER_ORACLE_JOB_POSITION = WorkType{65492};
inline constexpr auto VQ_ZMQ_HEADER_ORACLE_JOB_READY = WorkType{65493};
inline constexpr auto VQ_ZMQ_REORG_SIGNAL = WorkType{65494};
inline constexpr auto VQ_ZMQ_NEW_BLOCK_HEADER_SIGNAL = WorkType{65495};
inline constexpr auto VQ_ZMQ_BLOCKCHAIN_WALLET_PREPARE_REORG = WorkType{65496};
inline constexpr auto VQ_ZMQ_BLOCKCHAIN_WALLET_RESCAN = WorkType{65497};
inline constexpr auto VQ_ZMQ_BLOCKCHAIN_WALLET_FINISH_REORG = WorkType{65498};
inline constexpr auto VQ_ZMQ_BLOCKCHAIN_WALLET_REORG_READY = WorkType{65499};
inline constexpr auto VQ_ZMQ_BLOCKCHAIN_WALLET_SHUTDOWN_READY = WorkType{65500};
inline constexpr auto VQ_ZMQ_BALANCE_ORACLE_SUBMIT = WorkType{65501};
inline constexpr auto VQ_ZMQ_FEE_ORACLE_READY = WorkType{65502};
inline constexpr auto VQ_ZMQ_BLOCKCHAIN_WALLET_READY = WorkType{65503};
inline constexpr auto VQ_ZMQ_PEER_MANAGER_READY = WorkType{65504};
inline constexpr auto VQ_ZMQ_FILTER_ORACLE_CFHEADER_JOB_AVAILABLE = WorkType{65505};
inline constexpr auto VQ_ZMQ_FILTER_ORACLE_CFILTER_JOB_AVAILABLE = WorkType{65506};
inline constexpr auto VQ_ZMQ_FILTER_ORACLE_CFILTER_DOWNLOADER_READY = WorkType{65507};
inline constexpr auto VQ_ZMQ_FILTER_ORACLE_CFHEADER_DOWNLOADER_READY = WorkType{65508};
inline constexpr auto VQ_ZMQ_FILTER_ORACLE_INDEXER_READY = WorkType{65509};
inline constexpr auto VQ_ZMQ_FILTER_ORACLE_READY = WorkType{65510};
inline constexpr auto VQ_ZMQ_BLOCK_ORACLE_CHECK_BLOCK = WorkType{65511};
inline constexpr auto VQ_ZMQ_BLOCK_ORACLE_REQUEST_ACKNOWLEDGE = WorkType{65512};
inline constexpr auto VQ_ZMQ_BLOCK_ORACLE_BLOCK_READY = WorkType{65513};
inline constexpr auto VQ_ZMQ_BLOCK_ORACLE_JOB_AVAILABLE = WorkType{65514};
inline constexpr auto VQ_ZMQ_BLOCK_ORACLE_DOWNLOADER_READY = WorkType{65515};
inline constexpr auto VQ_ZMQ_BLOCK_ORACLE_READY = WorkType{65516};
inline constexpr auto VQ_ZMQ_BLOCKCHAIN_NODE_READY = WorkType{65517};
inline constexpr auto VQ_ZMQ_UNBIND_SIGNAL = WorkType{65518};
inline constexpr auto VQ_ZMQ_BIND_SIGNAL = WorkType{65519};
inline constexpr auto VQ_ZMQ_DISCONNECT_SIGNAL = WorkType{65520};
inline constexpr auto VQ_ZMQ_CONNECT_SIGNAL = WorkType{65521};
inline constexpr auto VQ_ZMQ_UNREGISTER_SIGNAL = WorkType{65522};
inline constexpr auto VQ_ZMQ_REGISTER_SIGNAL = WorkType{65523};
inline constexpr auto VQ_ZMQ_HEARTBEAT_SIGNAL = WorkType{65524};
inline constexpr auto VQ_ZMQ_SYNC_DATA_SIGNAL = WorkType{65525};
inline constexpr auto VQ_ZMQ_NEW_FULL_BLOCK_SIGNAL = WorkType{65526};
inline constexpr auto VQ_ZMQ_INIT_SIGNAL = WorkType{65527};
inline constexpr auto VQ_ZMQ_NEW_BLOCKCHAIN_WALLET_KEY_SIGNAL = WorkType{65528};
inline constexpr auto VQ_ZMQ_NEW_CFHEADER_SIGNAL = WorkType{65529};
inline constexpr auto VQ_ZMQ_NEW_CFILTER_SIGNAL = WorkType{65530};
inline constexpr auto VQ_ZMQ_RECEIVE_SIGNAL = WorkType{65531};
inline constexpr auto VQ_ZMQ_SEND_SIGNAL = WorkType{65532};
inline constexpr auto VQ_ZMQ_ACKNOWLEDGE_SHUTDOWN = WorkType{65533};
inline constexpr auto VQ_ZMQ_PREPARE_SHUTDOWN = WorkType{65534};
inline constexpr auto VQ_ZMQ_LOG_MESSAGE = WorkType{65535};

[[nodiscard]] constexpr auto value(WorkType type) noexcept -> unsigned short
{
    return static_cast<unsigned short>(type);
}

/// The name of a work type for logs: "WorkType::Name" for public values, the bare name for internal
/// signals, and "unknown public value: N" (or reserved, internal) for numbers without a name. The view
/// stays valid for the life of the process. Any thread.
[[nodiscard]] auto print(unsigned short type) noexcept -> std::string_view;
[[nodiscard]] inline auto print(WorkType type) noexcept -> std::string_view
{
    return print(value(type));
}

/// For an actor's job enumeration without names of its own: the shared name of its value.
template <typename T>
requires(std::is_enum_v<T> && sizeof(T) <= sizeof(unsigned short))
    [[nodiscard]] auto print_work_type(T type) noexcept -> std::string_view
{
    return print(static_cast<unsigned short>(type));
}
} // namespace kessal::util
