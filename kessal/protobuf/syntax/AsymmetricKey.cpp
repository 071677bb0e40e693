// Checkers of AsymmetricKey records. A key is never checked alone: the record that carries it says which
// credential type it belongs to and which mode and role it must have.
#include <cstddef>
#include <source_location>
#include <string_view>

#include "kessal/protobuf/AsymmetricKey.pb.h"
#include "kessal/protobuf/Ciphertext.pb.h"
#include "kessal/protobuf/HDPath.pb.h"
#include "kessal/protobuf/syntax/EnumerationSetTables.hpp"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Report.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::protobuf::syntax
{
namespace
{
using namespace std::literals;

// Plain key bytes and key parameters are 16 to 8192 bytes long, both inclusive.
constexpr auto min_key_size = std::size_t{16};
constexpr auto max_key_size = std::size_t{8192};

using KeyRules = Rules<AsymmetricKey>;

// Type, mode and role, the same in every version.
auto check_kind(const AsymmetricKey& input, const KeyRules& rules, KeyMode mode, KeyRole role) noexcept
    -> bool
{
    if (false == rules.enumerated("type", input.type(), AsymmetricKeyAllowedAsymmetricKeyType())) {
        return false;
    }
    if (false == rules.required("mode", input.has_mode())) { return false; }
    if (input.mode() != mode) {
        return rules.fail_with_dump("invalid mode", input.mode(), " expected ", mode);
    }
    if (false == rules.required("role", input.has_role())) { return false; }
    if (input.role() != role) {
        return rules.fail_with_dump("invalid role", input.role(), " expected ", role);
    }

    return true;
}

// The plain key: present, non-empty and of key length.
auto check_plain_key(const AsymmetricKey& input, const KeyRules& rules) noexcept -> bool
{
    return rules.required("key", input.has_key(), input.key()) &&
           rules.size("key", input.key(), min_key_size, max_key_size);
}

// The encrypted private key of a key that holds its private half.
auto check_encrypted_key(const AsymmetricKey& input, const KeyRules& rules) noexcept -> bool
{
    return rules.required("encryptedkey", input.has_encryptedkey()) &&
           rules.nested("encryptedkey", input.encryptedkey(), AsymmetricKeyAllowedCiphertext(), false);
}

// Chain code and derivation path, by the credential the key belongs to. Identical in versions 1 and 2.
auto check_chain(const AsymmetricKey& input, const KeyRules& rules, CredentialType credential) noexcept
    -> bool
{
    switch (credential) {
    case CREDTYPE_HD: {
        if (KEYMODE_PUBLIC == input.mode()) {
            return rules.forbidden("chaincode", input.has_chaincode()) &&
                   rules.forbidden("path", input.has_path());
        }

        return rules.required("chaincode", input.has_chaincode()) &&
               rules.nested("chaincode", input.chaincode(), AsymmetricKeyAllowedCiphertext(), false) &&
               rules.required("path", input.has_path()) &&
               rules.nested("path", input.path(), AsymmetricKeyAllowedHDPath());
    }
    case CREDTYPE_LEGACY: {
        return rules.forbidden("chaincode", input.has_chaincode()) &&
               rules.forbidden("path", input.has_path());
    }
    default: {
        return rules.fail("incorrect or unknown type", static_cast<long long>(credential));
    }
    }
}
} // namespace

auto version_1(const AsymmetricKey& input, const util::Logger& log, CredentialType credential, KeyMode mode,
               KeyRole role) noexcept -> bool
{
    const auto rules = Rules{input, log};

    if (false == check_kind(input, rules, mode, role)) { return false; }

    // Public keys and legacy keys carry the key itself; other private keys carry it encrypted only.
    if ((KEYMODE_PUBLIC == input.mode()) || (AKEYTYPE_LEGACY == input.type())) {
        if (false == check_plain_key(input, rules)) { return false; }
        if (false == rules.forbidden("encryptedkey", input.has_encryptedkey())) { return false; }
    } else if (false == check_encrypted_key(input, rules)) {
        return false;
    }

    if (false == check_chain(input, rules, credential)) { return false; }
    if (false == rules.forbidden("bip32_parent", input.has_bip32_parent())) { return false; }
    if (false == rules.forbidden("params", input.has_params())) { return false; }

    return true;
}

auto version_2(const AsymmetricKey& input, const util::Logger& log, CredentialType credential, KeyMode mode,
               KeyRole role) noexcept -> bool
{
    const auto rules = Rules{input, log};

    if (false == check_kind(input, rules, mode, role)) { return false; }

    // Every key carries its public half in the clear; a private key carries its private half encrypted.
    if (false == check_plain_key(input, rules)) { return false; }

    if (KEYMODE_PUBLIC == input.mode()) {
        if (false == rules.forbidden("encryptedkey", input.has_encryptedkey())) { return false; }
    } else if (false == check_encrypted_key(input, rules)) {
        return false;
    }

    // Only legacy encryption keys have parameters.
    if ((AKEYTYPE_LEGACY == input.type()) && (KEYROLE_ENCRYPT == input.role())) {
        if (false == rules.required("params", input.has_params(), input.params())) { return false; }
        if (false == rules.size("params", input.params(), min_key_size, max_key_size)) { return false; }
    } else if (false == rules.forbidden("params", input.has_params())) {
        return false;
    }

    // bip32_parent is informational from this version on and is not examined.
    return check_chain(input, rules, credential);
}

KESSAL_SYNTAX_UNDEFINED(3, 20, AsymmetricKey, CredentialType, KeyMode, KeyRole)
} // namespace kessal::protobuf::syntax
