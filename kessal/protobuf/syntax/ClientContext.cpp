// Checkers of ClientContext records: the notary's record of one client's open cron items.
#include "kessal/protobuf/ClientContext.pb.h"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
// Every list of cron item numbers is acceptable.
auto version_1(const ClientContext&, const util::Logger&) noexcept -> bool
{
    return true;
}

KESSAL_SYNTAX_UNDEFINED(2, 20, ClientContext)
} // namespace kessal::protobuf::syntax
