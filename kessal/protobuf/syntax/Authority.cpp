// Checkers of Authority records: one authority of a nym, holding its credentials (full form) or only their
// identifiers and a derivation index (index form).
#include "kessal/protobuf/Authority.pb.h"
#include "kessal/protobuf/Compare.hpp"
#include "kessal/protobuf/Credential.pb.h"
#include "kessal/protobuf/Enums.pb.h"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
namespace
{
auto check_index_form(const Authority& input, const Rules<Authority>& rules, const KeyMode& mode) noexcept
    -> bool
{
    // Only a private authority can derive its keys again, so only it carries the index.
    if (KEYMODE_PRIVATE == mode) {
        if (0u == input.index()) { return rules.missing("index"); }
    } else if (0u != input.index()) {
        return rules.fail("index present in public mode");
    }

    const auto& identifiers = AuthorityAllowedIdentifier();

    return rules.forbidden("mastercredential", input.has_mastercredential()) &&
           rules.forbidden("activechildren", 0 < input.activechildren_size()) &&
           rules.forbidden("revokedchildren", 0 < input.revokedchildren_size()) &&
           rules.each("activechildids", input.activechildids(), identifiers) &&
           rules.each("revokedchildids", input.revokedchildids(), identifiers);
}

// Every child credential, active or revoked: valid in any role but the master's.
template <typename List>
auto check_children(const List& children, const Rules<Authority>& rules, const KeyMode& mode, bool& hd,
                    Field field, Reason invalid) noexcept -> bool
{
    const auto& table = AuthorityAllowedCredential();

    for (const auto& child : children) {
        const auto range = table.find(rules.version());

        if (table.end() == range) { return rules.table_missing(field); }

        if (false == check_version(child, rules.log(), range->second.first, range->second.second, mode,
                                   CREDROLE_ERROR, true)) {
            return rules.fail(invalid);
        }

        if (CREDTYPE_HD == child.type()) { hd = true; }

        if (CREDROLE_MASTERKEY == child.role()) { return rules.fail("unexpected master credential"); }
    }

    return true;
}

auto check_full_form(const Authority& input, const Rules<Authority>& rules, const KeyMode& mode,
                     bool& hd) noexcept -> bool
{
    if (false == rules.required("mastercredential", input.has_mastercredential())) { return false; }

    const auto& master = input.mastercredential();

    if (false == rules.nested("mastercredential", master, AuthorityAllowedCredential(), mode,
                              CREDROLE_MASTERKEY, true)) {
        return false;
    }

    if (CREDTYPE_HD == master.type()) { hd = true; }

    if (false == (master.id() == input.masterid())) { return rules.fail("wrong master credential"); }

    if (false == (rules.forbidden("activechildids", 0 < input.activechildids_size()) &&
                  rules.forbidden("revokedchildids", 0 < input.revokedchildids_size()) &&
                  check_children(input.activechildren(), rules, mode, hd, "activechildren",
                                 "invalid active child credential") &&
                  check_children(input.revokedchildren(), rules, mode, hd, "revokedchildren",
                                 "invalid revoked child credential"))) {
        return false;
    }

    // Private keys are stored in the index form only.
    if (KEYMODE_PRIVATE == mode) { return rules.fail("private credentials serialized in public form"); }

    // The flag may also come from authorities of the same nym checked before this one.
    if (hd && (0u != input.index())) { return rules.fail("index present in public mode"); }

    return true;
}
} // namespace

auto version_1(const Authority& input, const util::Logger& log, const Identifier& nym, const KeyMode& mode,
               bool& hd, const AuthorityMode& expected) noexcept -> bool
{
    const auto rules = Rules{input, log};
    const auto& identifiers = AuthorityAllowedIdentifier();

    if (false ==
        (rules.required("nymid", input.has_nymid()) && rules.nested("nymid", input.nymid(), identifiers))) {
        return false;
    }

    if (false == (input.nymid() == nym)) { return rules.fail("wrong nym id"); }

    if (false == (rules.required("masterid", input.has_masterid()) &&
                  rules.nested("masterid", input.masterid(), identifiers) &&
                  rules.required("mode", input.has_mode()))) {
        return false;
    }

    // The caller that names no mode accepts either.
    if ((AUTHORITYMODE_ERROR != expected) && (expected != input.mode())) {
        return rules.fail("incorrect mode", static_cast<long long>(input.mode()));
    }

    switch (input.mode()) {
    case AUTHORITYMODE_INDEX: {
        return check_index_form(input, rules, mode);
    }
    case AUTHORITYMODE_FULL: {
        return check_full_form(input, rules, mode, hd);
    }
    case AUTHORITYMODE_ERROR:
    default: {
        return rules.fail("unknown mode", static_cast<long long>(input.mode()));
    }
    }
}

KESSAL_SYNTAX_FORWARD(2, 6, 1, Authority, const Identifier&, const KeyMode&, bool&, const AuthorityMode&)

KESSAL_SYNTAX_UNDEFINED(7, 20, Authority, const Identifier&, const KeyMode&, bool&, const AuthorityMode&)
} // namespace kessal::protobuf::syntax
