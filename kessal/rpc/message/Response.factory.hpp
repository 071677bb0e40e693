#pragma once

#include <string_view>

#include "kessal/rpc/message/Response.hpp"
#include "kessal/util/alloc/Strategy.hpp"

namespace kessal::factory
{
/// An RPC response restored from its record's binary encoding. The RPC service reads responses; until then
/// every response is the invalid response.
[[nodiscard]] auto RPCResponse(std::string_view serialized, util::alloc::Strategy alloc = {}) noexcept
    -> rpc::message::Response;
} // namespace kessal::factory
