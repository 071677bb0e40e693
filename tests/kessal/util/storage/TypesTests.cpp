#include <gtest/gtest.h>

#include <string>

#include "kessal/util/storage/Types.hpp"

namespace
{
namespace util_storage_types_tests
{
namespace storage = kessal::util::storage;

auto hash_of(char fill) -> kessal::Hash
{
    return kessal::Hash{std::string(32, fill)};
}

TEST(StorageKey, ReadByLength)
{
    const auto hex = std::string(64, 'a');
    const auto not_hex = std::string(63, 'a') + "g";
    EXPECT_TRUE(std::holds_alternative<std::monostate>(storage::read("")));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(storage::read(std::string(31, 'x'))));
    EXPECT_EQ(std::get<kessal::Hash>(storage::read(std::string(32, 'x'))), hash_of('x'));
    EXPECT_EQ(std::get<kessal::Hash>(storage::read(hex)), hash_of('\xaa'));
    EXPECT_EQ(std::get<std::string>(storage::read(not_hex)), not_hex);
    EXPECT_EQ(std::get<std::string>(storage::read(std::string(33, 'x'))), std::string(33, 'x'));
    // Blank survives its record form; a short text does not.
    EXPECT_EQ(storage::read(storage::unencoded_view(storage::Key{})), storage::Key{});
    EXPECT_EQ(storage::read(storage::unencoded_view(storage::Key{std::string{"short"}})), storage::Key{});
}

TEST(StorageKey, ValidityTextAndBytes)
{
    const auto hash = storage::Key{hash_of('\x01')};
    EXPECT_FALSE(storage::is_valid(storage::Key{}));
    EXPECT_FALSE(storage::is_valid(storage::Key{kessal::Hash{}}));
    EXPECT_TRUE(storage::is_valid(hash));
    EXPECT_FALSE(storage::is_valid(storage::Key{std::string{}}));
    EXPECT_FALSE(storage::is_valid(storage::Key{std::string{"blankblankblankblankblank"}}));
    EXPECT_TRUE(storage::is_valid(storage::Key{std::string{"text"}}));

    EXPECT_EQ(storage::to_string(storage::Key{}), "blankblankblankblankblank");
    EXPECT_EQ(storage::to_string(hash), "0101010101010101010101010101010101010101010101010101010101010101");
    EXPECT_EQ(storage::unencoded_view(hash), std::string(32, '\x01'));
    auto out = std::string{"old"};
    storage::write(storage::Key{}, out);
    EXPECT_EQ(out, "blankblankblankblankblank");
}

TEST(StorageKey, Buckets)
{
    EXPECT_EQ(storage::next(storage::Bucket::left), storage::Bucket::right);
    EXPECT_EQ(storage::next(storage::Bucket::right), storage::Bucket::left);
    EXPECT_EQ(storage::print(storage::Bucket::left), "left");
    EXPECT_EQ(storage::print(storage::Bucket::right), "right");
    EXPECT_EQ(storage::get_search_order(storage::Bucket::right), storage::Search::rtl);
}
} // namespace util_storage_types_tests
} // namespace
