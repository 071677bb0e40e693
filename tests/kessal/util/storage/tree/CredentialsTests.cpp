#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "kessal/identifier/Readers.hpp"
#include "kessal/identity/Nym.internal.hpp"
#include "kessal/protobuf/Authority.pb.h"
#include "kessal/protobuf/Credential.pb.h"
#include "kessal/protobuf/Nym.pb.h"
#include "kessal/protobuf/StorageCredentials.pb.h"
#include "kessal/util/storage/tree/Credentials.hpp"
#include "tests/kessal/util/storage/tree/Fixture.hpp"

namespace
{
namespace util_storage_tree_credentials_tests
{
namespace storage = kessal::util::storage;
namespace pb = kessal::protobuf;
using storage::tree::Credentials;

class StorageCredentials : public test::StorageTree
{
protected:
    static std::optional<pb::Credential> public_;
    static std::optional<pb::Credential> private_;

    static auto SetUpTestSuite() -> void
    {
        StorageTree::SetUpTestSuite();
        const auto nym = make_nym(parameters(), kessal::identity::Type::individual, "Bob");
        auto record = pb::Nym{};
        ASSERT_TRUE(nym.Internal().Serialize(record));
        ASSERT_GT(record.activecredentials_size(), 0);
        public_.emplace(record.activecredentials(0).mastercredential());
        private_.emplace();
        ASSERT_TRUE(
            wallet_->LoadCredential(kessal::identifier::IdentifierFromProtobuf(public_->id()), *private_));
    }
    static auto TearDownTestSuite() -> void
    {
        public_.reset();
        private_.reset();
        StorageTree::TearDownTestSuite();
    }

    auto id() const -> kessal::identifier::Generic
    {
        return kessal::identifier::IdentifierFromProtobuf(public_->id());
    }
    auto make(const storage::Key& key = {}) const -> std::unique_ptr<Credentials>
    {
        return std::make_unique<Credentials>(crypto(), factory(), plugin(), key);
    }
    auto mode(const Credentials& node) const -> pb::KeyMode
    {
        auto out = std::shared_ptr<pb::Credential>{};
        return node.Load(id(), out, storage::ErrorReporting::silent) ? out->mode() : pb::KEYMODE_ERROR;
    }
};

std::optional<pb::Credential> StorageCredentials::public_{};
std::optional<pb::Credential> StorageCredentials::private_{};

TEST_F(StorageCredentials, ThePrivateFormIsNeverReplacedByThePublicOne)
{
    ASSERT_EQ(public_->mode(), pb::KEYMODE_PUBLIC);
    ASSERT_EQ(private_->mode(), pb::KEYMODE_PRIVATE);

    auto node = make();
    EXPECT_EQ(mode(*node), pb::KEYMODE_ERROR);
    ASSERT_TRUE(node->Store(*public_, ""));
    EXPECT_EQ(mode(*node), pb::KEYMODE_PUBLIC);
    ASSERT_TRUE(node->Store(*private_, ""));
    EXPECT_EQ(mode(*node), pb::KEYMODE_PRIVATE);
    const auto root = node->Root();
    EXPECT_TRUE(node->Store(*public_, ""));
    EXPECT_EQ(node->Root(), root);
    EXPECT_EQ(mode(*node), pb::KEYMODE_PRIVATE);
    ASSERT_TRUE(commit(root));

    // After a reload the node learns the stored form again before refusing.
    node.reset();
    open();
    node = make(root);
    EXPECT_TRUE(node->Store(*public_, "ignored"));
    EXPECT_EQ(node->Root(), root);
    EXPECT_EQ(mode(*node), pb::KEYMODE_PRIVATE);

    auto written = pb::StorageCredentials{};
    ASSERT_TRUE(written.ParseFromString(bytes(root)));
    EXPECT_EQ(written.version(), 2u);
    ASSERT_EQ(written.cred_size(), 1);
    EXPECT_EQ(written.cred(0).type(), pb::STORAGEHASH_PROTO);
}

TEST_F(StorageCredentials, UnknownAndRefusedRecords)
{
    const auto node = make();
    auto out = std::shared_ptr<pb::Credential>{};
    EXPECT_FALSE(node->Load(id(), out, storage::ErrorReporting::verbose));

    auto broken = *public_;
    broken.clear_signature();
    EXPECT_FALSE(node->Store(broken, ""));
    EXPECT_FALSE(storage::is_valid(node->Root()));
    EXPECT_TRUE(node->List().empty());
}
} // namespace util_storage_tree_credentials_tests
} // namespace
