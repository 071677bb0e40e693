#pragma once

#include <cstdint>
#include <memory>

#include "kessal/network/zeromq/Context.internal.hpp"

namespace kessal::factory
{
/// The process's ZeroMQ context, its pool of poll threads already started. `pollThreads` 0 sizes the pool
/// from the job limit (one thread per eight jobs, at least one).
[[nodiscard]] auto ZMQContext(const api::Options& options, std::uint32_t pollThreads = 0) noexcept(false)
    -> std::shared_ptr<const network::zeromq::internal::Context>;
} // namespace kessal::factory
