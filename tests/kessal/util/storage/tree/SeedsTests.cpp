#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

#include "kessal/api/session/Storage.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/protobuf/Seed.pb.h"
#include "kessal/protobuf/StorageSeeds.pb.h"
#include "kessal/util/storage/tree/Seeds.hpp"
#include "tests/kessal/util/storage/tree/Fixture.hpp"

namespace
{
namespace util_storage_tree_seeds_tests
{
namespace storage = kessal::util::storage;
using storage::tree::Seeds;

class StorageSeeds : public test::StorageTree
{
protected:
    auto seed_record() const -> kessal::protobuf::Seed
    {
        auto out = kessal::protobuf::Seed{};
        EXPECT_TRUE(session_->Storage().Internal().Load(*seed_, out));
        return out;
    }
    auto make(const storage::Key& key = {}) const -> std::unique_ptr<Seeds>
    {
        return std::make_unique<Seeds>(crypto(), factory(), plugin(), key);
    }
    auto stored(const Seeds& node) const -> kessal::protobuf::StorageSeeds
    {
        auto out = kessal::protobuf::StorageSeeds{};
        EXPECT_TRUE(out.ParseFromString(bytes(node.Root())));
        return out;
    }
};

TEST_F(StorageSeeds, ABlankNode)
{
    const auto node = make();
    EXPECT_TRUE(node->Default().empty());
    EXPECT_TRUE(node->List().empty());
    EXPECT_EQ(node->UpgradeLevel(), 2u);
    auto record = std::shared_ptr<kessal::protobuf::Seed>{};
    auto alias = std::string{};
    EXPECT_FALSE(node->Load(*seed_, record, alias, storage::ErrorReporting::silent));
    EXPECT_FALSE(node->Load(kessal::identifier::HDSeed{}, record, alias, storage::ErrorReporting::verbose));
    auto keys = storage::tree::Node::Keys{};
    EXPECT_TRUE(node->Dump(keys));
    EXPECT_TRUE(keys.empty());
}

TEST_F(StorageSeeds, TheFirstSeedBecomesTheDefaultAndSurvivesARestart)
{
    auto node = make();
    const auto record = seed_record();
    ASSERT_TRUE(node->Store(*seed_, record));
    EXPECT_EQ(node->Default(), *seed_);
    ASSERT_TRUE(node->SetAlias(*seed_, "main"));
    const auto root = node->Root();
    ASSERT_TRUE(commit(root));

    const auto written = stored(*node);
    EXPECT_EQ(written.version(), 2u);
    EXPECT_EQ(written.defaultseed(), seed_->asBase58(crypto()));
    ASSERT_EQ(written.seed_size(), 1);
    EXPECT_EQ(written.seed(0).version(), 2u);
    EXPECT_TRUE(written.seed(0).has_id());
    EXPECT_FALSE(written.seed(0).has_item_id_base58());
    EXPECT_EQ(written.seed(0).type(), kessal::protobuf::STORAGEHASH_PROTO);
    EXPECT_EQ(written.seed(0).alias(), "main");

    node.reset();
    open();
    const auto again = make(root);
    EXPECT_EQ(again->Default(), *seed_);
    ASSERT_EQ(again->List().size(), 1u);
    EXPECT_EQ(again->List().front().first, seed_->asBase58(crypto()));
    EXPECT_EQ(again->List().front().second, "main");
    auto loaded = std::shared_ptr<kessal::protobuf::Seed>{};
    auto alias = std::string{};
    ASSERT_TRUE(again->Load(*seed_, loaded, alias, storage::ErrorReporting::verbose));
    EXPECT_EQ(loaded->SerializeAsString(), record.SerializeAsString());
    EXPECT_EQ(alias, "main");

    // The node's own record first, then its items.
    auto keys = storage::tree::Node::Keys{};
    ASSERT_TRUE(again->Dump(keys));
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0], root);
    EXPECT_EQ(bytes(keys[1]), record.SerializeAsString());
}

