#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "kessal/identifier/Identifier.internal.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/protobuf/Context.pb.h"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/Issuer.pb.h"
#include "kessal/protobuf/PeerReply.pb.h"
#include "kessal/protobuf/PeerRequest.pb.h"
#include "kessal/protobuf/StorageIssuers.pb.h"
#include "kessal/util/storage/tree/Contexts.hpp"
#include "kessal/util/storage/tree/Issuers.hpp"
#include "kessal/util/storage/tree/PeerReplies.hpp"
#include "kessal/util/storage/tree/PeerRequests.hpp"
#include "tests/kessal/util/storage/tree/Fixture.hpp"

// The keyed record stores of a nym: issuers, contexts, and the peer request and reply boxes.
namespace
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
    auto issuer(std::string_view name, std::string_view code) const -> pb::Issuer
    {
        auto out = pb::Issuer{};
        out.set_version(1);
        out.set_id(nym(name).asBase58(crypto()));
        out.set_pairingcode(std::string{code});
        return out;
    }
    static auto context(std::string_view remote, std::uint64_t request) -> pb::Context
    {
        auto out = pb::Context{};
        out.set_version(1);
        out.set_type(pb::CONSENSUSTYPE_PEER);
        set(nym("local"), *out.mutable_localnym());
        set(nym(remote), *out.mutable_remotenym());
        out.set_requestnumber(request);
        return out;
    }
    static auto request(std::string_view id, std::string_view memo) -> pb::PeerRequest
    {
        auto out = pb::PeerRequest{};
        out.set_version(1);
        set(generic(id), *out.mutable_id());
        out.set_memo(std::string{memo});
        return out;
    }
    static auto reply(std::string_view id, std::string_view cookie) -> pb::PeerReply
    {
        auto out = pb::PeerReply{};
        out.set_version(1);
        set(generic(id), *out.mutable_id());
        set(generic(cookie), *out.mutable_cookie());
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

    node = reopen(*node);
    const auto list = node->List();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].first, (nym("bob") < nym("carol") ? nym("bob") : nym("carol")).asBase58(crypto()));
    auto out = std::shared_ptr<pb::Context>{};
    auto alias = std::string{};
    ASSERT_TRUE(node->Load(nym("bob"), out, alias, ErrorReporting::verbose));
    EXPECT_EQ(out->requestnumber(), 2u);
    EXPECT_EQ(alias, "Bob");
    EXPECT_FALSE(node->Load(nym("dave"), out, alias, ErrorReporting::silent));
}

TEST_F(StoragePerNym, RequestsKeepTheCallersAlias)
{
    auto node = std::make_unique<storage::tree::PeerRequests>(crypto(), factory(), plugin(), storage::Key{});
    ASSERT_TRUE(node->Store(request("r1", "one"), "100"));
    ASSERT_TRUE(node->Store(request("r1", "one again"), ""));
    ASSERT_TRUE(node->Store(request("r2", "two"), "200"));
    ASSERT_TRUE(node->SetAlias(generic("r2"), "300"));
    EXPECT_FALSE(node->SetAlias(generic("absent"), "400"));

    node = reopen(*node);
    auto out = std::shared_ptr<pb::PeerRequest>{};
    auto alias = std::string{};
    ASSERT_TRUE(node->Load(generic("r1"), out, alias, ErrorReporting::verbose));
    EXPECT_EQ(out->memo(), "one again");
    EXPECT_EQ(alias, "100");
    ASSERT_TRUE(node->Load(generic("r2"), out, alias, ErrorReporting::verbose));
    EXPECT_EQ(alias, "300");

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

    node = reopen(*node);
    auto out = std::shared_ptr<pb::PeerReply>{};
    ASSERT_TRUE(node->Load(generic("reply c"), out, ErrorReporting::verbose));
    EXPECT_EQ(kessal::identifier::IdentifierFromProtobuf(out->cookie()), generic("other request"));
    // Two replies answer the same request: the one first in identifier order is found.
    ASSERT_TRUE(node->Load(generic("request"), out, ErrorReporting::verbose));
    EXPECT_EQ(kessal::identifier::IdentifierFromProtobuf(out->id()), generic(first));
    EXPECT_FALSE(node->Load(generic("neither"), out, ErrorReporting::verbose));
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
} // namespace
