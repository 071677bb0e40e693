// Checkers of UnitDefinition records: the contract of a currency, a security or a basket of units.
#include "kessal/protobuf/BasketParams.pb.h"
#include "kessal/protobuf/Compare.hpp"
#include "kessal/protobuf/CurrencyParams.pb.h"
#include "kessal/protobuf/EquityParams.pb.h"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/Nym.pb.h"
#include "kessal/protobuf/Signature.pb.h"
#include "kessal/protobuf/UnitDefinition.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
// `require_signature` is false only while a basket template is finalised, before it is signed.
auto version_1(const UnitDefinition& input, const util::Logger& log, bool require_signature) noexcept -> bool
{
    const auto rules = Rules{input, log};

    if (false == rules.required("id", input.has_id())) { return false; }

    if (false == rules.nested("id", input.id(), UnitDefinitionAllowedIdentifier())) { return false; }

    if (false == rules.required("issuer", input.has_issuer())) { return false; }

    if (false == rules.nested("issuer", input.issuer(), UnitDefinitionAllowedIdentifier())) { return false; }

    // Terms and name may be empty texts.
    if (false == rules.required("terms", input.has_terms())) { return false; }

    if (false == rules.required("name", input.has_name())) { return false; }

    if (false == rules.required("type", input.has_type())) { return false; }

    // Only the parameters of the unit's own type are judged; the others may be there, in any state.
    switch (input.type()) {
    case UNITTYPE_CURRENCY: {
        if (false == rules.required("params", input.has_params())) { return false; }

        if (false == rules.nested("params", input.params(), UnitDefinitionAllowedCurrencyParams())) {
            return false;
        }
    } break;
    case UNITTYPE_SECURITY: {
        if (false == rules.required("security", input.has_security())) { return false; }

        if (false == rules.nested("security", input.security(), UnitDefinitionAllowedSecurityParams())) {
            return false;
        }
    } break;
    case UNITTYPE_BASKET: {
        if (false == rules.required("basket", input.has_basket())) { return false; }

        if (false == rules.nested("basket", input.basket(), UnitDefinitionAllowedBasketParams())) {
            return false;
        }
    } break;
    case UNITTYPE_ERROR:
    default: {
        return rules.invalid("type");
    }
    }

    if (input.has_issuer_nym()) {
        if (false == rules.nested("issuer_nym", input.issuer_nym(), UnitDefinitionAllowedNym())) {
            return false;
        }

        // The nym that came along must be the issuer's.
        if (false == (input.issuer_nym().id() == input.issuer())) { return rules.fail("wrong nym"); }
    }

    if (false == require_signature) { return true; }

    if (false == rules.required("signature", input.has_signature())) { return false; }

    if (false == rules.nested("signature", input.signature(), UnitDefinitionAllowedSignature(),
                              SIGROLE_UNITDEFINITION)) {
        return false;
    }

    return true;
}

KESSAL_SYNTAX_FORWARD(2, 2, 1, UnitDefinition, bool)

KESSAL_SYNTAX_UNDEFINED(3, 20, UnitDefinition, bool)
} // namespace kessal::protobuf::syntax
