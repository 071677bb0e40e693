#pragma once

#include "kessal/util/alloc/Aware.hpp"

namespace kessal::util::alloc
{
/// The two allocators passed to every function that builds a result.
struct Strategy
{
    /// For everything handed back to the caller or that outlives the call.
    Default result{};
    /// Scratch for temporaries that die before the call or job ends.
    Default work{};
};
} // namespace kessal::util::alloc
