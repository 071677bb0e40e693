#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kessal/contract/unittype/UnitType.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/protobuf/Bip47Channel.pb.h"
#include "kessal/protobuf/Bip47Direction.pb.h"
#include "kessal/protobuf/BlockchainAccountData.pb.h"
#include "kessal/protobuf/BlockchainDeterministicAccountData.pb.h"
#include "kessal/protobuf/HDPath.pb.h"
#include "kessal/protobuf/PaymentCode.pb.h"
#include "kessal/protobuf/StorageBip47Contexts.pb.h"
#include "kessal/util/storage/tree/Bip47Channels.hpp"
#include "tests/kessal/util/storage/tree/Fixture.hpp"

namespace
{
namespace util_storage_tree_bip47_channels_tests
{
namespace storage = kessal::util::storage;
namespace pb = kessal::protobuf;
using storage::tree::Bip47Channels;
using Unit = kessal::contract::unittype::UnitType;

auto account(std::string_view name) -> kessal::identifier::Account
{
    return kessal::identifier::AccountIDFromPreimage(
        name, kessal::identifier::AccountSubtype::blockchain_subaccount);
}

// The contact a channel is shared with, as its identifier text.
auto contact_id(std::string_view name) -> std::string
{
    return std::string{name} + std::string(20, '.');
}

auto payment_code(char key) -> pb::PaymentCode
{
    auto out = pb::PaymentCode{};
    out.set_version(3);
    out.set_key(std::string(1, '\x02') + std::string(32, key));
    out.set_chaincode(std::string(32, 'c'));
    out.set_bitmessageversion(0);
    out.set_bitmessagestream(0);
    return out;
}

auto channel(pb::ContactItemType chain, std::string_view contact) -> pb::Bip47Channel
{
    auto out = pb::Bip47Channel{};
    out.set_version(1);
    out.set_contact(contact_id(contact));
    auto& deterministic = *out.mutable_deterministic();
    deterministic.set_version(1);
    auto& common = *deterministic.mutable_common();
    common.set_version(1);
    common.set_id(std::string(40, 'a'));
    common.set_chain(chain);
    auto& path = *deterministic.mutable_path();
    path.set_version(1);
    path.mutable_seed()->set_version(1);
    path.mutable_seed()->set_hash(std::string(32, 's'));
    *out.mutable_local() = payment_code('l');
    *out.mutable_remote() = payment_code('r');
    out.mutable_incoming()->set_version(1);
    out.mutable_outgoing()->set_version(1);
    out.mutable_outgoing()->add_notification(std::string(32, 'n'));
    return out;
}

class StorageBip47 : public test::StorageTree
{
protected:
    auto make(const storage::Key& key = {}) const -> std::unique_ptr<Bip47Channels>
    {
        return std::make_unique<Bip47Channels>(crypto(), factory(), plugin(), key);
    }
    static auto sorted(std::vector<kessal::identifier::Account> list)
        -> std::vector<kessal::identifier::Account>
    {
        std::sort(list.begin(), list.end());
        return list;
    }
};

TEST_F(StorageBip47, ChannelsAreIndexedByChainAcrossRestarts)
{
    auto node = make();
    ASSERT_TRUE(node->Store(account("one"), channel(pb::CITEMTYPE_BTC, "alice")));
    ASSERT_TRUE(node->Store(account("two"), channel(pb::CITEMTYPE_BTC, "bob")));
    ASSERT_TRUE(node->Store(account("three"), channel(pb::CITEMTYPE_LTC, "carol")));
    auto bad = channel(pb::CITEMTYPE_BTC, "refused");
    bad.mutable_outgoing()->set_notification(0, "");
    EXPECT_FALSE(node->Store(account("four"), bad));
    EXPECT_EQ(node->Chain(account("four")), Unit{});

    const auto root = node->Root();
    ASSERT_TRUE(commit(root));
    node.reset();
    open();
    node = make(root);
    EXPECT_EQ(node->Chain(account("one")), Unit::Btc);
    EXPECT_EQ(node->Chain(account("three")), Unit::Ltc);
    EXPECT_EQ(node->Chain(account("unknown")), Unit{});
    EXPECT_EQ(node->ChannelsByChain(Unit::Btc), sorted({account("one"), account("two")}));
    EXPECT_EQ(node->ChannelsByChain(Unit::Ltc), std::vector{account("three")});
    EXPECT_TRUE(node->ChannelsByChain(Unit::Bch).empty());
    auto out = std::shared_ptr<pb::Bip47Channel>{};
    ASSERT_TRUE(node->Load(account("two"), out, storage::ErrorReporting::verbose));
    EXPECT_EQ(out->contact(), contact_id("bob"));
    EXPECT_FALSE(node->Load(account("four"), out, storage::ErrorReporting::silent));
}

TEST_F(StorageBip47, AnIndexThatDisagreesWithTheChannelsIsRebuilt)
{
    auto node = make();
    ASSERT_TRUE(node->Store(account("one"), channel(pb::CITEMTYPE_BTC, "alice")));
    ASSERT_TRUE(node->Store(account("two"), channel(pb::CITEMTYPE_LTC, "bob")));
    auto record = pb::StorageBip47Contexts{};
    ASSERT_TRUE(record.ParseFromString(bytes(node->Root())));
    record.mutable_index()->RemoveLast();
    auto damaged = storage::Key{};
    ASSERT_TRUE(plugin().Store(record.SerializeAsString(), damaged));

    node = make(damaged);
    EXPECT_EQ(node->Chain(account("one")), Unit{});
    EXPECT_TRUE(node->Upgrade());
    EXPECT_EQ(node->Chain(account("one")), Unit::Btc);
    EXPECT_EQ(node->Chain(account("two")), Unit::Ltc);
    const auto root = node->Root();
    ASSERT_TRUE(record.ParseFromString(bytes(root)));
    EXPECT_EQ(record.index_size(), 2);
    node = make(root);
    EXPECT_FALSE(node->Upgrade());
    EXPECT_EQ(node->ChannelsByChain(Unit::Ltc), std::vector{account("two")});
}
} // namespace util_storage_tree_bip47_channels_tests
} // namespace
