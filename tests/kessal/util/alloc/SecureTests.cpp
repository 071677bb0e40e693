#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory_resource>
#include <string>

#include "kessal/util/alloc/Secure.hpp"
#include "kessal/util/alloc/System.hpp"
#include "kessal/util/log/Buffer.hpp"

namespace
{
// Checks, on every release, that the block it gets back holds only zero bytes.
class WipeCheck final : public std::pmr::memory_resource
{
public:
    int released_{0};
    int dirty_{0};

private:
    auto do_allocate(std::size_t bytes, std::size_t alignment) -> void* final
    {
        return std::pmr::new_delete_resource()->allocate(bytes, alignment);
    }
    auto do_deallocate(void* p, std::size_t bytes, std::size_t alignment) -> void final
    {
        ++released_;
        const auto* b = static_cast<const unsigned char*>(p);

        for (auto i = std::size_t{0}; i < bytes; ++i) {
            if (0 != b[i]) {
                ++dirty_;
                break;
            }
        }

        std::pmr::new_delete_resource()->deallocate(p, bytes, alignment);
    }
    auto do_is_equal(const std::pmr::memory_resource& other) const noexcept -> bool final
    {
        return this == &other;
    }
};

TEST(SecureAllocator, WipesEveryBlockItReleases)
{
    auto upstream = WipeCheck{};
    auto secure = kessal::util::alloc::Secure{&upstream};

    for (const auto size : {1u, 32u, 4096u, 10'000u}) {
        auto* p = secure.allocate(size, 16u);
        std::memset(p, 0xab, size);
        secure.deallocate(p, size, 16u);
    }

    EXPECT_EQ(upstream.released_, 4);
    EXPECT_EQ(upstream.dirty_, 0);
    EXPECT_EQ(kessal::util::alloc::Secure::get(), kessal::util::alloc::Secure::get());
    EXPECT_TRUE(secure.is_equal(secure));
    EXPECT_FALSE(secure.is_equal(*kessal::util::alloc::Secure::get()));
}

// Kilobytes of memory this process has locked, from /proc/self/status.
auto locked_kb() -> long
{
    auto* file = std::fopen("/proc/self/status", "r");

    if (nullptr == file) { return -1; }

    auto line = std::string(256u, '\0');
    auto out = -1L;

    while (nullptr != std::fgets(line.data(), static_cast<int>(line.size()), file)) {
        if (0 == line.rfind("VmLck:", 0)) { out = std::strtol(line.c_str() + 6, nullptr, 10); }
    }

    std::fclose(file);

    return out;
}

// Hands out consecutive blocks of one page-aligned region, so that two small blocks share a page.
class SamePage final : public std::pmr::memory_resource
{
public:
    SamePage()
        : page_(::sysconf(_SC_PAGESIZE))
        , region_(static_cast<std::byte*>(std::aligned_alloc(page_, page_)))
    {}
    SamePage(const SamePage&) = delete;
    auto operator=(const SamePage&) -> SamePage& = delete;
    ~SamePage() final { std::free(region_); }

private:
    std::size_t page_;
    std::byte* region_;
    std::size_t used_{0};

    auto do_allocate(std::size_t bytes, std::size_t) -> void* final
    {
        auto* out = region_ + used_;
        used_ += (bytes + 63u) / 64u * 64u;

        return out;
    }
    auto do_deallocate(void*, std::size_t, std::size_t) -> void final {}
    auto do_is_equal(const std::pmr::memory_resource& other) const noexcept -> bool final
    {
        return this == &other;
    }
};

TEST(SecureAllocator, APageStaysLockedWhileAnyOfItsSecretsLives)
{
    auto upstream = SamePage{};
    auto secure = kessal::util::alloc::Secure{&upstream};
    const auto before = locked_kb();
    auto* first = secure.allocate(32u, 16u);
    const auto with_one = locked_kb();

    if ((0 > before) || (with_one <= before)) {
        secure.deallocate(first, 32u, 16u);
        GTEST_SKIP() << "memory locking is not observable here";
    }

    auto* second = secure.allocate(32u, 16u);
    EXPECT_EQ(locked_kb(), with_one); // the same page: nothing more to lock

    secure.deallocate(first, 32u, 16u);
    EXPECT_EQ(locked_kb(), with_one) << "releasing one secret unlocked the page of another";

    secure.deallocate(second, 32u, 16u);
    EXPECT_EQ(locked_kb(), before);
}

// Removes the capability that lets this process lock memory beyond its limit.
auto drop_ipc_lock() -> bool
{
    auto header = __user_cap_header_struct{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};

    if (0 != ::syscall(SYS_capget, &header, data)) { return false; }

    data[0].effective &= ~(1u << CAP_IPC_LOCK);

    return 0 == ::syscall(SYS_capset, &header, data);
}

auto set_lock_limit(rlim_t soft) -> bool
{
    auto limit = rlimit{};
    ::getrlimit(RLIMIT_MEMLOCK, &limit);
    limit.rlim_cur = std::min(soft, limit.rlim_max);

    return 0 == ::setrlimit(RLIMIT_MEMLOCK, &limit);
}

// Runs in a child process: allocates while locking fails, succeeds, fails again, and exits with the number of
// warnings written, after checking the memory it got is usable.
[[noreturn]] auto count_lock_warnings() -> void
{
    kessal::util::log::Buffer::SetVerbosity(2);
    std::cerr.flush();
    std::fflush(stderr);
    auto* const file = std::tmpfile();

    if ((nullptr == file) || (0 > ::dup2(::fileno(file), STDERR_FILENO))) { ::_exit(102); }

    auto secure = kessal::util::alloc::Secure{kessal::util::alloc::System()};
    auto usable = true;
    const auto allocate = [&] {
        auto* p = static_cast<unsigned char*>(secure.allocate(64u, 8u));
        std::memset(p, 0x5a, 64u);
        usable = usable && (0x5a == p[63]);
        secure.deallocate(p, 64u, 8u);
    };

    if (false == drop_ipc_lock()) { ::_exit(100); }

    set_lock_limit(0);
    allocate();
    allocate(); // a second failure in a row does not warn again
    set_lock_limit(RLIM_INFINITY);
    allocate(); // a success re-arms the warning
    set_lock_limit(0);
    allocate();
    std::cerr.flush();
    std::fflush(stderr);

    auto text = std::string(1u << 16, '\0');
    text.resize(
        static_cast<std::size_t>(std::max(::pread(::fileno(file), text.data(), text.size(), 0), ssize_t{0})));
    auto count = 0;
    const auto warning =
        std::string{"Unable to lock memory. Passwords and/or secret keys may be swapped to disk"};

    for (auto at = text.find(warning); at != std::string::npos; at = text.find(warning, at + 1u)) {
        ++count;
    }

    ::_exit(usable ? count : 101);
}

TEST(SecureAllocator, WarnsOncePerRunOfLockFailures)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer replaces mlock with a call that always succeeds";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");

    EXPECT_EXIT(count_lock_warnings(), testing::ExitedWithCode(2), "");
}
} // namespace
