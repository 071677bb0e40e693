#include "kessal/util/alloc/Secure.hpp"

#include <sodium/utils.h>

#include <atomic>
#include <source_location>

#include "kessal/util/Logger.hpp"
#include "kessal/util/alloc/System.hpp"

namespace kessal::util::alloc
{
namespace
{
// Set while the most recent lock attempt failed, so that a run of failures warns once. Shared by every thread
// and every secure resource.
auto lock_failed_ = std::atomic<bool>{false};
}  // namespace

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
    const auto failed = (0 > ::sodium_mlock(out, bytes));
    const auto failed_before = lock_failed_.exchange(failed);

    if (failed && (false == failed_before)) {
        LogVerbose()("Unable to lock memory. Passwords and/or secret keys may be swapped to disk").Flush();
    }

    return out;
}

auto Secure::do_deallocate(void* p, std::size_t bytes, std::size_t alignment) -> void
{
    // Wipes the block first, whether or not it could be locked.
    ::sodium_munlock(p, bytes);
    upstream_->deallocate(p, bytes, alignment);
}

auto Secure::do_is_equal(const std::pmr::memory_resource& other) const noexcept -> bool
{
    return this == &other;
}
}  // namespace kessal::util::alloc