TEST_F(StorageSeeds, OnlyANewerIndexReplacesTheStoredRecord)
{
    const auto node = make();
    auto record = seed_record();
    const auto with = [&](std::uint32_t index) {
        record.set_index(index);
        return node->Store(*seed_, record);
    };
    const auto stored_index = [&] {
        auto out = std::shared_ptr<kessal::protobuf::Seed>{};
        auto alias = std::string{};
        EXPECT_TRUE(node->Load(*seed_, out, alias, storage::ErrorReporting::verbose));
        return out->index();
    };

    ASSERT_TRUE(with(3));
    ASSERT_TRUE(with(5));
    const auto root = node->Root();
    EXPECT_TRUE(with(4));
    EXPECT_TRUE(with(5));
    EXPECT_EQ(node->Root(), root);
    EXPECT_EQ(stored_index(), 5u);
    ASSERT_TRUE(with(6));
    EXPECT_EQ(stored_index(), 6u);
    EXPECT_NE(node->Root(), root);

    // A record its checker refuses changes nothing.
    auto bad = record;
    bad.clear_id();
    bad.set_index(9);
    const auto before = node->Root();
    EXPECT_FALSE(node->Store(*seed_, bad));
    EXPECT_EQ(node->Root(), before);
}

TEST_F(StorageSeeds, DefaultsAndAliases)
{
    const auto node = make();
    const auto other = kessal::identifier::SeedIDFromPreimage("another seed");
    EXPECT_TRUE(node->SetDefault(other));
    EXPECT_EQ(node->Default(), other);
    EXPECT_FALSE(node->SetAlias(other, "unknown"));
    ASSERT_TRUE(node->Store(*seed_, seed_record()));
    // A default already set stays.
    EXPECT_EQ(node->Default(), other);
}

TEST_F(StorageSeeds, AnOldRecordsDefaultIsUsedOnlyOnceUpgraded)
{
    auto old = kessal::protobuf::StorageSeeds{};
    old.set_version(1);
    old.set_defaultseed(seed_->asBase58(crypto()));
    auto key = storage::Key{};
    ASSERT_TRUE(plugin().Store(old.SerializeAsString(), key));
    ASSERT_TRUE(commit(key));

    const auto node = make(key);
    EXPECT_TRUE(node->Default().empty());
    EXPECT_EQ(node->UpgradeLevel(), 1u);
    EXPECT_TRUE(node->Upgrade());
    EXPECT_EQ(stored(*node).version(), 2u);
    // Every version of the record needs a default: the upgraded one keeps the default it named.
    EXPECT_EQ(node->Default(), *seed_);
}

TEST_F(StorageSeeds, ARecordThatFailsItsCheckerIsRefusedWithoutEndingTheProcess)
{
    auto broken = kessal::protobuf::StorageSeeds{};
    broken.set_defaultseed("no version");
    auto key = storage::Key{};
    ASSERT_TRUE(plugin().Store(broken.SerializeAsString(), key));
    ASSERT_TRUE(commit(key));
    EXPECT_THROW(make(key), std::runtime_error);
    EXPECT_THROW(make(storage::Key{kessal::Hash{std::string(32, 'z')}}), std::runtime_error);
}

TEST_F(StorageSeeds, NoRecoveryWordsInTheDatabaseFile)
{
    {
        const auto node = make();
        ASSERT_TRUE(node->Store(*seed_, seed_record()));
        ASSERT_TRUE(commit(node->Root()));
    }
    const auto path = config_->path_ / "data.mdb";
    plugin_.reset();
    auto in = std::ifstream{path, std::ios::binary};
    const auto data = std::string{std::istreambuf_iterator<char>{in}, {}};
    ASSERT_FALSE(data.empty());

    for (const auto* word : {"response seminar", "seminar brave", "lottery motion"}) {
        EXPECT_EQ(data.find(word), std::string::npos) << word;
    }
}
} // namespace util_storage_tree_seeds_tests
} // namespace
