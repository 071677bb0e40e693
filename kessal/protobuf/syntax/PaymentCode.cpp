#include <cstddef>
#include <cstdint>

#include "kessal/protobuf/PaymentCode.pb.h"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
namespace
{
// Neither the key nor the chain code is parsed here: only a lower bound on their lengths.
constexpr auto min_key_size = std::size_t{16};
constexpr auto min_chaincode_size = std::size_t{16};
constexpr auto max_bitmessage_number = std::uint32_t{255};
} // namespace

auto version_1(const PaymentCode& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    // A present but empty key or chain code is judged by its length.
    if (false == rules.required("pubkey", input.has_key())) { return false; }
    if (input.key().size() < min_key_size) { return rules.invalid("pubkey"); }
    if (false == rules.required("chaincode", input.has_chaincode())) { return false; }
    if (input.chaincode().size() < min_chaincode_size) { return rules.invalid("chaincode"); }

    // Only the presence of the Bitmessage flag matters, not its value.
    if (false == input.has_bitmessage()) { return true; }

    if (false == input.has_bitmessageversion()) { return rules.fail("missing Bitmessage address version"); }
    if (input.bitmessageversion() > max_bitmessage_number) {
        return rules.fail("invalid Bitmessage address version");
    }
    if (false == input.has_bitmessagestream()) { return rules.fail("missing Bitmessage address stream"); }
    if (input.bitmessagestream() > max_bitmessage_number) {
        return rules.fail("invalid Bitmessage address stream");
    }

    return true;
}

KESSAL_SYNTAX_FORWARD(2, 3, 1, PaymentCode)

KESSAL_SYNTAX_UNDEFINED(4, 20, PaymentCode)
} // namespace kessal::protobuf::syntax
