// Checkers of SourceProof records: how a master credential proves that it belongs to its nym's source.
// Besides the verdict, the checker tells its caller whether the source has to sign the credential.
#include "kessal/protobuf/SourceProof.pb.h"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
// `source_must_sign` is written only when the record passes.
auto version_1(const SourceProof& input, const util::Logger& log, bool& source_must_sign) noexcept -> bool
{
    const auto rules = Rules{input, log};

    if (false == rules.required("type", input.has_type())) { return false; }

    switch (input.type()) {
    case SOURCEPROOFTYPE_SELF_SIGNATURE: {
        source_must_sign = false;
    } break;
    case SOURCEPROOFTYPE_SIGNATURE: {
        source_must_sign = true;
    } break;
    default: {
        return rules.fail("incorrect or unknown type", static_cast<long long>(input.type()));
    }
    }

    return true;
}

KESSAL_SYNTAX_UNDEFINED(2, 20, SourceProof, bool&)
} // namespace kessal::protobuf::syntax
