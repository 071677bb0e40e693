#pragma once

#include <string_view>

#include "kessal/rpc/message/Push.hpp"
#include "kessal/util/alloc/Strategy.hpp"

namespace kessal::factory
{
/// An RPC push restored from its record's binary encoding. The RPC service reads pushes; until then every
/// push is the blank push.
[[nodiscard]] auto RPCPush(std::string_view serialized, util::alloc::Strategy alloc = {}) noexcept
    -> rpc::message::Push;
} // namespace kessal::factory
