#include "kessal/util/alloc/Secure.hpp"

#include <sodium/utils.h>
#include <sys/mman.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <source_location>
#include <unordered_map>

#include "kessal/core/PageSize.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/alloc/System.hpp"

namespace kessal::util::alloc
{
namespace
{
// Set while the most recent lock attempt failed, so that a run of failures warns once. Shared by every thread
// and every secure resource.
auto lock_failed_ = std::atomic<bool>{false};

// Memory is locked by whole pages and locks do not nest, so one page can hold several secrets. Each page
// that holds a live secure block is counted here and stays locked until its last block is released;
// unlocking it earlier would let the other secrets on it be swapped out.
class LockedPages
{
public:
    /// Counts the block's pages and locks those not locked yet. False when any page could not be locked.
    auto Add(const void* p, std::size_t bytes) noexcept -> bool
    {
        auto ok = true;
        auto lock = std::scoped_lock{lock_};

        for (auto page = first(p); page <= last(p, bytes); page += page_) {
            auto& [count, locked] = pages_[page];
            ++count;

            if (false == locked) {
                locked = (0 == ::mlock(reinterpret_cast<void*>(page), page_));

                if (locked) {
#ifdef MADV_DONTDUMP
                    ::madvise(reinterpret_cast<void*>(page), page_, MADV_DONTDUMP);
#endif
                } else {
                    ok = false;
                }
            }
        }

        return ok;
    }
    /// Uncounts the block's pages and unlocks those that hold no other secure block.
    auto Remove(const void* p, std::size_t bytes) noexcept -> void
    {
        auto lock = std::scoped_lock{lock_};

        for (auto page = first(p); page <= last(p, bytes); page += page_) {
            auto i = pages_.find(page);

            if (pages_.end() == i) { continue; }

            auto& [count, locked] = i->second;

            if (0u < --count) { continue; }

            if (locked) {
#ifdef MADV_DODUMP
                ::madvise(reinterpret_cast<void*>(page), page_, MADV_DODUMP);
#endif
                ::munlock(reinterpret_cast<void*>(page), page_);
            }

            pages_.erase(i);
        }
    }

private:
    struct Page
    {
        std::size_t count_{};
        bool locked_{};
    };

    const std::uintptr_t page_{PageSize()};
    std::mutex lock_{};
    std::unordered_map<std::uintptr_t, Page> pages_{};

    auto first(const void* p) const noexcept -> std::uintptr_t
    {
        return reinterpret_cast<std::uintptr_t>(p) / page_ * page_;
    }
    auto last(const void* p, std::size_t bytes) const noexcept -> std::uintptr_t
    {
        const auto end = reinterpret_cast<std::uintptr_t>(p) + ((0u == bytes) ? 0u : bytes - 1u);

        return end / page_ * page_;
    }
};

auto locked_pages() noexcept -> LockedPages&
{
    // Never destroyed, like the resource itself.
    static auto* const pages = new LockedPages{};

    return *pages;
}
} // namespace

Secure::Secure(std::pmr::memory_resource* upstream) noexcept
    : upstream_((nullptr == upstream) ? System() : upstream)
{
    if (nullptr == upstream_) { LogAbort()(std::source_location::current())("assertion failure").Abort(); }
}

auto Secure::get() noexcept -> Secure*
{
    // Never destroyed: secrets held by other static objects are released after every destructor of this
    // translation unit has run, and they must still find their resource.
    static auto* const instance = new Secure{System()};

    return instance;
}

auto Secure::do_allocate(std::size_t bytes, std::size_t alignment) -> void*
{
    auto* const out = upstream_->allocate(bytes, alignment);
    const auto failed = (false == locked_pages().Add(out, bytes));
    const auto failed_before = lock_failed_.exchange(failed);

    if (failed && (false == failed_before)) {
        LogVerbose()("Unable to lock memory. Passwords and/or secret keys may be swapped to disk").Flush();
    }

    return out;
}

auto Secure::do_deallocate(void* p, std::size_t bytes, std::size_t alignment) -> void
{
    // Wipes the block first, whether or not it could be locked.
    ::sodium_memzero(p, bytes);
    locked_pages().Remove(p, bytes);
    upstream_->deallocate(p, bytes, alignment);
}

auto Secure::do_is_equal(const std::pmr::memory_resource& other) const noexcept -> bool
{
    return this == &other;
}
} // namespace kessal::util::alloc
