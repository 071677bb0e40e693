#include "kessal/protobuf/Authority.pb.h"
#include "kessal/protobuf/Enums.pb.h"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/Nym.pb.h"
#include "kessal/protobuf/NymIDSource.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const Nym& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    if (false == rules.required("id", input.has_id())) { return false; }
    if (false == rules.nested("id", input.id(), NymAllowedIdentifier())) { return false; }
    // The mode's value is judged last, once the authorities have been seen.
    if (false == rules.required("mode", input.has_mode())) { return false; }
    if (false == rules.required("revision", input.has_revision())) { return false; }
    if (0u == input.revision()) { return rules.invalid("revision", 0); }
    if (false == rules.required("source", input.has_source())) { return false; }
    if (false == rules.nested("source", input.source(), NymAllowedNymIDSource())) { return false; }

    // Every authority must show the key mode of the nym; any of them holding an HD credential makes the
    // derivation index mandatory for a private nym.
    const auto keyMode = (NYM_PRIVATE == input.mode()) ? KEYMODE_PRIVATE : KEYMODE_PUBLIC;
    auto hd = false;

    if (false == rules.each("activecredentials", input.activecredentials(), NymAllowedAuthority(), input.id(),
                            keyMode, hd)) {
        return false;
    }
    if (false == rules.each("revokedcredentials", input.revokedcredentials(), NymAllowedAuthority(),
                            input.id(), keyMode, hd)) {
        return false;
    }

    switch (input.mode()) {
    case NYM_PUBLIC: {
        if (input.has_index()) { return rules.fail("index present in public mode"); }

        return true;
    }
    case NYM_PRIVATE: {
        if (hd && (0u == input.index())) { return rules.missing("index"); }

        return true;
    }
    default: {
        return rules.invalid("mode", static_cast<long long>(input.mode()));
    }
    }
}

KESSAL_SYNTAX_FORWARD(2, 6, 1, Nym)

KESSAL_SYNTAX_UNDEFINED(7, 20, Nym)
} // namespace kessal::protobuf::syntax
