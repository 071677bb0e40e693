#include <gtest/gtest.h>
#include <pthread.h>

#include <cstddef>
#include <cstring>
#include <memory_resource>

#include "kessal/util/alloc/ThreadPool.hpp"

namespace
{
namespace util_alloc_thread_pool_tests
{
using kessal::util::alloc::ThreadPool;

// Counts what reaches the upstream.
class Counting final : public std::pmr::memory_resource
{
public:
    std::size_t allocated_{0};
    std::size_t released_{0};

private:
    auto do_allocate(std::size_t bytes, std::size_t alignment) -> void* final
    {
        allocated_ += bytes;
        return std::pmr::new_delete_resource()->allocate(bytes, alignment);
    }
    auto do_deallocate(void* p, std::size_t bytes, std::size_t alignment) -> void final
    {
        released_ += bytes;
        std::pmr::new_delete_resource()->deallocate(p, bytes, alignment);
    }
    auto do_is_equal(const std::pmr::memory_resource& other) const noexcept -> bool final
    {
        return this == &other;
    }
};

auto inside(const ThreadPool& pool, const void* p) -> bool
{
    const auto* b = static_cast<const std::byte*>(p);

    return (b >= pool.buffer()) && (b < pool.buffer() + ThreadPool::buffer_size_);
}

TEST(ThreadPool, ServesItsBufferThenOverflowsUpstream)
{
    auto upstream = Counting{};
    {
        auto pool = ThreadPool{&upstream};
        auto* first = pool.allocate(ThreadPool::buffer_size_ - 4096u, 8u);
        EXPECT_TRUE(inside(pool, first));
        EXPECT_EQ(upstream.allocated_, 0u);

        auto* overflow = pool.allocate(8192u, 8u);
        EXPECT_FALSE(inside(pool, overflow));
        EXPECT_GT(upstream.allocated_, 0u);

        pool.release(); // every chunk goes back and the whole buffer is available again
        EXPECT_EQ(upstream.released_, upstream.allocated_);
        EXPECT_EQ(pool.allocate(64u, 8u), first);
        [[maybe_unused]] auto* again = pool.allocate(8192u, 8u);
    }

    EXPECT_EQ(upstream.released_, upstream.allocated_);
}

TEST(ThreadPool, ReusesTheThreadsBufferWithoutClearingIt)
{
    const std::byte* buffer{};
    void* block{};
    {
        auto pool = ThreadPool{};
        buffer = pool.buffer();
        block = pool.allocate(64u, 8u);
        std::memset(block, 0x5a, 64u);
    }

    auto pool = ThreadPool{};
    EXPECT_EQ(pool.buffer(), buffer);
    auto* again = static_cast<unsigned char*>(pool.allocate(64u, 8u));
    ASSERT_EQ(again, block);
    EXPECT_EQ(again[0], 0x5a); // whatever the previous message left: nothing zero-filled it
    EXPECT_EQ(again[63], 0x5a);

    auto nested = ThreadPool{}; // while the thread's buffer is in use, a pool gets its own
    EXPECT_NE(nested.buffer(), pool.buffer());
}

TEST(ThreadPool, RunsOnAThreadWithASmallStack)
{
    auto attr = pthread_attr_t{};
    ASSERT_EQ(pthread_attr_init(&attr), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attr, 512u * 1024u), 0);
    auto used = false;
    auto thread = pthread_t{};
    const auto job = [](void* arg) -> void* {
        auto pool = ThreadPool{};
        auto* p = static_cast<std::byte*>(pool.allocate(ThreadPool::buffer_size_, 16u));
        std::memset(p, 1, ThreadPool::buffer_size_); // touches every byte of the buffer
        *static_cast<bool*>(arg) = (std::byte{1} == p[ThreadPool::buffer_size_ - 1u]);

        return nullptr;
    };

    ASSERT_EQ(pthread_create(&thread, &attr, job, &used), 0);
    ASSERT_EQ(pthread_join(thread, nullptr), 0);
    pthread_attr_destroy(&attr);
    EXPECT_TRUE(used);
}
} // namespace util_alloc_thread_pool_tests
} // namespace
