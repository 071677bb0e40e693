#include "kessal/protobuf/AsymmetricKey.pb.h"
#include "kessal/protobuf/Enums.pb.h"
#include "kessal/protobuf/NymIDSource.pb.h"
#include "kessal/protobuf/PaymentCode.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const NymIDSource& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    switch (input.type()) {
    case SOURCETYPE_BIP47: {
        if (input.has_paymentcode()) {
            return rules.nested("paymentcode", input.paymentcode(), NymIDSourceAllowedPaymentCode());
        }
        if (input.has_key()) { return rules.unexpected("key"); }

        return rules.missing("paymentcode");
    }
    case SOURCETYPE_PUBKEY: {
        // A public-key source is always the public signing key of a legacy credential.
        if (input.has_key()) {
            return rules.nested("key", input.key(), NymIDSourceAllowedAsymmetricKey(), CREDTYPE_LEGACY,
                                KEYMODE_PUBLIC, KEYROLE_SIGN);
        }
        if (input.has_paymentcode()) { return rules.unexpected("paymentcode"); }

        return rules.missing("key");
    }
    default: {
        return rules.fail("incorrect or unknown type", static_cast<long long>(input.type()));
    }
    }
}

KESSAL_SYNTAX_FORWARD(2, 2, 1, NymIDSource)

KESSAL_SYNTAX_UNDEFINED(3, 20, NymIDSource)
} // namespace kessal::protobuf::syntax
