#include <gtest/gtest.h>
#include <unistd.h>

#include <cstddef>

#include "kessal/core/PageSize.hpp"

namespace
{
namespace core_page_size_tests
{
TEST(PageSize, RoundsUpToTheNextBoundary)
{
    const auto page = kessal::PageSize();
    ASSERT_EQ(page, static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)));

    const struct
    {
        std::size_t value;
        std::size_t next;
        bool aligned;
    } cases[] = {
        {0u, 0u, true},
        {1u, page, false},
        {page - 1u, page, false},
        {page, page, true},
        {page + 1u, 2u * page, false},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(kessal::AdvanceToNextPageBoundry(c.value), c.next);
        EXPECT_EQ(kessal::IsPageAligned(c.value), c.aligned);
    }
}
} // namespace core_page_size_tests
} // namespace
