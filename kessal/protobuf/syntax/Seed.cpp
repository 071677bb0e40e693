// Checkers of Seed records: a wallet seed's encrypted root node and, for a seed made from recovery words,
// the encrypted words and passphrase and the word list's language. Nothing is decrypted here.
#include "kessal/protobuf/Ciphertext.pb.h"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/Seed.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
namespace
{
// The encrypted parts may name the key they were sealed with.
constexpr auto ciphertext_key_forbidden = false;
} // namespace

auto version_1(const Seed& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    // The nested records and the fields every seed needs.
    if (input.has_words() &&
        (false == rules.nested("words", input.words(), SeedAllowedCiphertext(), ciphertext_key_forbidden))) {
        return false;
    }
    if (input.has_passphrase() &&
        (false ==
         rules.nested("passphrase", input.passphrase(), SeedAllowedCiphertext(), ciphertext_key_forbidden))) {
        return false;
    }
    if (false == rules.required("id", input.has_id())) { return false; }
    if (false == rules.nested("id", input.id(), SeedAllowedIdentifier())) { return false; }
    if (false == rules.required("index", input.has_index())) { return false; }
    if (input.has_raw() &&
        (false == rules.nested("raw", input.raw(), SeedAllowedCiphertext(), ciphertext_key_forbidden))) {
        return false;
    }

    // The style rules.
    switch (input.type()) {
    case SEEDTYPE_RAW: {
        if (input.has_words()) { return rules.fail("Unexpected words present in raw seed"); }
        if (input.has_passphrase()) { return rules.fail("Unexpected passphrase present in raw seed"); }
        if (SEEDLANG_NONE != input.lang()) { return rules.fail("Invalid language for raw seed"); }
    } break;
    case SEEDTYPE_BIP39:
    case SEEDTYPE_KEEPSTONE: {
        // A passphrase is allowed, never required.
        if (false == input.has_words()) { return rules.fail("Missing words"); }
        if ((SEEDLANG_EN > input.lang()) || (SEEDLANG_PT < input.lang())) {
            return rules.fail("Invalid language");
        }
    } break;
    default: {
        return rules.fail("Invalid type");
    }
    }

    if (false == input.has_raw()) { return rules.fail("Missing root node"); }

    return true;
}

KESSAL_SYNTAX_UNDEFINED(2, 20, Seed)
} // namespace kessal::protobuf::syntax
