#include <cstddef>

#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/ListenAddress.pb.h"
#include "kessal/protobuf/Nym.pb.h"
#include "kessal/protobuf/ServerContract.pb.h"
#include "kessal/protobuf/Signature.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
namespace
{
constexpr auto min_name_size = std::size_t{1};
constexpr auto max_name_size = std::size_t{512};
constexpr auto min_transport_key_size = std::size_t{16};
constexpr auto max_transport_key_size = std::size_t{8192};
} // namespace

auto version_1(const ServerContract& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    if (false == rules.required("id", input.has_id())) { return false; }
    if (false == rules.nested("id", input.id(), ServerContractAllowedIdentifier())) { return false; }
    if (false == rules.required("nymid", input.has_nymid())) { return false; }
    if (false == rules.nested("nymid", input.nymid(), ServerContractAllowedIdentifier())) { return false; }
    if (false == rules.required("name", input.has_name(), input.name())) { return false; }
    if (false == rules.size("name", input.name(), min_name_size, max_name_size)) { return false; }

    if (input.has_publicnym() &&
        (false == rules.nested("publicnym", input.publicnym(), ServerContractAllowedNym()))) {
        return false;
    }

    if (0 == input.address_size()) { return rules.missing("address"); }
    if (false == rules.each("address", input.address(), ServerContractAllowedListenAddress())) {
        return false;
    }

    // The terms are free text and never examined.
    if (false == rules.required("transportkey", input.has_transportkey(), input.transportkey())) {
        return false;
    }
    if (false ==
        rules.size("transportkey", input.transportkey(), min_transport_key_size, max_transport_key_size)) {
        return false;
    }

    // No role is demanded of the contract's signature.
    if (false == rules.required("signature", input.has_signature())) { return false; }

    return rules.nested("signature", input.signature(), ServerContractAllowedSignature());
}

KESSAL_SYNTAX_FORWARD(2, 2, 1, ServerContract)

KESSAL_SYNTAX_UNDEFINED(3, 20, ServerContract)
} // namespace kessal::protobuf::syntax
