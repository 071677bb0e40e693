#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "kessal/api/session/Crypto.hpp"
#include "kessal/api/session/Endpoints.factory.hpp"
#include "kessal/api/session/Endpoints.internal.hpp"
#include "kessal/blockchain/Types.hpp"
#include "kessal/identifier/Nym.hpp"
#include "kessal/identifier/Readers.hpp"
#include "tests/support/session/Session.hpp"

namespace
{
namespace api_session_endpoints_tests
{
using Public = kessal::api::session::Endpoints;
using Endpoints = kessal::api::session::internal::Endpoints;
using Fixed = std::function<std::string_view(const Endpoints&)>;

struct Name
{
    std::string_view operation_;
    Fixed get_;
    std::string_view path_;
};

// Every fixed name a session has, with the path the name rule puts between the instance and the version.
const auto names_ = std::vector<Name>{
    {"AccountUpdate", &Public::AccountUpdate, "accountupdate"},
    {"BlockchainAccountCreated", &Public::BlockchainAccountCreated, "blockchain/account/new"},
    {"BlockchainAccountSpendability", &Public::BlockchainAccountSpendability, "blockchain/account/spendable"},
    {"BlockchainBalance", &Public::BlockchainBalance, "blockchain/balance/interactive"},
    {"BlockchainBlockAvailable", &Public::BlockchainBlockAvailable, "blockchain/block/available"},
    {"BlockchainBlockDownloadQueue", &Public::BlockchainBlockDownloadQueue, "blockchain/block/queue"},
    {"BlockchainBlockOracleProgress", &Public::BlockchainBlockOracleProgress, "blockchain/block/tip"},
    {"BlockchainMempool", &Public::BlockchainMempool, "blockchain/mempool"},
    {"BlockchainNewCfheader", &Public::BlockchainNewCfheader, "blockchain/cfheader"},
    {"BlockchainNewFilter", &Public::BlockchainNewFilter, "blockchain/cfilter"},
    {"BlockchainPeer", &Public::BlockchainPeer, "blockchain/peer/active"},
    {"BlockchainPeerConnection", &Public::BlockchainPeerConnection, "blockchain/peer/connected"},
    {"BlockchainProposals", &Public::BlockchainProposals, "blockchain/proposals"},
    {"BlockchainReorg", &Public::BlockchainReorg, "blockchain/reorg"},
    {"BlockchainScanProgress", &Public::BlockchainScanProgress, "blockchain/scan"},
    {"BlockchainStateChange", &Public::BlockchainStateChange, "blockchain/state"},
    {"BlockchainSyncProgress", &Public::BlockchainSyncProgress, "blockchain/sync"},
    {"BlockchainSyncServerUpdated", &Public::BlockchainSyncServerUpdated, "blockchain/sync/db"},
    {"BlockchainTransactions", [](const Endpoints& e) { return e.BlockchainTransactions(); },
     "blockchain/transactions"},
    {"BlockchainWalletProgress", &Public::BlockchainWalletProgress, "blockchain/wallet/progress"},
    {"BlockchainWalletUpdated", &Public::BlockchainWalletUpdated, "blockchain/balance"},
    {"ClaimQuery", &Public::ClaimQuery, "claim_query"},
    {"ConnectionStatus", &Public::ConnectionStatus, "connectionstatus"},
    {"ContactUpdate", &Public::ContactUpdate, "contactupdate"},
    {"FindNym", &Public::FindNym, "vqx/search/nym"},
    {"FindServer", &Public::FindServer, "vqx/search/server"},
    {"FindUnitDefinition", &Public::FindUnitDefinition, "vqx/search/unit"},
    {"IssuerUpdate", &Public::IssuerUpdate, "issuerupdate"},
    {"Messagability", &Public::Messagability, "vqx/messagability"},
    {"MessageLoaded", &Public::MessageLoaded, "vqx/message_loaded"},
    {"NymCreated", &Public::NymCreated, "nymcreated"},
    {"NymDownload", &Public::NymDownload, "nymupdate"},
    {"PeerReply", &Public::PeerReply, "peer/reply"},
    {"PeerRequest", &Public::PeerRequest, "peer/request"},
    {"SeedUpdated", &Public::SeedUpdated, "crypto/seed"},
    {"ServerReplyReceived", &Public::ServerReplyReceived, "reply/received"},
    {"ServerRequestSent", &Public::ServerRequestSent, "request/sent"},
    {"ServerUpdate", &Public::ServerUpdate, "serverupdate"},
    {"Shutdown", &Public::Shutdown, "shutdown"},
    {"TaskComplete", &Public::TaskComplete, "taskcomplete"},
    {"UnitUpdate", &Public::UnitUpdate, "unitupdate"},
    {"WidgetUpdate", &Public::WidgetUpdate, "ui/widgetupdate"},
    {"WorkflowAccountUpdate", &Public::WorkflowAccountUpdate, "ui/workflowupdate/account"},
    {"BlockchainReportStatus", &Endpoints::BlockchainReportStatus, "blockchain/report_status"},
    {"BlockchainStartupPublish", &Endpoints::BlockchainStartupPublish, "blockchain/startup/publish"},
    {"BlockchainStartupPull", &Endpoints::BlockchainStartupPull, "blockchain/startup/pull"},
    {"DisplayModelUpdateManager", &Endpoints::DisplayModelUpdateManager, "display/model/updatemanager"},
    {"VQDHTNodePublish", &Endpoints::VQDHTNodePublish, "internal/vqdht/node/publish"},
    {"VQDHTNodePull", &Endpoints::VQDHTNodePull, "internal/vqdht/node/pull"},
    {"VQDHTNodeRouter", &Endpoints::VQDHTNodeRouter, "internal/vqdht/node/router"},
    {"VQDHTWallet", &Endpoints::VQDHTWallet, "internal/vqdht/wallet"},
    {"PairEvent", &Endpoints::PairEvent, "pairevent"},
    {"PeerReplyUpdate", &Endpoints::PeerReplyUpdate, "peerreplyupdate"},
    {"PeerRequestUpdate", &Endpoints::PeerRequestUpdate, "peerrequestupdate"},
    {"PendingBailment", &Endpoints::PendingBailment, "peerrequest/pendingbailment"},
};

const auto arbitrary_ = std::vector<Fixed>{
    &Endpoints::BlockchainNetworkPull,
    &Endpoints::BlockchainNetworkRouter,
    &Endpoints::ProcessPushNotification,
    &Endpoints::PushNotification,
};

class SessionEndpoints : public ::testing::Test
{
protected:
    static inline std::unique_ptr<test::Session> session_{};

