#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "kessal/crypto/Types.hpp"
#include "kessal/identifier/Identifier.internal.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/identity/Nym.hpp"
#include "kessal/identity/Nym.internal.hpp"
#include "kessal/protobuf/Bailment.pb.h"
#include "kessal/protobuf/BailmentReply.pb.h"
#include "kessal/protobuf/ConsensusEnums.pb.h"
#include "kessal/protobuf/Context.pb.h"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/Issuer.pb.h"
#include "kessal/protobuf/PeerReply.pb.h"
#include "kessal/protobuf/PeerRequest.pb.h"
#include "kessal/protobuf/ServerContext.pb.h"
#include "kessal/protobuf/Signature.pb.h"
#include "kessal/protobuf/StorageIssuers.pb.h"
#include "kessal/util/storage/tree/Contexts.hpp"
#include "kessal/util/storage/tree/Issuers.hpp"
#include "kessal/util/storage/tree/PeerReplies.hpp"
#include "kessal/util/storage/tree/PeerRequests.hpp"
#include "tests/kessal/util/storage/tree/Fixture.hpp"
#include "tests/support/LogCapture.hpp"

// The keyed record stores of a nym: issuers, contexts, and the peer request and reply boxes.
namespace
{
namespace util_storage_tree_peer_boxes_tests
{
namespace storage = kessal::util::storage;
namespace pb = kessal::protobuf;
using storage::ErrorReporting;

auto generic(std::string_view name) -> kessal::identifier::Generic
{
    return kessal::identifier::IdentifierFromPreimage(name);
}
auto nym(std::string_view name) -> kessal::identifier::Nym
{
    return kessal::identifier::NymIDFromPreimage(name);
}
auto set(const kessal::identifier::Generic& id, pb::Identifier& out) -> void
{
    ASSERT_TRUE(id.Internal().Serialize(out));
}

class StoragePerNym : public test::StorageTree
{
protected:
    // The nym that signs every context, request and reply these tests store.
    static std::optional<kessal::identity::Nym> signer_;

    static auto SetUpTestSuite() -> void
    {
        StorageTree::SetUpTestSuite();
        signer_.emplace(make_nym(parameters()));
    }
    static auto TearDownTestSuite() -> void
    {
        signer_.reset();
        StorageTree::TearDownTestSuite();
    }

    template <typename Record>
    static auto sign(Record& record, kessal::crypto::SignatureRole role) -> void
    {
        record.clear_signature();
        auto signature = pb::Signature{};
        ASSERT_TRUE(signer_->Internal().Sign(record, role, signature, reason()));
        *record.mutable_signature() = signature;
    }
    // The signature of a loaded record still vouches for the rest of it.
    template <typename Record>
    static auto verifies(const Record& record) -> bool
    {
        auto content = record;
        content.clear_signature();
        auto signature = record.signature();

        return signer_->Internal().Verify(content, signature);
    }

