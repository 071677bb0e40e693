#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kessal/contract/vqx/Notary.factory.hpp"
#include "kessal/contract/vqx/Notary.internal.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/protobuf/ServerContract.pb.h"
#include "kessal/protobuf/StorageServers.pb.h"
#include "kessal/util/storage/tree/Servers.hpp"
#include "tests/kessal/util/storage/tree/Fixture.hpp"

namespace
{
namespace util_storage_tree_contracts_tests
{
namespace storage = kessal::util::storage;
namespace vqx = kessal::contract::vqx;
using storage::tree::Servers;

class StorageServers : public test::StorageTree
{
protected:
    static std::optional<kessal::identity::Nym> notary_;
    static std::optional<kessal::protobuf::ServerContract> contract_;

    static auto SetUpTestSuite() -> void
    {
        StorageTree::SetUpTestSuite();
        notary_.emplace(make_nym(parameters(), kessal::identity::Type::server, "Notary"));
        const auto endpoints = std::vector<vqx::Endpoint>{
            {kessal::network::AddressType::IPV4, vqx::ProtocolVersion::legacy, "127.0.0.1", 7000, 2}};
        const auto made = kessal::factory::ServerContract(api(), *notary_, endpoints, "terms", "name",
                                                          vqx::internal::Notary::DefaultVersion(), reason());
        ASSERT_NE(made, nullptr);
        contract_.emplace();
        ASSERT_TRUE(made->Serialize(*contract_, true));
    }
    static auto TearDownTestSuite() -> void
    {
        contract_.reset();
        notary_.reset();
        StorageTree::TearDownTestSuite();
    }

    auto id() const -> kessal::identifier::Notary
    {
        return kessal::identifier::NotaryIDFromProtobuf(contract_->id());
    }
    auto make(const storage::Key& key = {}) const -> std::unique_ptr<Servers>
    {
        return std::make_unique<Servers>(crypto(), factory(), plugin(), key);
    }
    auto load(const Servers& node) const -> std::optional<std::string>
    {
        auto out = std::shared_ptr<kessal::protobuf::ServerContract>{};
        auto alias = std::string{};

        if (false == node.Load(id(), out, alias, storage::ErrorReporting::silent)) { return std::nullopt; }

        return alias;
    }
};

std::optional<kessal::identity::Nym> StorageServers::notary_{};
std::optional<kessal::protobuf::ServerContract> StorageServers::contract_{};

TEST_F(StorageServers, StoreReloadAliasAndDelete)
{
    auto node = make();
    EXPECT_TRUE(node->List().empty());
    EXPECT_TRUE(node->Alias(id()).empty());
    EXPECT_FALSE(load(*node).has_value());

    auto serialized = std::string{};
    ASSERT_TRUE(node->Store(*contract_, "first alias", serialized));
    EXPECT_EQ(serialized, contract_->SerializeAsString());
    // Storing again without an alias keeps the old one.
    ASSERT_TRUE(node->Store(*contract_, "", serialized));
    EXPECT_EQ(node->Alias(id()), "first alias");
    const auto root = node->Root();
    ASSERT_TRUE(commit(root));

    node.reset();
    open();
    node = make(root);
    EXPECT_EQ(load(*node), std::optional<std::string>{"first alias"});
    ASSERT_EQ(node->List().size(), 1u);
    EXPECT_EQ(node->List().front().first, id().asBase58(crypto()));
    ASSERT_TRUE(node->SetAlias(id(), "second"));
    EXPECT_EQ(node->Alias(id()), "second");

    ASSERT_TRUE(node->Delete(id()));
    EXPECT_FALSE(load(*node).has_value());
    EXPECT_FALSE(node->Delete(id()));
    EXPECT_TRUE(node->List().empty());
    ASSERT_TRUE(node->Store(*contract_, "", serialized));
    EXPECT_EQ(load(*node), std::optional<std::string>{""});
}

TEST_F(StorageServers, ARecordItsCheckerRefusesChangesNothing)
{
    const auto node = make();
    auto serialized = std::string{};
    ASSERT_TRUE(node->Store(*contract_, "kept", serialized));
    const auto root = node->Root();

    auto unsigned_contract = *contract_;
    unsigned_contract.clear_signature();
    EXPECT_FALSE(node->Store(unsigned_contract, "changed", serialized));
    auto no_id = *contract_;
    no_id.clear_id();
    EXPECT_FALSE(node->Store(no_id, "changed", serialized));
    EXPECT_EQ(node->Root(), root);
    EXPECT_EQ(node->Alias(id()), "kept");

    auto written = kessal::protobuf::StorageServers{};
    ASSERT_TRUE(written.ParseFromString(bytes(root)));
    EXPECT_EQ(written.version(), 2u);
    ASSERT_EQ(written.server_size(), 1);
    EXPECT_EQ(written.server(0).alias(), "kept");
}
} // namespace util_storage_tree_contracts_tests
} // namespace
