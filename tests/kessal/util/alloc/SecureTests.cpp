#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <barrier>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <memory_resource>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

#include "kessal/util/alloc/Secure.hpp"
#include "kessal/util/alloc/System.hpp"
#include "kessal/util/log/Buffer.hpp"

namespace
{
namespace util_alloc_secure_tests
{
using kessal::util::alloc::Secure;

auto is_zero(const void* p, std::size_t bytes) -> bool
{
    const auto* b = static_cast<const unsigned char*>(p);

    return std::all_of(b, b + bytes, [](auto c) { return 0 == c; });
}

// Serves from the new/delete resource; checks that every block it gets back holds only zero bytes and that
// everything it handed out comes back.
class WipeCheck final : public std::pmr::memory_resource
{
public:
    int released_{0};
    int dirty_{0};
    std::size_t outstanding_{0};

private:
    std::mutex lock_{};

    auto do_allocate(std::size_t bytes, std::size_t alignment) -> void* final
    {
        auto lock = std::scoped_lock{lock_};
        outstanding_ += bytes;

        return std::pmr::new_delete_resource()->allocate(bytes, alignment);
    }
    auto do_deallocate(void* p, std::size_t bytes, std::size_t alignment) -> void final
    {
        auto lock = std::scoped_lock{lock_};
        ++released_;
        outstanding_ -= bytes;

        if (false == is_zero(p, bytes)) { ++dirty_; }

        std::pmr::new_delete_resource()->deallocate(p, bytes, alignment);
    }
    auto do_is_equal(const std::pmr::memory_resource& other) const noexcept -> bool final
    {
        return this == &other;
    }
};

// Reads a released block that the arena keeps (the address sanitizer would refuse to).
auto reads_zero(void* p, std::size_t bytes) -> bool
{
#if defined(__SANITIZE_ADDRESS__)
    ASAN_UNPOISON_MEMORY_REGION(p, bytes);
#endif

    return is_zero(p, bytes);
}

TEST(SecureAllocator, WipesEveryBlockItReleases)
{
    auto upstream = WipeCheck{};

    {
        auto local = Secure{&upstream};

        // The process-wide resource keeps small blocks in a stock per thread; a local one does not.
        for (auto* secure : {&local, Secure::get()}) {
            // Keeps the chunk, so that the released small blocks stay in place to be read. Each size below is
            // the first block released in its size class: nothing else is written into it.
            auto* keep = secure->allocate(32u, 16u);

            for (const auto size : {1u, 35u, 100u, 1000u, 4096u}) {
                SCOPED_TRACE(size);
                auto* p = secure->allocate(size, 8u);
                std::memset(p, 0xab, size);
                secure->deallocate(p, size, 8u);
                EXPECT_TRUE(reads_zero(p, size));
            }

            secure->deallocate(keep, 32u, 16u);
        }

        // Large or strictly aligned blocks have pages of their own and go straight back to the upstream.
        for (const auto& [size, alignment] :
             {std::pair{4097u, 16u}, std::pair{10'000u, 8u}, std::pair{64u, 64u}}) {
            auto* p = local.allocate(size, alignment);
            EXPECT_EQ(0u, reinterpret_cast<std::uintptr_t>(p) % alignment);
            std::memset(p, 0xab, size);
            local.deallocate(p, size, alignment);
        }
    }

    EXPECT_EQ(upstream.released_, 4);
    EXPECT_EQ(upstream.dirty_, 0);
    EXPECT_EQ(upstream.outstanding_, 0u);
    EXPECT_EQ(Secure::get(), Secure::get());
    EXPECT_FALSE(Secure::get()->is_equal(Secure{nullptr}));
}

// Every block keeps its bytes while others come and go, across many chunks, and every chunk goes back to
// the upstream wiped.
TEST(SecureAllocator, ServesBlocksOfEverySizeAcrossChunks)
{
    struct Block
    {
        unsigned char* p_;
        std::size_t size_;
        std::size_t alignment_;
        unsigned char fill_;
    };
    auto upstream = WipeCheck{};
    auto blocks = std::vector<Block>{};
    auto random = std::mt19937{20240611u};
    const auto make = [&](Secure& secure) {
        const auto size = std::uniform_int_distribution<std::size_t>{1u, 5000u}(random);
        const auto alignment = std::size_t{1} << std::uniform_int_distribution<int>{0, 5}(random);
        const auto fill = static_cast<unsigned char>(blocks.size() % 251u + 1u);
        auto* p = static_cast<unsigned char*>(secure.allocate(size, alignment));
        EXPECT_EQ(0u, reinterpret_cast<std::uintptr_t>(p) % alignment);
        std::memset(p, fill, size);
        blocks.push_back({p, size, alignment, fill});
    };
    const auto intact = [&] {
        return std::all_of(blocks.begin(), blocks.end(), [](const auto& b) {
            return std::all_of(b.p_, b.p_ + b.size_, [&](auto c) { return c == b.fill_; });
        });
    };

    {
        auto secure = Secure{&upstream};

        for (auto i = 0; i < 3000; ++i) {
            make(secure);
        }

        EXPECT_TRUE(intact());
        std::shuffle(blocks.begin(), blocks.end(), random);

        for (auto i = 0; i < 2000; ++i) {
            secure.deallocate(blocks.back().p_, blocks.back().size_, blocks.back().alignment_);
            blocks.pop_back();
        }

        for (auto i = 0; i < 1000; ++i) {
            make(secure);
        }

        EXPECT_TRUE(intact());

        for (const auto& b : blocks) {
            secure.deallocate(b.p_, b.size_, b.alignment_);
        }
    }

    EXPECT_GT(upstream.released_, 3);
    EXPECT_EQ(upstream.dirty_, 0);
    EXPECT_EQ(upstream.outstanding_, 0u);
}

TEST(SecureAllocator, BlocksMayBeReleasedByAnotherThread)
{
    constexpr auto threads = 4;
    constexpr auto rounds = 50;
    constexpr auto batch = 200;
    auto local = Secure{nullptr};
    const auto size = [](int i) { return static_cast<std::size_t>(1 + (i * 37) % 600); };

    for (auto* secure : {&local, Secure::get()}) {
        auto batches = std::vector<std::vector<unsigned char*>>(threads);
        auto sync = std::barrier{threads};
        auto bad = std::vector<int>(threads, 0);
        // Each thread fills a batch, then checks and releases the batch of its neighbour.
        const auto work = [&](int me) {
            for (auto round = 0; round < rounds; ++round) {
                auto& mine = batches[static_cast<std::size_t>(me)];

                for (auto i = 0; i < batch; ++i) {
                    auto* p = static_cast<unsigned char*>(secure->allocate(size(i), 8u));
                    std::memset(p, me + 1, size(i));
                    mine.push_back(p);
                }

                sync.arrive_and_wait();
                const auto from = (me + 1) % threads;
                auto& theirs = batches[static_cast<std::size_t>(from)];

                for (auto i = 0; i < batch; ++i) {
                    auto* p = theirs[static_cast<std::size_t>(i)];

                    if (std::any_of(p, p + size(i), [&](auto c) { return c != from + 1; })) {
                        ++bad[static_cast<std::size_t>(me)];
                    }

                    secure->deallocate(p, size(i), 8u);
                }

                sync.arrive_and_wait();
                mine.clear();
                sync.arrive_and_wait();
            }
        };
        auto pool = std::vector<std::thread>{};

        for (auto i = 0; i < threads; ++i) {
            pool.emplace_back(work, i);
        }
        for (auto& thread : pool) {
            thread.join();
        }

        EXPECT_EQ(bad, std::vector<int>(threads, 0));
    }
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

// False where mlock is not real: the sanitizers replace it with a call that does nothing.
auto locking_is_observable() -> bool
{
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    auto* p = std::aligned_alloc(page, page);
    const auto before = locked_kb();
    const auto observed = (0 == ::mlock(p, page)) && (0 <= before) && (before < locked_kb());
    ::munlock(p, page);
    std::free(p);

    return observed;
}

TEST(SecureAllocator, LocksWholeChunksOnceAndUnlocksThemEmpty)
{
    constexpr auto chunk_kb = static_cast<long>(Secure::chunk_size_ / 1024u);
    const auto page_kb = ::sysconf(_SC_PAGESIZE) / 1024;
    if (false == locking_is_observable()) { GTEST_SKIP() << "memory locking is not observable here"; }

    const auto before = locked_kb();
    auto secure = std::make_unique<Secure>(nullptr);
    auto* first = secure->allocate(32u, 16u);
    EXPECT_EQ(locked_kb(), before + chunk_kb);

    // More secrets on the same chunk lock nothing more; releasing them keeps the chunk of the first locked.
    auto blocks = std::vector<void*>{};

    for (auto i = 0; i < 100; ++i) {
        blocks.push_back(secure->allocate(48u, 16u));
    }

    EXPECT_EQ(locked_kb(), before + chunk_kb);

    for (auto* p : blocks) {
        secure->deallocate(p, 48u, 16u);
    }

    blocks.clear();
    EXPECT_EQ(locked_kb(), before + chunk_kb) << "a page was unlocked while a secret on it lived";

    // Past one chunk the arena grows by another locked chunk.
    const auto per_chunk = static_cast<int>(Secure::chunk_size_ / 64u);

    for (auto i = 0; i < per_chunk; ++i) {
        blocks.push_back(secure->allocate(64u, 16u));
    }

    EXPECT_EQ(locked_kb(), before + 2 * chunk_kb);

    // Emptied, one chunk is kept for the next secret; the other goes back, unlocked.
    for (auto* p : blocks) {
        secure->deallocate(p, 64u, 16u);
    }

    secure->deallocate(first, 32u, 16u);
    EXPECT_EQ(locked_kb(), before + chunk_kb);

    // A large block locks its own pages and unlocks them when released.
    auto* large = secure->allocate(10'000u, 16u);
    EXPECT_EQ(locked_kb(), before + chunk_kb + 3 * page_kb);
    secure->deallocate(large, 10'000u, 16u);
    EXPECT_EQ(locked_kb(), before + chunk_kb);

    secure.reset();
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

    auto usable = true;
    // A fresh resource takes, and tries to lock, a chunk of its own; past a chunk's worth it takes more.
    const auto allocate = [&](std::size_t count, std::size_t size) {
        auto secure = Secure{kessal::util::alloc::System()};
        auto blocks = std::vector<unsigned char*>{};

        for (auto i = std::size_t{0}; i < count; ++i) {
            auto* p = static_cast<unsigned char*>(secure.allocate(size, 8u));
            usable = usable && (nullptr != p);
            std::memset(p, 0x5a, size);
            blocks.push_back(p);
        }

        for (auto* p : blocks) {
            usable = usable && (0x5a == p[size - 1u]);
            secure.deallocate(p, size, 8u);
        }
    };

    if (false == drop_ipc_lock()) { ::_exit(100); }

    set_lock_limit(0);
    allocate(1u, 64u);
    allocate(2u * Secure::chunk_size_ / 64u, 64u); // further failures in a row do not warn again
    allocate(1u, 10'000u);
    set_lock_limit(RLIM_INFINITY);
    allocate(1u, 64u); // a success re-arms the warning
    set_lock_limit(0);
    allocate(1u, 10'000u);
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
    if (false == locking_is_observable()) { GTEST_SKIP() << "memory locking is not observable here"; }

    EXPECT_EXIT(count_lock_warnings(), testing::ExitedWithCode(2), "");
}
} // namespace util_alloc_secure_tests
} // namespace