    auto issuer(std::string_view name, std::string_view code) const -> pb::Issuer
    {
        auto out = pb::Issuer{};
        out.set_version(1);
        out.set_id(nym(name).asBase58(crypto()));
        out.set_pairingcode(std::string{code});
        return out;
    }
    // A client's context with the notary whose nym is `remote`, signed by the client.
    static auto context(std::string_view remote, std::uint64_t request) -> pb::Context
    {
        auto out = pb::Context{};
        out.set_version(3);
        out.set_type(pb::CONSENSUSTYPE_SERVER);
        set(signer_->ID(), *out.mutable_localnym());
        set(nym(remote), *out.mutable_remotenym());
        out.set_requestnumber(request);
        out.add_acknowledgedrequestnumber(request - 1u);
        auto& server = *out.mutable_servercontext();
        server.set_version(3);
        set(generic(remote), *server.mutable_serverid());
        server.set_highesttransactionnumber(10u + request);
        server.set_state(pb::DELIVERTYSTATE_IDLE);
        server.set_laststatus(pb::LASTREPLYSTATUS_MESSAGESUCCESS);
        sign(out, kessal::crypto::SignatureRole::Context);
        return out;
    }
    static auto request(std::string_view id, std::string_view memo) -> pb::PeerRequest
    {
        auto out = pb::PeerRequest{};
        out.set_version(1);
        set(generic(id), *out.mutable_id());
        set(signer_->ID(), *out.mutable_initiator());
        set(nym("issuer"), *out.mutable_recipient());
        out.set_type(pb::PEERREQUEST_BAILMENT);
        set(generic(std::string{id} + " cookie"), *out.mutable_cookie());
        auto& bailment = *out.mutable_bailment();
        bailment.set_version(1);
        set(generic("unit"), *bailment.mutable_unitid());
        set(generic("notary"), *bailment.mutable_serverid());
        out.set_memo(std::string{memo});
        sign(out, kessal::crypto::SignatureRole::PeerRequest);
        return out;
    }
    static auto reply(std::string_view id, std::string_view cookie) -> pb::PeerReply
    {
        auto out = pb::PeerReply{};
        out.set_version(1);
        set(generic(id), *out.mutable_id());
        set(nym("issuer"), *out.mutable_initiator());
        set(signer_->ID(), *out.mutable_recipient());
        out.set_type(pb::PEERREQUEST_BAILMENT);
        set(generic(cookie), *out.mutable_cookie());
        auto& bailment = *out.mutable_bailment();
        bailment.set_version(1);
        bailment.set_instructions("deposit to the address in the memo");
        sign(out, kessal::crypto::SignatureRole::PeerReply);
        return out;
    }
    template <typename Node>
    auto reopen(const Node& node) -> std::unique_ptr<Node>
    {
        const auto root = node.Root();
        EXPECT_TRUE(commit(root));
        open();
        return std::make_unique<Node>(crypto(), factory(), plugin(), root);
    }
};

std::optional<kessal::identity::Nym> StoragePerNym::signer_{};

TEST_F(StoragePerNym, IssuersReplaceAndKeepTheirAlias)
{
    auto node = std::make_unique<storage::tree::Issuers>(crypto(), factory(), plugin(), storage::Key{});
    ASSERT_TRUE(node->Store(issuer("notary", "first pairing code.."), "Notary"));
    ASSERT_TRUE(node->Store(issuer("notary", "second pairing code."), ""));
    ASSERT_TRUE(node->Store(issuer("other", "third pairing code..."), "Other"));

    // A record its checker refuses is not stored and leaves no item behind.
    auto bad = issuer("refused", "short");
    EXPECT_FALSE(node->Store(bad, "Refused"));
    // An identifier that does not decode gives the empty identifier: stored nowhere that can be listed.
    auto unreadable = issuer("x", "");
    unreadable.set_id("not an identifier");
    (void)node->Store(unreadable, "Unreadable");

    node = reopen(*node);
    EXPECT_EQ(node->List().size(), 2u);
    auto out = std::shared_ptr<pb::Issuer>{};
    auto alias = std::string{};
    ASSERT_TRUE(node->Load(nym("notary"), out, alias, ErrorReporting::verbose));
    EXPECT_EQ(out->pairingcode(), "second pairing code.");
    EXPECT_EQ(alias, "Notary");
    EXPECT_FALSE(node->Load(nym("refused"), out, alias, ErrorReporting::silent));
    EXPECT_FALSE(node->Load(kessal::identifier::Nym{}, out, alias, ErrorReporting::verbose));
}

TEST_F(StoragePerNym, ContextsAreKeyedByTheRemoteNym)
{
    auto node = std::make_unique<storage::tree::Contexts>(crypto(), factory(), plugin(), storage::Key{});
    ASSERT_TRUE(node->Store(context("bob", 1), "Bob"));
    ASSERT_TRUE(node->Store(context("bob", 2), ""));
    ASSERT_TRUE(node->Store(context("carol", 5), ""));
    auto orphan = context("dave", 1);
    orphan.clear_remotenym();
    EXPECT_FALSE(node->Store(orphan, ""));
    // A context its checker refuses is reported and not stored; the node goes on storing others.
    auto stale = context("erin", 1);
    stale.mutable_servercontext()->set_version(2);
    sign(stale, kessal::crypto::SignatureRole::Context);
    const auto refused = test::capture([&] { return node->Store(stale, "Erin"); });
    EXPECT_FALSE(refused.result);
    EXPECT_NE(refused.all().find("kessal::protobuf::Context failed: invalid servercontext"),
              std::string::npos)
        << refused.all();

    node = reopen(*node);
    const auto list = node->List();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].first, (nym("bob") < nym("carol") ? nym("bob") : nym("carol")).asBase58(crypto()));
    auto out = std::shared_ptr<pb::Context>{};
    auto alias = std::string{};
    ASSERT_TRUE(node->Load(nym("bob"), out, alias, ErrorReporting::verbose));
    EXPECT_EQ(out->requestnumber(), 2u);
    EXPECT_EQ(alias, "Bob");
    EXPECT_TRUE(verifies(*out));
    EXPECT_FALSE(node->Load(nym("dave"), out, alias, ErrorReporting::silent));
    EXPECT_FALSE(node->Load(nym("erin"), out, alias, ErrorReporting::silent));
}

