// Checkers of ChildCredentialParameters records: the master credential a child credential hangs from.
#include "kessal/protobuf/ChildCredentialParameters.pb.h"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const ChildCredentialParameters& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    return rules.required("masterid", input.has_masterid()) &&
           rules.nested("masterid", input.masterid(), ChildCredentialParametersAllowedIdentifier());
}

KESSAL_SYNTAX_UNDEFINED(2, 20, ChildCredentialParameters)
} // namespace kessal::protobuf::syntax
