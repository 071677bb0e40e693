#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "kessal/core/PageSize.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/storage/file/Mapped.hpp"
#include "kessal/util/storage/lmdb/Database.hpp"
#include "tests/support/TempDir.hpp"

namespace
{
namespace util_storage_file_mapped_tests
{
namespace fs = std::filesystem;
namespace file = kessal::util::storage::file;
namespace lmdb = kessal::util::storage::lmdb;

constexpr auto table_ = 13;
constexpr auto key_ = std::uint64_t{7};
constexpr auto size_ = std::size_t{16u * 1024u * 1024u};

auto fill(std::string bytes) -> file::Mapped::Callback
{
    return [bytes = std::move(bytes)](kessal::Writer&& out) {
        return kessal::util::copy(bytes, std::move(out));
    };
}

class BulkFiles : public ::testing::Test
{
protected:
    static constexpr std::pair<int, unsigned int> tables_[] = {{table_, 0u}};

    test::TempDir dir_;
    fs::path folder_{dir_.Path() / "blocks"};
    lmdb::TableNames names_{{table_, "positions"}};
    std::optional<lmdb::Database> db_;

    BulkFiles()
    {
        fs::create_directories(folder_);
        fs::create_directories(dir_.Path() / "db");
        db_.emplace(names_, dir_.Path() / "db", tables_);
    }

    auto open() -> std::unique_ptr<file::Mapped>
    {
        return std::make_unique<file::Mapped>(folder_, "blk", *db_, table_, key_, size_);
    }

    auto stored_position() const -> std::string
    {
        auto out = std::string{"<absent>"};
        db_->Load(table_, std::size_t{key_}, [&](auto v) { out.assign(v); });
        return out;
    }

