// Checkers of InstrumentRevision records: one revision of the instrument a payment workflow concerns.
#include "kessal/protobuf/InstrumentRevision.pb.h"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
// Any revision number, 0 included, and any item text, the empty one included, are acceptable.
auto version_1(const InstrumentRevision& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    return rules.identifier("id", input.has_id(), input.id()) &&
           rules.required("revision", input.has_revision()) && rules.required("item", input.has_item());
}

KESSAL_SYNTAX_UNDEFINED(2, 20, InstrumentRevision)
} // namespace kessal::protobuf::syntax
