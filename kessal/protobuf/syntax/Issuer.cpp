// Checkers of Issuer records: what a nym knows of one issuer (pairing, accounts, peer-request history).
#include "kessal/protobuf/Issuer.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const Issuer& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    if (false == rules.identifier("id", input.has_id(), input.id())) { return false; }

    // `paired` may hold either value whatever the pairing code holds.
    if (false == rules.optional_identifier("pairingcode", input.pairingcode())) { return false; }

    if (false == rules.each("accounts", input.accounts(), IssuerAllowedUnitAccountMap())) { return false; }

    return rules.each("peerrequests", input.peerrequests(), IssuerAllowedPeerRequestHistory());
}

KESSAL_SYNTAX_UNDEFINED(2, 20, Issuer)
} // namespace kessal::protobuf::syntax
