#include "kessal/protobuf/syntax/AtLeastOne.hpp"

#include <algorithm>

#include "kessal/protobuf/RPCStatus.pb.h"

namespace kessal::protobuf::syntax
{
auto at_least_one(const google::protobuf::RepeatedPtrField<RPCStatus>& statuses) noexcept -> bool
{
    return std::any_of(statuses.begin(), statuses.end(),
                       [](const RPCStatus& status) { return RPCRESPONSE_SUCCESS == status.code(); });
}
} // namespace kessal::protobuf::syntax
