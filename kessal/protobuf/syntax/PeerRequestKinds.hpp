#pragma once

#include "kessal/protobuf/syntax/Report.hpp"

namespace kessal::protobuf::syntax
{
/// The highest peer request kind that rule version `version` of requests and replies knows.
auto highest_peer_request_kind(VersionNumber version) noexcept -> int;
} // namespace kessal::protobuf::syntax
