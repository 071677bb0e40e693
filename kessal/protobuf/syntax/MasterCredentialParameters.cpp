// Checkers of MasterCredentialParameters records: the nym ID source of a master credential and the proof
// that binds the credential to it.
#include "kessal/protobuf/MasterCredentialParameters.pb.h"
#include "kessal/protobuf/NymIDSource.pb.h"
#include "kessal/protobuf/SourceProof.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
// `expectSourceSignature` is written only by the source proof's checker: true when the proof is a separate
// signature by the nym's source, false for a self-signature. A failure before the proof leaves it as it was.
auto version_1(const MasterCredentialParameters& input, const util::Logger& log,
               bool& expectSourceSignature) noexcept -> bool
{
    const auto rules = Rules{input, log};

    if (false == input.has_source()) { return rules.fail("missing nym id source"); }
    if (false == rules.nested("source", input.source(), MasterParamsAllowedNymIDSource())) { return false; }
    if (false == rules.required("sourceproof", input.has_sourceproof())) { return false; }

    return rules.nested("sourceproof", input.sourceproof(), MasterParamsAllowedSourceProof(),
                        expectSourceSignature);
}

KESSAL_SYNTAX_FORWARD(2, 2, 1, MasterCredentialParameters, bool&)

KESSAL_SYNTAX_UNDEFINED(3, 20, MasterCredentialParameters, bool&)
} // namespace kessal::protobuf::syntax
