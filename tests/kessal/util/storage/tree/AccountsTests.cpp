#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "kessal/identifier/Readers.hpp"
#include "kessal/protobuf/StorageAccounts.pb.h"
#include "kessal/util/storage/tree/Accounts.hpp"
#include "tests/kessal/util/storage/tree/Fixture.hpp"

namespace
{
namespace util_storage_tree_accounts_tests
{
namespace storage = kessal::util::storage;
namespace id = kessal::identifier;
using storage::tree::Accounts;
using Unit = kessal::contract::unittype::UnitType;

class StorageAccounts : public test::StorageTree
{
protected:
    const id::Account account_ = id::AccountIDFromPreimage("account", id::AccountSubtype::custodial_account);
    const id::Account other_ = id::AccountIDFromPreimage("other", id::AccountSubtype::custodial_account);
    const id::Nym owner_ = id::NymIDFromPreimage("owner");
    const id::Nym signer_ = id::NymIDFromPreimage("signer");
    const id::Nym issuer_ = id::NymIDFromPreimage("issuer");
    const id::Notary server_ = id::NotaryIDFromPreimage("server");
    const id::UnitDefinition contract_ = id::UnitIDFromPreimage("contract");

    auto make(const storage::Key& key = {}) const -> std::unique_ptr<Accounts>
    {
        return std::make_unique<Accounts>(crypto(), factory(), plugin(), key);
    }
    auto store(Accounts& node, const id::Account& account, std::string_view data, Unit unit,
               const id::Nym& owner) const -> bool
    {
        return node.Store(account, std::string{data}, "alias", owner, signer_, issuer_, server_, contract_,
                          unit);
    }
};

TEST_F(StorageAccounts, IndexesSurviveAReload)
{
    auto node = make();
    ASSERT_TRUE(store(*node, account_, "account bytes", Unit::Btc, owner_));
    ASSERT_TRUE(store(*node, other_, "other bytes", Accounts::no_unit_, owner_));
    const auto root = node->Root();
    ASSERT_TRUE(commit(root));

    node.reset();
    open();
    node = make(root);
    auto data = std::string{};
    auto alias = std::string{};
    ASSERT_TRUE(node->Load(account_, data, alias, storage::ErrorReporting::verbose));
    EXPECT_EQ(data, "account bytes");
    EXPECT_EQ(alias, "alias");
    EXPECT_EQ(node->AccountOwner(account_), owner_);
    EXPECT_EQ(node->AccountSigner(account_), signer_);
    EXPECT_EQ(node->AccountIssuer(account_), issuer_);
    EXPECT_EQ(node->AccountServer(account_), server_);
    EXPECT_EQ(node->AccountContract(account_), contract_);
    EXPECT_EQ(node->AccountUnit(account_), Unit::Btc);
    EXPECT_EQ(node->AccountUnit(other_), Accounts::no_unit_);
    EXPECT_EQ(node->AccountsByOwner(owner_), (Accounts::AccountSet{account_, other_}));
    EXPECT_EQ(node->AccountsByServer(server_).size(), 2u);
    EXPECT_EQ(node->AccountsByUnit(Unit::Btc), (Accounts::AccountSet{account_}));
    EXPECT_TRUE(node->AccountsByIssuer(owner_).empty());

    auto written = kessal::protobuf::StorageAccounts{};
    ASSERT_TRUE(written.ParseFromString(bytes(root)));
    EXPECT_EQ(written.account_size(), 2);
    EXPECT_EQ(written.account(0).type(), kessal::protobuf::STORAGEHASH_RAW);
    // The unit-definition index is field 8, the unit-type index field 3.
    ASSERT_EQ(written.unit_size(), 1);
    EXPECT_EQ(written.unit(0).id(), contract_.asBase58(crypto()));
    EXPECT_EQ(written.index_size(), 1);
}

TEST_F(StorageAccounts, RecordedIndexesAreSetOnce)
{
    const auto node = make();
    ASSERT_TRUE(store(*node, account_, "first", Unit::Btc, owner_));
    EXPECT_FALSE(store(*node, account_, "second", Unit::Btc, issuer_));
    EXPECT_FALSE(node->Store(account_, "x", "", id::Nym{}, signer_, issuer_, server_, contract_, Unit::Btc));
    auto data = std::string{};
    auto alias = std::string{};
    ASSERT_TRUE(node->Load(account_, data, alias, storage::ErrorReporting::verbose));
    EXPECT_EQ(data, "first");

    // The same keys store new bytes.
    ASSERT_TRUE(store(*node, account_, "third", Unit::Btc, owner_));
    ASSERT_TRUE(node->Load(account_, data, alias, storage::ErrorReporting::verbose));
    EXPECT_EQ(data, "third");

    ASSERT_TRUE(node->Delete(account_));
    EXPECT_FALSE(node->Delete(account_));
    EXPECT_TRUE(node->AccountsByOwner(owner_).empty());
    EXPECT_TRUE(node->AccountsByUnit(Unit::Btc).empty());
    EXPECT_TRUE(node->AccountOwner(account_).empty());
    EXPECT_FALSE(node->Load(account_, data, alias, storage::ErrorReporting::silent));
}
} // namespace util_storage_tree_accounts_tests
} // namespace
