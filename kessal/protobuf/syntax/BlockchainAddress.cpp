// Checkers of BlockchainAddress records: one element of a blockchain subaccount, a derived or imported key
// with its label, contact and the transactions that touched it.
#include "kessal/protobuf/AsymmetricKey.pb.h"
#include "kessal/protobuf/BlockchainAddress.pb.h"
#include "kessal/protobuf/Enums.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
namespace
{
constexpr auto blockchain_address_max_label = std::size_t{512};
} // namespace

// `publicKey` asks for a public key (otherwise a private one), `hd` for one of an HD credential (otherwise a
// legacy one); the key always signs. Indexes, times and transaction lists take any value.
auto version_1(const BlockchainAddress& input, const util::Logger& log, bool publicKey, bool hd) noexcept
    -> bool
{
    const auto rules = Rules{input, log};

    if (input.label().size() > blockchain_address_max_label) { return rules.fail("invalid label"); }
    if (false == rules.optional_identifier("contact", input.contact())) { return false; }
    if (false == rules.required("key", input.has_key())) { return false; }

    return rules.nested("key", input.key(), BlockchainAddressAllowedAsymmetricKey(),
                        hd ? CREDTYPE_HD : CREDTYPE_LEGACY, publicKey ? KEYMODE_PUBLIC : KEYMODE_PRIVATE,
                        KEYROLE_SIGN);
}

KESSAL_SYNTAX_UNDEFINED(2, 20, BlockchainAddress, bool, bool)

// The elements of HD accounts and payment-code channels: a public key of a legacy credential.
auto version_1(const BlockchainAddress& input, const util::Logger& log) noexcept -> bool
{
    return version_1(input, log, true, false);
}

KESSAL_SYNTAX_UNDEFINED(2, 20, BlockchainAddress)
} // namespace kessal::protobuf::syntax
