#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "kessal/identifier/Account.hpp"
#include "kessal/identifier/Generic.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/util/Ordering.hpp"
#include "kessal/vqx/client/storagebox/StorageBox.hpp"

namespace
{
namespace util_ordering_tests
{
using kessal::util::FlagTextLess;
using kessal::util::TextFlagLess;

TEST(RowOrdering, TextFlagPutsUnflaggedRowsFirst)
{
    const auto rows = std::set<std::pair<std::string, bool>, TextFlagLess>{
        {"a", true}, {"b", false}, {"abc", false}, {"ab", false}, {"\x80", false}, {"\x7f", false}};
    const auto expected = std::vector<std::pair<std::string, bool>>{
        {"ab", false}, {"abc", false}, {"b", false}, {"\x7f", false}, {"\x80", false}, {"a", true}};
    EXPECT_EQ(std::vector(rows.begin(), rows.end()), expected);
}

TEST(RowOrdering, FlagTextPutsFlaggedRowsFirst)
{
    const auto rows = std::set<std::pair<bool, std::string>, FlagTextLess>{
        {false, "a"}, {true, "b"}, {true, "\x80"}, {true, "\x7f"}, {false, "ab"}};
    const auto expected = std::vector<std::pair<bool, std::string>>{
        {true, "b"}, {true, "\x7f"}, {true, "\x80"}, {false, "a"}, {false, "ab"}};
    EXPECT_EQ(std::vector(rows.begin(), rows.end()), expected);
}

// The activity rows' key needs no ordering of its own: the tuple's ordering follows the identifiers' bytes
// (unsigned, shorter first), then the box, then the account's bytes.
TEST(RowOrdering, ActivityKeysFollowIdentifierBytesThenBoxThenAccount)
{
    namespace id = kessal::identifier;
    using Box = kessal::vqx::client::storagebox::StorageBox;
    using Key = std::tuple<id::Generic, Box, id::Account>;
    const auto generic = [](char fill) { return id::IdentifierFromHash(std::string(32u, fill)); };
    const auto account = [](char fill) {
        return id::AccountIDFromHash(std::string(32u, fill), id::AccountSubtype::custodial_account);
    };
    const auto less = std::less<Key>{};
    ASSERT_FALSE(generic('\x7f').empty());
    ASSERT_FALSE(account('\x01').empty());

    EXPECT_TRUE(less(Key{generic('\x7f'), Box::UNKNOWN, account('\x09')},
                     Key{generic('\x80'), Box::SENTPEERREQUEST, account('\x01')}));
    EXPECT_TRUE(less(Key{generic('\x10'), Box::MAILINBOX, account('\x09')},
                     Key{generic('\x10'), Box::MAILOUTBOX, account('\x01')}));
    EXPECT_TRUE(less(Key{generic('\x10'), Box::MAILINBOX, account('\x01')},
                     Key{generic('\x10'), Box::MAILINBOX, account('\x02')}));
    EXPECT_FALSE(less(Key{generic('\x10'), Box::MAILINBOX, account('\x02')},
                      Key{generic('\x10'), Box::MAILINBOX, account('\x02')}));
}
} // namespace util_ordering_tests
} // namespace