    static auto SetUpTestSuite() -> void { session_ = std::make_unique<test::Session>(); }
    static auto TearDownTestSuite() -> void { session_.reset(); }

    static auto make(int instance) -> std::unique_ptr<Endpoints>
    {
        return kessal::factory::EndpointsAPI(session_->Crypto(), instance);
    }
};

TEST_F(SessionEndpoints, ClientAndNotarySessionsNameEveryFixedEndpoint)
{
    // Client sessions are numbered 0, 2, 4, ..., notary sessions 1, 3, 5, ...
    for (const auto instance : {0, 1, 2}) {
        const auto endpoints = make(instance);
        auto seen = std::set<std::string_view>{};

        for (const auto& [operation, get, path] : names_) {
            const auto expected =
                "inproc://kessal/" + std::to_string(instance) + "/" + std::string{path} + "/1";
            const auto name = get(*endpoints);
            EXPECT_EQ(name, expected) << operation << " of instance " << instance;
            EXPECT_TRUE(seen.emplace(name).second) << operation << " shares its name";
            // The view points at text the object keeps.
            EXPECT_EQ(name.data(), get(*endpoints).data()) << operation;
        }

        EXPECT_EQ(seen.size(), 55u);
        EXPECT_EQ(&endpoints->Internal(), endpoints.get());
    }
}

TEST_F(SessionEndpoints, ArbitraryNamesAreUniqueInTheProcess)
{
    auto seen = std::set<std::string>{};

    for (const auto instance : {0, 0, 2}) {
        const auto endpoints = make(instance);

        for (const auto& get : arbitrary_) {
            const auto name = std::string{get(*endpoints)};
            EXPECT_TRUE(name.starts_with("inproc://kessal/arbitrary/")) << name;
            EXPECT_TRUE(seen.emplace(name).second) << name;
        }
    }

    EXPECT_EQ(seen.size(), 12u);
}

TEST_F(SessionEndpoints, NamesWithAnArgument)
{
    const auto endpoints = make(2);
    const auto alice = kessal::identifier::NymIDFromPreimage("alice");
    const auto bob = kessal::identifier::NymIDFromPreimage("bob");
    const auto text = alice.asBase58(session_->Crypto());
    ASSERT_TRUE(text.starts_with("vq"));

    // No separator between "transactions" and "by_nym/"; the version follows the nym.
    const auto first = endpoints->BlockchainTransactions(alice);
    EXPECT_EQ(first, "inproc://kessal/2/blockchain/transactionsby_nym/" + text + "/1");
    EXPECT_EQ(first.data(), endpoints->BlockchainTransactions(alice).data());
    EXPECT_NE(endpoints->BlockchainTransactions(bob), first);

    // The key follows the version.
    EXPECT_EQ(endpoints->ThreadUpdate(text), "inproc://kessal/2/threadupdate/1/" + text);
    EXPECT_EQ(endpoints->ThreadUpdate(""), "inproc://kessal/2/threadupdate/1/");
    EXPECT_EQ(endpoints->ThreadUpdate("k").data(), endpoints->ThreadUpdate("k").data());

    for (const auto chain : kessal::blockchain::defined_chains()) {
        EXPECT_EQ(endpoints->VQDHTBlockchain(chain), "inproc://kessal/2/internal/vqdht/blockchain/1/" +
                                                         std::string{kessal::blockchain::print(chain)});
    }

    EXPECT_EQ(endpoints->VQDHTBlockchain(kessal::blockchain::Type::Litecoin),
              "inproc://kessal/2/internal/vqdht/blockchain/1/Litecoin");
    EXPECT_THROW((void)endpoints->VQDHTBlockchain(kessal::blockchain::Type::UnknownBlockchain),
                 std::out_of_range);
}

TEST_F(SessionEndpoints, ConcurrentFirstUseBuildsOneName)
{
    const auto endpoints = make(0);
    const auto nym = kessal::identifier::NymIDFromPreimage("carol");
    auto views = std::vector<const char*>(8, nullptr);
    auto keys = std::vector<const char*>(8, nullptr);
    auto threads = std::vector<std::thread>{};

    for (auto i = std::size_t{0}; i < views.size(); ++i) {
        threads.emplace_back([&, i] {
            views[i] = endpoints->BlockchainTransactions(nym).data();
            keys[i] = endpoints->ThreadUpdate("shared key").data();
        });
    }

    for (auto& thread : threads) {
        thread.join();
    }

    for (auto i = std::size_t{1}; i < views.size(); ++i) {
        EXPECT_EQ(views[i], views[0]);
        EXPECT_EQ(keys[i], keys[0]);
    }
}

TEST(SessionEndpointsGlobal, ProcessWideNames)
{
    EXPECT_EQ(Endpoints::Asio(), "inproc://kessal/-1/asio/1");
    EXPECT_EQ(Endpoints::ContextShutdown(), "inproc://kessal/-1/shutdown/1");
    EXPECT_EQ(Endpoints::LogBackend(), "inproc://kessal/-1/logsink/1");
    EXPECT_EQ(Endpoints::RPCEventCollector(), "inproc://kessal/-1/rpc/push/internal/1");
    EXPECT_EQ(Endpoints::RPCPushNotifications(), "inproc://kessal/-1/rpc/push/1");
    EXPECT_EQ(Endpoints::SessionStarted(), "inproc://kessal/-1/session_started/1");
    EXPECT_EQ(Endpoints::Asio().data(), Endpoints::Asio().data());
}
} // namespace api_session_endpoints_tests
} // namespace
