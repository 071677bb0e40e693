// Checkers of TaggedKey records: one session key of an envelope. The tag and the asymmetric key type may
// hold any value.
#include "kessal/protobuf/SymmetricKey.pb.h"
#include "kessal/protobuf/TaggedKey.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const TaggedKey& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    if (false == rules.required("key", input.has_key())) { return false; }
    if (false == rules.nested("key", input.key(), TaggedKeyAllowedSymmetricKey())) { return false; }

    return true;
}

KESSAL_SYNTAX_UNDEFINED(2, 20, TaggedKey)
} // namespace kessal::protobuf::syntax
