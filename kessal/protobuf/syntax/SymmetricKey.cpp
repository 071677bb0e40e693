// Checkers of SymmetricKey records: the kind of key, its size and, for a key derived from a password, the
// salt and cost parameters. The key material itself is a ciphertext that must not name a key of its own,
// so keys nest inside ciphertexts one level deep at most.
#include <cstddef>

#include "kessal/protobuf/Ciphertext.pb.h"
#include "kessal/protobuf/SymmetricKey.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
namespace
{
constexpr auto max_salt_size = std::size_t{64};

auto is_plain(SymmetricKeyType type) noexcept -> bool
{
    return (SKEYTYPE_RAW == type) || (SKEYTYPE_ECDH == type);
}
auto is_derived(SymmetricKeyType type) noexcept -> bool
{
    return (SKEYTYPE_ARGON2 == type) || (SKEYTYPE_ARGON2ID == type);
}

// The key material, then the size and the kind, which only need to be set: the same in both versions.
auto check_common(const SymmetricKey& input, const Rules<SymmetricKey>& rules) noexcept -> bool
{
    return rules.required("key", input.has_key()) &&
           rules.nested("key", input.key(), SymmetricKeyAllowedCiphertext(), true) &&
           rules.required("size", input.has_size()) && rules.required("type", input.has_type());
}
} // namespace

auto version_1(const SymmetricKey& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    if (false == check_common(input, rules)) { return false; }
    if (input.salt().size() > max_salt_size) { return rules.fail("salt too large"); }
    if (is_plain(input.type())) { return true; }
    if (false == is_derived(input.type())) { return rules.invalid("type", input.type()); }
    // Cost parameters are judged by value: a field set to 0 is as missing as an absent one.
    if (false == rules.required("salt", input.has_salt())) { return false; }
    if (0u == input.operations()) { return rules.missing("operations"); }
    if (0u == input.difficulty()) { return rules.missing("difficulty"); }

    return true;
}

auto version_2(const SymmetricKey& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    if (false == check_common(input, rules)) { return false; }

    if (is_derived(input.type())) {
        if (false == rules.required("salt", input.has_salt())) { return false; }
        if (0u == input.operations()) { return rules.missing("operations"); }
        if (input.salt().size() > max_salt_size) { return rules.fail("salt too large"); }
        if (0u == input.difficulty()) { return rules.missing("difficulty"); }
        if (0u == input.parallel()) { return rules.missing("parallel"); }

        return true;
    }

    if (is_plain(input.type())) {
        // A key that is not derived from a password has no use for a salt, not even an empty one.
        if (input.has_salt()) { return rules.fail("salt not valid for this key type"); }

        return true;
    }

    return rules.invalid("type", input.type());
}

KESSAL_SYNTAX_UNDEFINED(3, 20, SymmetricKey)
} // namespace kessal::protobuf::syntax
