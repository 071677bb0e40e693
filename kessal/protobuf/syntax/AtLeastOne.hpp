#pragma once

namespace google::protobuf
{
template <typename Element>
class RepeatedPtrField;
} // namespace google::protobuf

namespace kessal::protobuf
{
class RPCStatus;
} // namespace kessal::protobuf

namespace kessal::protobuf::syntax
{
/// True when at least one status of an RPC response reports success (code RPCRESPONSE_SUCCESS, 1); false for
/// an empty list. Never throws.
[[nodiscard]] auto at_least_one(const google::protobuf::RepeatedPtrField<RPCStatus>& statuses) noexcept
    -> bool;
} // namespace kessal::protobuf::syntax
