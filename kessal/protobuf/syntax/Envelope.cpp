// Checkers of Envelope records: a payload sealed once, its session key wrapped for each recipient, and the
// sender's Diffie-Hellman public keys.
#include <cstddef>
#include <cstdint>

#include "kessal/protobuf/AsymmetricKey.pb.h"
#include "kessal/protobuf/Ciphertext.pb.h"
#include "kessal/protobuf/Envelope.pb.h"
#include "kessal/protobuf/TaggedKey.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"
#include "kessal/protobuf/syntax/VersionTable.hpp"
#include "kessal/util/ConstantMap.hpp"

namespace kessal::protobuf::syntax
{
namespace
{
// The Diffie-Hellman key types an envelope may carry, by envelope version.
constexpr int dh_key_types_[] = {AKEYTYPE_LEGACY, AKEYTYPE_SECP256K1, AKEYTYPE_ED25519};
constexpr auto dh_key_type_sets_ = util::make_constant_map<std::uint32_t, EnumerationSet>({
    {1, EnumerationSet{dh_key_types_}},
    {2, EnumerationSet{dh_key_types_}},
});
constexpr auto allowed_types_ = EnumerationSetTable{dh_key_type_sets_};

// The ciphertext of an envelope may name the key it was sealed with.
constexpr auto ciphertext_key_forbidden = false;

auto count_type(const Envelope& input, int type) noexcept -> std::size_t
{
    auto out = std::size_t{};

    for (const auto& key : input.dhkey()) {
        if (type == key.type()) { ++out; }
    }

    return out;
}
} // namespace

auto version_1(const Envelope& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    // The nested records first, so that a faulty key or payload is reported as such.
    if (false == rules.required("dhkey", input.dhkey_size() > 0)) { return false; }
    if (false == rules.each("dhkey", input.dhkey(), EnvelopeAllowedAsymmetricKey(), CREDTYPE_LEGACY,
                            KEYMODE_PUBLIC, KEYROLE_ENCRYPT)) {
        return false;
    }
    if (false == rules.each("sessionkey", input.sessionkey(), EnvelopeAllowedTaggedKey())) { return false; }
    if (false == rules.required("ciphertext", input.has_ciphertext())) { return false; }
    if (false == rules.nested("ciphertext", input.ciphertext(), EnvelopeAllowedCiphertext(),
                              ciphertext_key_forbidden)) {
        return false;
    }

    // Then the key types: each allowed for this version, and no two keys of one type except legacy keys.
    const auto allowed = allowed_types_.find(rules.version());

    if (allowed_types_.end() == allowed) { return rules.fail("Unknown version"); }

    for (const auto& key : input.dhkey()) {
        if (false == allowed->second.contains(key.type())) { return rules.fail("Invalid dh key type"); }
    }

    for (const auto type : allowed->second) {
        if ((AKEYTYPE_LEGACY != type) && (count_type(input, type) > 1u)) {
            return rules.fail("Duplicate dh key type");
        }
    }

    return true;
}

KESSAL_SYNTAX_FORWARD(2, 2, 1, Envelope)

KESSAL_SYNTAX_UNDEFINED(3, 20, Envelope)
} // namespace kessal::protobuf::syntax
