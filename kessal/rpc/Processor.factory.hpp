#pragma once

#include "kessal/rpc/Processor.internal.hpp"
#include "kessal/util/alloc/Strategy.hpp"

namespace kessal::factory
{
/// The library context's RPC processor, built with the strategy's result allocator; the context wraps it in
/// a rpc::Processor. Until the library serves RPC commands this is the blank processor.
[[nodiscard]] auto RPC(const api::Context& context, util::alloc::Strategy& alloc) noexcept(false)
    -> rpc::internal::Processor*;
} // namespace kessal::factory
