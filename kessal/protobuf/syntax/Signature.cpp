// Checkers of Signature records. Two families share one rule set per version: the full checker, which also
// counts a valid signature by its role and signer for the credential checker, and the role checker, which
// only judges the record against the role its caller demands.
#include <cstddef>
#include <source_location>
#include <string_view>

#include "kessal/protobuf/Compare.hpp"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/Signature.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Report.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::protobuf::syntax
{
namespace
{
using namespace std::literals;

/// The signature bytes must hold at least this many bytes; there is no upper bound.
constexpr auto minimum_signature_size = std::size_t{32};

/// What one version of the record admits: the highest role and the highest hash type.
struct Limits
{
    SignatureRole highest_role;
    HashType highest_hash;
};

constexpr auto limits_1 = Limits{SIGROLE_PEERREPLY, HASHTYPE_BLAKE2B512};
constexpr auto limits_2 = Limits{SIGROLE_ACCOUNT, HASHTYPE_BLAKE2B512};
constexpr auto limits_3 = Limits{SIGROLE_NYM, HASHTYPE_ETHEREUM};

auto judge(const Signature& input, const util::Logger& log, const Limits& limits, const Identifier& own,
           const Identifier& master, unsigned int& ownPublic, unsigned int& ownPrivate,
           unsigned int& masterPublic, unsigned int& source, SignatureRole demanded) noexcept -> bool
{
    const auto rules = Rules{input, log};

    if (false == rules.required("role", input.has_role())) { return false; }

    const auto role = input.role();

    if ((SIGROLE_ERROR == role) || (role > limits.highest_role)) { return rules.invalid("role", role); }

    if ((SIGROLE_ERROR != demanded) && (demanded != role)) {
        return rules.fail_with_dump("incorrect role", role, " specified ", demanded);
    }

    // The nym's source signs with a key that no credential identifier names.
    if (SIGROLE_NYMIDSOURCE != role) {
        if (false == rules.required("credentialid", input.has_credentialid())) { return false; }
        if (false == rules.nested("credentialid", input.credentialid(), SignatureAllowedIdentifier())) {
            return false;
        }
    }

    if (false == rules.required("hashtype", input.has_hashtype())) { return false; }

    if (input.hashtype() > limits.highest_hash) { return rules.fail("invalid hash type", input.hashtype()); }

    if (false == rules.required("signature", input.has_signature())) { return false; }

    if (input.signature().size() < minimum_signature_size) { return rules.invalid("signature"); }

    switch (role) {
    case SIGROLE_PUBCREDENTIAL: {
        if (input.credentialid() == own) { ++ownPublic; }
        if (input.credentialid() == master) { ++masterPublic; }
    } break;
    case SIGROLE_PRIVCREDENTIAL: {
        if (input.credentialid() == own) { ++ownPrivate; }
    } break;
    case SIGROLE_NYMIDSOURCE: {
        ++source;
    } break;
    default: {
    }
    }

    return true;
}

auto judge(const Signature& input, const util::Logger& log, const Limits& limits,
           SignatureRole demanded) noexcept -> bool
{
    const auto none = Identifier{};
    auto discarded = 0u;

    return judge(input, log, limits, none, none, discarded, discarded, discarded, discarded, demanded);
}
} // namespace

auto version_1(const Signature& input, const util::Logger& log, const Identifier& own,
               const Identifier& master, unsigned int& ownPublic, unsigned int& ownPrivate,
               unsigned int& masterPublic, unsigned int& source, SignatureRole demanded) noexcept -> bool
{
    return judge(input, log, limits_1, own, master, ownPublic, ownPrivate, masterPublic, source, demanded);
}

auto version_2(const Signature& input, const util::Logger& log, const Identifier& own,
               const Identifier& master, unsigned int& ownPublic, unsigned int& ownPrivate,
               unsigned int& masterPublic, unsigned int& source, SignatureRole demanded) noexcept -> bool
{
    return judge(input, log, limits_2, own, master, ownPublic, ownPrivate, masterPublic, source, demanded);
}

auto version_3(const Signature& input, const util::Logger& log, const Identifier& own,
               const Identifier& master, unsigned int& ownPublic, unsigned int& ownPrivate,
               unsigned int& masterPublic, unsigned int& source, SignatureRole demanded) noexcept -> bool
{
    return judge(input, log, limits_3, own, master, ownPublic, ownPrivate, masterPublic, source, demanded);
}

auto version_1(const Signature& input, const util::Logger& log, SignatureRole demanded) noexcept -> bool
{
    return judge(input, log, limits_1, demanded);
}

auto version_2(const Signature& input, const util::Logger& log, SignatureRole demanded) noexcept -> bool
{
    return judge(input, log, limits_2, demanded);
}

auto version_3(const Signature& input, const util::Logger& log, SignatureRole demanded) noexcept -> bool
{
    return judge(input, log, limits_3, demanded);
}

KESSAL_SYNTAX_UNDEFINED(4, 20, Signature, const Identifier&, const Identifier&, unsigned int&, unsigned int&,
                        unsigned int&, unsigned int&, SignatureRole)
KESSAL_SYNTAX_UNDEFINED(4, 20, Signature, SignatureRole)
} // namespace kessal::protobuf::syntax
