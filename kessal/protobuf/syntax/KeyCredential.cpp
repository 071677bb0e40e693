// Checkers of KeyCredential records: the key mode and the three keys (authentication, encryption, signing,
// in this order) of a key-bearing credential.
#include <array>
#include <cstddef>
#include <source_location>
#include <string_view>

#include "kessal/protobuf/AsymmetricKey.pb.h"
#include "kessal/protobuf/KeyCredential.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Report.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::protobuf::syntax
{
namespace
{
using namespace std::literals;

constexpr auto key_roles = std::array{KEYROLE_AUTH, KEYROLE_ENCRYPT, KEYROLE_SIGN};

} // namespace

// `credentialType` is not judged here; the keys are checked against it.
auto version_1(const KeyCredential& input, const util::Logger& log, CredentialType credentialType,
               KeyMode keyMode) noexcept -> bool
{
    const auto rules = Rules{input, log};

    if (false == rules.required("mode", input.has_mode())) { return false; }
    if (keyMode != input.mode()) { return rules.fail("incorrect mode", input.mode()); }
    if (key_roles.size() != static_cast<std::size_t>(input.key_size())) {
        return rules.fail_with_dump("wrong number of keys", input.key_size(),
                                    " required: ", static_cast<long long>(key_roles.size()));
    }

    // Every key is checked before any result is judged, so each faulty key writes its own report.
    auto valid = std::array<bool, key_roles.size()>{};
    const auto& table = KeyCredentialAllowedAsymmetricKey();

    for (auto i = std::size_t{}; i < key_roles.size(); ++i) {
        const auto range = table.find(rules.version());

        if (table.end() == range) { return rules.table_missing("asymmetric key"); }

        valid[i] = check_version(input.key(static_cast<int>(i)), log, range->second.first,
                                 range->second.second, credentialType, keyMode, key_roles[i]);
    }

    if (false == valid[0]) { return rules.invalid("auth key"); }
    if (false == valid[1]) { return rules.invalid("encrypt key"); }
    if (false == valid[2]) { return rules.invalid("sign key"); }

    return true;
}

KESSAL_SYNTAX_FORWARD(2, 2, 1, KeyCredential, CredentialType, KeyMode)

KESSAL_SYNTAX_UNDEFINED(3, 20, KeyCredential, CredentialType, KeyMode)
} // namespace kessal::protobuf::syntax
