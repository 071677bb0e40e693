// Checkers of Ciphertext records: one payload sealed with ChaCha20-Poly1305.
#include <cstddef>

#include "kessal/protobuf/Ciphertext.pb.h"
#include "kessal/protobuf/SymmetricKey.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
namespace
{
// Nonce and tag are at most 64 bytes long.
constexpr auto max_iv_size = std::size_t{64};
constexpr auto max_tag_size = std::size_t{64};
} // namespace

// `key_forbidden`: the ciphertext is the key material of a key record, so it must not name a key of its
// own; otherwise a key is optional.
auto version_1(const Ciphertext& input, const util::Logger& log, bool key_forbidden) noexcept -> bool
{
    const auto rules = Rules{input, log};

    if (false == rules.required("mode", input.has_mode())) { return false; }
    if (SMODE_CHACHA20POLY1305 != input.mode()) { return rules.invalid("mode", input.mode()); }

    if (key_forbidden) {
        if (false == rules.forbidden("key", input.has_key())) { return false; }
    } else if (input.has_key()) {
        if (false == rules.nested("key", input.key(), CiphertextAllowedSymmetricKey())) { return false; }
    }

    if (input.iv().empty()) { return rules.fail("iv too small"); }
    if (input.iv().size() > max_iv_size) { return rules.fail("iv too large"); }
    if (input.tag().size() > max_tag_size) { return rules.fail("tag too large"); }
    // An empty payload is a payload; only its absence fails.
    if (false == input.has_data()) { return rules.fail("missing data"); }

    return true;
}

KESSAL_SYNTAX_UNDEFINED(2, 20, Ciphertext, bool)
} // namespace kessal::protobuf::syntax
