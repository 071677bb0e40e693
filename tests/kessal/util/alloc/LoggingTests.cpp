#include <gtest/gtest.h>

#include <filesystem>
#include <memory_resource>
#include <string>

#include "kessal/util/alloc/Logging.hpp"
#include "tests/support/TempDir.hpp"

namespace
{
namespace util_alloc_logging_tests
{
namespace fs = std::filesystem;

class AllocationLog : public testing::Test
{
protected:
    test::TempDir dir_{};
    fs::path csv_{dir_.Path() / "7.csv"};
};

TEST_F(AllocationLog, WritesOneRowPerCallUntilClosed)
{
    auto resource = kessal::util::alloc::Logging{csv_, true, std::pmr::new_delete_resource()};
    EXPECT_EQ(test::ReadFile(csv_),
              "action,change,current,max,total\n"); // header only, before any allocation

    auto* a = resource.allocate(100u, 8u);
    auto* b = resource.allocate(50u, 8u);
    resource.deallocate(a, 100u, 8u);
    auto* c = resource.allocate(20u, 4u);
    resource.close();
    resource.deallocate(b, 50u, 8u); // after close: neither counted nor written
    resource.close();
    resource.deallocate(c, 20u, 4u);

    EXPECT_EQ(test::ReadFile(csv_), "action,change,current,max,total\n"
                                    "allocate,100,100,100,100\n"
                                    "allocate,50,150,150,150\n"
                                    "deallocate,100,50,150,150\n"
                                    "allocate,20,70,150,170\n"
                                    "closed,0,70,150,170\n");
}

TEST_F(AllocationLog, DisabledResourceNeverCreatesItsFile)
{
    {
        auto resource = kessal::util::alloc::Logging{csv_, false, std::pmr::new_delete_resource()};
        resource.deallocate(resource.allocate(10u, 1u), 10u, 1u);
        resource.set_name("actor");
    }

    EXPECT_FALSE(fs::exists(csv_));
    EXPECT_FALSE(fs::exists(dir_.Path() / "actor.csv"));
}

TEST_F(AllocationLog, DestructionWritesTheClosingRow)
{
    {
        auto resource = kessal::util::alloc::Logging{csv_, true, std::pmr::new_delete_resource()};
        resource.deallocate(resource.allocate(10u, 1u), 10u, 1u);
    }

    EXPECT_EQ(
        test::ReadFile(csv_),
        "action,change,current,max,total\nallocate,10,10,10,10\ndeallocate,10,0,10,10\nclosed,0,0,10,10\n");
}

TEST_F(AllocationLog, NamesLinkToTheFile)
{
    auto resource = kessal::util::alloc::Logging{csv_, true, std::pmr::new_delete_resource()};
    const struct
    {
        const char* name;
        const char* link;
    } cases[] = {
        {"peer/a:b", "peer_a_b.csv"},
        {"peer/a:b", "peer_a_b.csv"}, // again: the old link is replaced
        {R"(<>:"/\|?*)", "_________.csv"},
        {"word.second", "word.csv"}, // the extension replaces everything from the last dot
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resource.set_name(c.name);
        const auto link = dir_.Path() / c.link;

        ASSERT_TRUE(fs::is_symlink(link));
        EXPECT_TRUE(fs::equivalent(link, csv_));
    }

    // A folder in the way is left alone.
    fs::create_directory(dir_.Path() / "busy.csv");
    fs::create_directory(dir_.Path() / "busy.csv" / "inside");
    testing::internal::CaptureStderr();
    resource.set_name("busy");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("not replacing the folder"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(dir_.Path() / "busy.csv" / "inside"));
}
} // namespace util_alloc_logging_tests
} // namespace
