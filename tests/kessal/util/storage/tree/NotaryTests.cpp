#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "kessal/identifier/Readers.hpp"
#include "kessal/util/storage/tree/Notary.hpp"
#include "tests/kessal/util/storage/tree/Fixture.hpp"

namespace
{
namespace util_storage_tree_notary_tests
{
namespace storage = kessal::util::storage;
using storage::tree::Notary;

class StorageNotary : public test::StorageTree
{
protected:
    const kessal::identifier::Notary notary_id_ = kessal::identifier::NotaryIDFromPreimage("notary");
    const kessal::identifier::UnitDefinition unit_ = kessal::identifier::UnitIDFromPreimage("unit");
    const std::string token_ = "token-key-0123456789abcdef";

    auto make(const storage::Key& key = {}) const -> std::unique_ptr<Notary>
    {
        return std::make_unique<Notary>(crypto(), factory(), plugin(), key, notary_id_);
    }
};

TEST_F(StorageNotary, SpentTokensAreRememberedAcrossReloads)
{
    auto node = make();
    EXPECT_FALSE(node->CheckSpent(unit_, 7, token_));
    ASSERT_TRUE(node->MarkSpent(unit_, 7, token_));
    EXPECT_TRUE(node->CheckSpent(unit_, 7, token_));
    EXPECT_FALSE(node->CheckSpent(unit_, 8, token_));
    EXPECT_FALSE(node->CheckSpent(unit_, 7, "TOKEN-KEY-0123456789ABCDEF"));
    ASSERT_TRUE(node->MarkSpent(unit_, 7, token_));
    ASSERT_TRUE(node->MarkSpent(unit_, 2, token_));
    const auto root = node->Root();
    ASSERT_TRUE(commit(root));

    node.reset();
    open();
    node = make(root);
    EXPECT_TRUE(node->CheckSpent(unit_, 7, token_));
    EXPECT_TRUE(node->CheckSpent(unit_, 2, token_));

    // The node's own record, then the lists in series order: series 8 got an empty list when it was checked.
    auto keys = storage::tree::Node::Keys{};
    ASSERT_TRUE(node->Dump(keys));
    ASSERT_EQ(keys.size(), 4u);
    EXPECT_EQ(keys[0], root);
    EXPECT_FALSE(node->CheckSpent(unit_, 8, token_));

    // Another notary's store is not this one.
    const auto other = kessal::identifier::NotaryIDFromPreimage("other notary");
    EXPECT_THROW(Notary(crypto(), factory(), plugin(), root, other), std::runtime_error);
}

TEST_F(StorageNotary, BadKeysAreRefused)
{
    const auto node = make();
    EXPECT_THROW((void)node->CheckSpent(unit_, 1, ""), std::runtime_error);
    EXPECT_FALSE(node->MarkSpent(unit_, 1, ""));
    // The list's checker wants keys of at least 20 characters.
    EXPECT_FALSE(node->MarkSpent(unit_, 1, "short"));
    EXPECT_FALSE(node->CheckSpent(unit_, 1, "short"));
    EXPECT_FALSE(storage::is_valid(node->Root()));
}
} // namespace util_storage_tree_notary_tests
} // namespace
