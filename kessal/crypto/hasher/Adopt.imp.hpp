#pragma once

#include <source_location>
#include <utility>

#include "kessal/util/Logger.hpp"
#include "kessal/util/alloc/Aware.hpp"
#include "kessal/util/pmr/Construct.hpp"

namespace kessal::crypto::hasher::internal
{
/// Takes a hasher implementation into a handle that allocates from `alloc`: the same object when it already
/// lives there, otherwise a clone in `alloc`. A null implementation, or a clone that fails, is a broken
/// invariant of the provider that made it.
template <typename Pointer>
auto adopt(Pointer& imp, util::alloc::Default alloc) noexcept -> Pointer
{
    if (false == bool(imp)) {
        util::LogAbort()(std::source_location::current())("assertion failure").Abort();
    }

    if (util::pmr::same_resource(imp->get_allocator(), alloc)) { return std::move(imp); }

    auto out = imp->clone(alloc);

    if (false == bool(out)) {
        util::LogAbort()(std::source_location::current())("assertion failure").Abort();
    }

    return out;
}
} // namespace kessal::crypto::hasher::internal