TEST_F(StoragePerNym, RequestsKeepTheCallersAlias)
{
    auto node = std::make_unique<storage::tree::PeerRequests>(crypto(), factory(), plugin(), storage::Key{});
    ASSERT_TRUE(node->Store(request("r1", "one"), "100"));
    ASSERT_TRUE(node->Store(request("r1", "one again"), ""));
    ASSERT_TRUE(node->Store(request("r2", "two"), "200"));
    ASSERT_TRUE(node->SetAlias(generic("r2"), "300"));
    EXPECT_FALSE(node->SetAlias(generic("absent"), "400"));
    // A verified-claim request is unknown to version 1: refused, and nothing is filed under it.
    auto unknown = request("r3", "three");
    unknown.set_type(pb::PEERREQUEST_VERIFIEDCLAIM);
    sign(unknown, kessal::crypto::SignatureRole::PeerRequest);
    EXPECT_FALSE(test::capture([&] { return node->Store(unknown, "500"); }).result);

    node = reopen(*node);
    auto out = std::shared_ptr<pb::PeerRequest>{};
    auto alias = std::string{};
    ASSERT_TRUE(node->Load(generic("r1"), out, alias, ErrorReporting::verbose));
    EXPECT_EQ(out->memo(), "one again");
    EXPECT_EQ(alias, "100");
    ASSERT_TRUE(node->Load(generic("r2"), out, alias, ErrorReporting::verbose));
    EXPECT_EQ(alias, "300");
    EXPECT_TRUE(verifies(*out));
    EXPECT_FALSE(node->Load(generic("r3"), out, alias, ErrorReporting::silent));

    ASSERT_TRUE(node->Delete(generic("r1")));
    EXPECT_FALSE(node->Delete(generic("r1")));
    node = reopen(*node);
    EXPECT_FALSE(node->Load(generic("r1"), out, alias, ErrorReporting::silent));
    EXPECT_EQ(node->List().size(), 1u);
}

TEST_F(StoragePerNym, RepliesAreFoundByTheRequestTheyAnswer)
{
    auto node = std::make_unique<storage::tree::PeerReplies>(crypto(), factory(), plugin(), storage::Key{});
    const auto first =
        generic("reply a") < generic("reply b") ? std::string{"reply a"} : std::string{"reply b"};
    const auto second = (first == "reply a") ? std::string{"reply b"} : std::string{"reply a"};
    ASSERT_TRUE(node->Store(reply(second, "request")));
    ASSERT_TRUE(node->Store(reply(first, "request")));
    ASSERT_TRUE(node->Store(reply("reply c", "other request")));
    auto uncookied = reply("reply d", "a third request");
    uncookied.clear_cookie();
    sign(uncookied, kessal::crypto::SignatureRole::PeerReply);
    EXPECT_FALSE(test::capture([&] { return node->Store(uncookied); }).result);

    node = reopen(*node);
    auto out = std::shared_ptr<pb::PeerReply>{};
    ASSERT_TRUE(node->Load(generic("reply c"), out, ErrorReporting::verbose));
    EXPECT_EQ(kessal::identifier::IdentifierFromProtobuf(out->cookie()), generic("other request"));
    // Two replies answer the same request: the one first in identifier order is found.
    ASSERT_TRUE(node->Load(generic("request"), out, ErrorReporting::verbose));
    EXPECT_EQ(kessal::identifier::IdentifierFromProtobuf(out->id()), generic(first));
    EXPECT_TRUE(verifies(*out));
    EXPECT_FALSE(node->Load(generic("neither"), out, ErrorReporting::verbose));
    EXPECT_FALSE(node->Load(generic("reply d"), out, ErrorReporting::silent));
}

TEST_F(StoragePerNym, UnreadableNodeRecordsAreRefusedWithoutEndingTheProcess)
{
    auto garbage = storage::Key{};
    ASSERT_TRUE(plugin().Store("\xff\xff\xff\xff", garbage));
    // A record of another kind that its checker refuses as this node's record.
    auto wrong = storage::Key{};
    auto record = pb::StorageIssuers{};
    record.set_version(9);
    ASSERT_TRUE(plugin().Store(record.SerializeAsString(), wrong));

    for (const auto& key : {garbage, wrong}) {
        EXPECT_THROW(storage::tree::Issuers(crypto(), factory(), plugin(), key), std::runtime_error);
        EXPECT_THROW(storage::tree::Contexts(crypto(), factory(), plugin(), key), std::runtime_error);
        EXPECT_THROW(storage::tree::PeerRequests(crypto(), factory(), plugin(), key), std::runtime_error);
        EXPECT_THROW(storage::tree::PeerReplies(crypto(), factory(), plugin(), key), std::runtime_error);
    }
}
} // namespace util_storage_tree_peer_boxes_tests
} // namespace