    static auto write(file::Mapped& mapped, const std::vector<std::size_t>& sizes,
                      std::vector<file::Mapped::Callback> cbs = {})
        -> std::vector<std::optional<file::AllocatedWrite>>
    {
        if (cbs.empty()) {
            for (auto s : sizes) {
                cbs.emplace_back(fill(std::string(s, 'x')));
            }
        }

        return mapped.Write(sizes, cbs, nullptr);
    }
};

TEST_F(BulkFiles, AFreshSetPlacesItemsOnPageBoundaries)
{
    const auto page = kessal::PageSize();
    auto mapped = open();
    const auto file0 = folder_ / "blk00000.dat";
    ASSERT_TRUE(fs::exists(file0));
    EXPECT_EQ(fs::file_size(file0), size_);
    struct stat info
    {};
    ASSERT_EQ(::stat(file0.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // Space is allocated for real, not left sparse.
    EXPECT_GE(static_cast<std::size_t>(info.st_blocks) * 512u, size_);
    EXPECT_EQ(stored_position(), std::string(8, '\0'));

    const auto first = write(*mapped, {100}, {fill(std::string(100, 'a'))});
    ASSERT_TRUE(first[0].has_value());
    EXPECT_EQ(first[0]->index_, (file::Index{0, 100}));
    EXPECT_EQ(mapped->NextPosition(), page);

    const auto more = write(*mapped, {1, page, page + 1});
    ASSERT_TRUE(more[2].has_value());
    EXPECT_EQ(more[0]->index_.MemoryPosition(), page);
    EXPECT_EQ(more[1]->index_.MemoryPosition(), 2 * page);
    EXPECT_EQ(more[2]->index_.MemoryPosition(), 3 * page);
    EXPECT_EQ(mapped->NextPosition(), 5 * page);

    const file::Index indices[] = {first[0]->index_, more[1]->index_};
    const auto views = mapped->Read(indices);
    EXPECT_EQ(views[0], std::string(100, 'a'));
    EXPECT_EQ(views[1], std::string(page, 'x'));

    // A restart reads the same items and goes on after them.
    mapped.reset();
    mapped = open();
    EXPECT_EQ(mapped->NextPosition(), 5 * page);
    EXPECT_EQ(mapped->Read(indices)[0], std::string(100, 'a'));
}

TEST_F(BulkFiles, ItemsNeverSpanFiles)
{
    auto mapped = open();
    const auto full = write(*mapped, {size_, 10});
    ASSERT_TRUE(full[0].has_value() && full[1].has_value());
    EXPECT_EQ(full[0]->index_, (file::Index{0, size_}));
    EXPECT_EQ(full[1]->index_, (file::Index{size_, 10}));
    EXPECT_EQ(fs::file_size(folder_ / "blk00001.dat"), size_);

    // The rest of file 1 cannot hold this one: it starts file 2.
    const auto spill = write(*mapped, {size_ - 1});
    ASSERT_TRUE(spill[0].has_value());
    EXPECT_EQ(spill[0]->index_.MemoryPosition(), 2 * size_);
    EXPECT_TRUE(fs::exists(folder_ / "blk00002.dat"));

    // Too large for any file: only that item fails.
    const auto mixed = write(*mapped, {size_ + 1, 5});
    EXPECT_FALSE(mixed[0].has_value());
    ASSERT_TRUE(mixed[1].has_value());
    EXPECT_EQ(mixed[1]->index_.MemoryPosition(), 3 * size_);

    // A failing or empty callback fails its item only.
    const std::size_t sizes[] = {3, 3};
    const file::Mapped::Callback cbs[] = {[](kessal::Writer&&) { return false; }, {}};
    const auto failed = mapped->Write(sizes, cbs, nullptr);
    EXPECT_FALSE(failed[0].has_value());
    EXPECT_FALSE(failed[1].has_value());

    const file::Index beyond[] = {file::Index{10 * size_, 1}, file::Index{size_ - 1, 2}};
    const auto views = mapped->Read(beyond);
    EXPECT_TRUE(views[0].empty());
    EXPECT_TRUE(views[1].empty());
}

TEST_F(BulkFiles, AnUnalignedStoredPositionIsRoundedUp)
{
    (void)open();
    ASSERT_TRUE(
        db_->Store(table_, std::size_t{key_}, std::string{"\x01\x00\x00\x00\x00\x00\x00\x00", 8}).first);
    const auto mapped = open();
    EXPECT_EQ(mapped->NextPosition(), kessal::PageSize());
}

TEST_F(BulkFiles, AMissingFileThatHoldsItemsIsNotRecreated)
{
    {
        auto mapped = open();
        ASSERT_TRUE(write(*mapped, {100})[0].has_value());
    }
    fs::remove(folder_ / "blk00000.dat");
    EXPECT_THROW(open(), std::runtime_error);
    EXPECT_FALSE(fs::exists(folder_ / "blk00000.dat"));
}

TEST_F(BulkFiles, AStoredPositionOfTheWrongLengthIsRefused)
{
    ASSERT_TRUE(db_->Store(table_, std::size_t{key_}, "12345").first);
    EXPECT_THROW(open(), std::runtime_error);
}

TEST_F(BulkFiles, AFileOfTheWrongSizeIsMovedAsideLoudly)
{
    {
        auto mapped = open();
        ASSERT_TRUE(write(*mapped, {100})[0].has_value());
    }
    fs::resize_file(folder_ / "blk00000.dat", 4096);
    EXPECT_THROW(open(), std::runtime_error);
    EXPECT_TRUE(fs::exists(folder_ / "blk00000.dat.wrong-size"));
    // The items it held are not replaced by a fresh file of zeros.
    EXPECT_THROW(open(), std::runtime_error);
    EXPECT_FALSE(fs::exists(folder_ / "blk00000.dat"));
}

TEST_F(BulkFiles, APositionInAnAbortedParentIsNotKept)
{
    auto mapped = open();
    {
        auto parent = db_->TransactionRW();
        const std::size_t sizes[] = {10};
        const file::Mapped::Callback cbs[] = {fill("0123456789")};
        ASSERT_TRUE(mapped->Write(sizes, cbs, &parent)[0].has_value());
        EXPECT_TRUE(parent.Finalize(false));
    }
    EXPECT_EQ(stored_position(), std::string(8, '\0'));
}

TEST_F(BulkFiles, AFullDiskIsReported)
{
    const auto small = dir_.Path() / "small";
    fs::create_directories(small);

    if (0 != ::mount("tmpfs", small.c_str(), "tmpfs", 0, "size=8m")) {
        GTEST_SKIP() << "mounting a small tmpfs needs root: " << std::strerror(errno);
    }

    auto failure = std::string{};

    try {
        (void)file::Mapped{small, "blk", *db_, table_, key_, size_};
    } catch (const std::exception& e) {
        failure = e.what();
    }

    ::umount(small.c_str());
    EXPECT_NE(failure.find("No space left"), std::string::npos) << failure;
}

TEST(BulkFileIndex, SerializedForm)
{
    const auto index = file::Index{4096, 1};
    const auto bytes = index.Serialize();
    const auto expected = std::string{"\x00\x10\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00", 16};
    EXPECT_EQ(bytes.Bytes(), expected);

    auto out = std::string{};
    EXPECT_TRUE(index.Serialize(kessal::util::writer(out)));
    EXPECT_EQ(out, expected);

    auto read = file::Index{};
    read.Deserialize(expected + "tail");
    EXPECT_EQ(read, index);
    EXPECT_FALSE(read.empty());
    EXPECT_TRUE(file::Index{}.empty());

    try {
        read.Deserialize(expected.substr(0, 15));
        ADD_FAILURE() << "15 bytes accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "wrong size for byte range");
    }

    try {
        read.Deserialize({});
        ADD_FAILURE() << "no bytes accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "invalid byte range");
    }
}
} // namespace util_storage_file_mapped_tests
} // namespace
