// Checkers of key, ciphertext, envelope, seed, stored secret, source proof and spent token records.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "kessal/protobuf/AsymmetricKey.pb.h"
#include "kessal/protobuf/Ciphertext.pb.h"
#include "kessal/protobuf/Envelope.pb.h"
#include "kessal/protobuf/HDPath.pb.h"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/Seed.pb.h"
#include "kessal/protobuf/SourceProof.pb.h"
#include "kessal/protobuf/SpentTokenList.pb.h"
#include "kessal/protobuf/StoreSecret.pb.h"
#include "kessal/protobuf/SymmetricKey.pb.h"
#include "kessal/protobuf/TaggedKey.pb.h"
#include "kessal/protobuf/syntax/Check.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"
#include "kessal/util/Logger.hpp"
#include "tests/kessal/protobuf/syntax/Cases.hpp"
#include "tests/support/LogCapture.hpp"

namespace
{
namespace protobuf_syntax_keys_validators_tests
{
namespace kp = kessal::protobuf;
namespace ks = kessal::protobuf::syntax;
using kessal::util::LogError;
using namespace test::syntax;

// Valid records -----------------------------------------------------------------------------------------

auto bytes(std::size_t size, char fill = 'k') -> std::string
{
    return std::string(size, fill);
}

auto ciphertext(unsigned int version = 1) -> kp::Ciphertext
{
    auto out = kp::Ciphertext{};
    out.set_version(version);
    out.set_mode(kp::SMODE_CHACHA20POLY1305);
    out.set_iv(bytes(12, 'i'));
    out.set_tag(bytes(16, 't'));
    out.set_data("sealed");

    return out;
}

auto raw_key(unsigned int version = 1) -> kp::SymmetricKey
{
    auto out = kp::SymmetricKey{};
    out.set_version(version);
    out.set_type(kp::SKEYTYPE_RAW);
    out.set_size(32);
    *out.mutable_key() = ciphertext();

    return out;
}

auto password_key(unsigned int version, kp::SymmetricKeyType type = kp::SKEYTYPE_ARGON2ID) -> kp::SymmetricKey
{
    auto out = raw_key(version);
    out.set_type(type);
    out.set_salt(bytes(16, 's'));
    out.set_operations(3);
    out.set_difficulty(65536);
    out.set_parallel(1);

    return out;
}

auto tagged_key(unsigned int version = 1) -> kp::TaggedKey
{
    auto out = kp::TaggedKey{};
    out.set_version(version);
    out.set_tag(7);
    out.set_type(kp::AKEYTYPE_SECP256K1);
    *out.mutable_key() = raw_key();

    return out;
}

auto hd_path(unsigned int version = 1) -> kp::HDPath
{
    auto out = kp::HDPath{};
    out.set_version(version);
    out.mutable_seed()->set_version(1);
    out.mutable_seed()->set_hash(std::string(32, 'z'));
    out.add_child(0x8000002C);

    return out;
}

auto public_key(unsigned int version, kp::AsymmetricKeyType type, kp::KeyRole role = kp::KEYROLE_SIGN)
    -> kp::AsymmetricKey
{
    auto out = kp::AsymmetricKey{};
    out.set_version(version);
    out.set_type(type);
    out.set_mode(kp::KEYMODE_PUBLIC);
    out.set_role(role);
    out.set_key(bytes(33));

    return out;
}

// A private key derived from a seed: private half, chain code and path, each as the version wants them.
auto private_hd_key(unsigned int version, kp::AsymmetricKeyType type = kp::AKEYTYPE_ED25519)
    -> kp::AsymmetricKey
{
    auto out = kp::AsymmetricKey{};
    out.set_version(version);
    out.set_type(type);
    out.set_mode(kp::KEYMODE_PRIVATE);
    out.set_role(kp::KEYROLE_SIGN);
    if (2u == version) { out.set_key(bytes(33)); }
    *out.mutable_encryptedkey() = ciphertext();
    *out.mutable_chaincode() = ciphertext();
    *out.mutable_path() = hd_path();

    return out;
}

auto envelope(unsigned int version = 1) -> kp::Envelope
{
    auto out = kp::Envelope{};
    out.set_version(version);
    *out.add_dhkey() = public_key(1, kp::AKEYTYPE_SECP256K1, kp::KEYROLE_ENCRYPT);
    *out.add_dhkey() = public_key(1, kp::AKEYTYPE_ED25519, kp::KEYROLE_ENCRYPT);
    *out.mutable_ciphertext() = ciphertext();

    return out;
}

auto identifier(std::size_t hash_size = 32) -> kp::Identifier
{
    auto out = kp::Identifier{};
    out.set_version(1);
    out.set_hash(bytes(hash_size, 'h'));

    return out;
}

auto raw_seed() -> kp::Seed
{
    auto out = kp::Seed{};
    out.set_version(1);
    *out.mutable_id() = identifier();
    out.set_index(0);
    *out.mutable_raw() = ciphertext();
    out.set_type(kp::SEEDTYPE_RAW);
    out.set_lang(kp::SEEDLANG_NONE);
    out.set_created_time(1700000000);

    return out;
}

auto word_seed(kp::SeedType type = kp::SEEDTYPE_BIP39) -> kp::Seed
{
    auto out = raw_seed();
    out.set_type(type);
    out.set_lang(kp::SEEDLANG_EN);
    *out.mutable_words() = ciphertext();

    return out;
}

auto store_secret(unsigned int version = 1) -> kp::StoreSecret
{
    auto out = kp::StoreSecret{};
    out.set_version(version);
    out.set_type(kp::SECRETTYPE_BIP39);

    return out;
}

auto source_proof(unsigned int version, kp::SourceProofType type) -> kp::SourceProof
{
    auto out = kp::SourceProof{};
    out.set_version(version);
    out.set_type(type);

    return out;
}

auto spent_list(unsigned int version = 1) -> kp::SpentTokenList
{
    auto out = kp::SpentTokenList{};
    out.set_version(version);
    out.set_notary(bytes(40, 'n'));
    out.set_unit(bytes(40, 'u'));
    out.set_series(3);
    out.add_spent(bytes(40, 'a'));
    out.add_spent(bytes(40, 'b'));

    return out;
}

constexpr auto legacy = kp::CREDTYPE_LEGACY;
constexpr auto hd = kp::CREDTYPE_HD;
constexpr auto pub = kp::KEYMODE_PUBLIC;
constexpr auto priv = kp::KEYMODE_PRIVATE;
constexpr auto sign = kp::KEYROLE_SIGN;
constexpr auto encrypt = kp::KEYROLE_ENCRYPT;

// AsymmetricKey -----------------------------------------------------------------------------------------

using KeyCase = Mutation<kp::AsymmetricKey>;

TEST(KeysValidatorsAsymmetricKey, PublicKeyVersion1)
{
    const auto fails = [](std::string_view reason) { return report("AsymmetricKey", 1, reason); };

    run_mutations(
        public_key(1, kp::AKEYTYPE_SECP256K1),
        std::vector<KeyCase>{
            {"valid", [](auto&) {}, {}},
            {"key of 16 bytes", [](auto& r) { r.set_key(bytes(16)); }, {}},
            {"key of 8192 bytes", [](auto& r) { r.set_key(bytes(8192)); }, {}},
            {"no type", [](auto& r) { r.clear_type(); }, fails("invalid type(0)")},
            {"null type", [](auto& r) { r.set_type(kp::AKEYTYPE_NULL); }, fails("invalid type(1)")},
            {"no mode", [](auto& r) { r.clear_mode(); }, fails("missing mode")},
            {"no role", [](auto& r) { r.clear_role(); }, fails("missing role")},
            {"no key", [](auto& r) { r.clear_key(); }, fails("missing key")},
            {"empty key", [](auto& r) { r.set_key(""); }, fails("missing key")},
            {"key of 15 bytes", [](auto& r) { r.set_key(bytes(15)); }, fails("invalid key size(15)")},
            {"key of 8193 bytes", [](auto& r) { r.set_key(bytes(8193)); }, fails("invalid key size(8193)")},
            {"encrypted key", [](auto& r) { *r.mutable_encryptedkey() = ciphertext(); },
             fails("unexpected encryptedkey present")},
            {"chain code", [](auto& r) { *r.mutable_chaincode() = ciphertext(); },
             fails("unexpected chaincode present")},
            {"path", [](auto& r) { *r.mutable_path() = hd_path(); }, fails("unexpected path present")},
            {"bip32 parent", [](auto& r) { r.set_bip32_parent(0); },
             fails("unexpected bip32_parent present")},
            {"empty params", [](auto& r) { r.set_params(""); }, fails("unexpected params present")},
        },
        legacy, pub, sign);
}

TEST(KeysValidatorsAsymmetricKey, PrivateKeyVersion1)
{
    const auto fails = [](std::string_view reason) { return report("AsymmetricKey", 1, reason); };
    const auto invalid_nested = [&](const Lines& inner, std::string_view field) {
        return chain({inner, fails("invalid " + std::string{field})});
    };

    run_mutations(
        private_hd_key(1),
        std::vector<KeyCase>{
            {"valid without a plain key", [](auto&) {}, {}},
            {"plain key beside the encrypted one", [](auto& r) { r.set_key(bytes(3)); }, {}},
            {"encrypted key naming its key",
             [](auto& r) { *r.mutable_encryptedkey()->mutable_key() = raw_key(); },
             {}},
            {"no encrypted key", [](auto& r) { r.clear_encryptedkey(); }, fails("missing encryptedkey")},
            {"encrypted key of version 2", [](auto& r) { r.mutable_encryptedkey()->set_version(2); },
             invalid_nested(gate("Ciphertext", 2), "encryptedkey")},
            {"encrypted key without nonce", [](auto& r) { r.mutable_encryptedkey()->clear_iv(); },
             invalid_nested(report("Ciphertext", 1, "iv too small"), "encryptedkey")},
            {"no chain code", [](auto& r) { r.clear_chaincode(); }, fails("missing chaincode")},
            {"chain code without data", [](auto& r) { r.mutable_chaincode()->clear_data(); },
             invalid_nested(report("Ciphertext", 1, "missing data"), "chaincode")},
            {"no path", [](auto& r) { r.clear_path(); }, fails("missing path")},
            {"path of version 2", [](auto& r) { r.mutable_path()->set_version(2); },
             invalid_nested(gate("HDPath", 2), "path")},
            {"legacy key without a plain key", [](auto& r) { r.set_type(kp::AKEYTYPE_LEGACY); },
             fails("missing key")},
            {"legacy key with both keys",
             [](auto& r) {
                 r.set_type(kp::AKEYTYPE_LEGACY);
                 r.set_key(bytes(64));
             },
             fails("unexpected encryptedkey present")},
            {"bip32 parent", [](auto& r) { r.set_bip32_parent(1); },
             fails("unexpected bip32_parent present")},
        },
        hd, priv, sign);
}

TEST(KeysValidatorsAsymmetricKey, ChainMaterialFollowsTheCredentialType)
{
    const auto fails = [](unsigned int v, std::string_view reason) {
        return report("AsymmetricKey", v, reason);
    };

    for (const auto version : {1u, 2u}) {
        SCOPED_TRACE(version);
        // A public key of an HD credential carries neither chain code nor path.
        run_mutations(public_key(version, kp::AKEYTYPE_SECP256K1),
                      std::vector<KeyCase>{
                          {"valid", [](auto&) {}, {}},
                          {"chain code", [](auto& r) { *r.mutable_chaincode() = ciphertext(); },
                           fails(version, "unexpected chaincode present")},
                          {"path", [](auto& r) { *r.mutable_path() = hd_path(); },
                           fails(version, "unexpected path present")},
                      },
                      hd, pub, sign);
        // A legacy credential's private key does not either.
        auto legacy_private = private_hd_key(version);
        legacy_private.clear_chaincode();
        legacy_private.clear_path();
        run_mutations(legacy_private,
                      std::vector<KeyCase>{
                          {"valid", [](auto&) {}, {}},
                          {"path", [](auto& r) { *r.mutable_path() = hd_path(); },
                           fails(version, "unexpected path present")},
                      },
                      legacy, priv, sign);
        // Another credential type fails, but only once the key material has passed.
        run_mutations(
            public_key(version, kp::AKEYTYPE_SECP256K1),
            std::vector<KeyCase>{
                {"unknown credential type", [](auto&) {}, fails(version, "incorrect or unknown type(0)")},
                {"key material first", [](auto& r) { r.clear_key(); }, fails(version, "missing key")},
            },
            kp::CREDTYPE_ERROR, pub, sign);
    }
}

TEST(KeysValidatorsAsymmetricKey, Version2)
{
    const auto fails = [](std::string_view reason) { return report("AsymmetricKey", 2, reason); };

    run_mutations(
        private_hd_key(2),
        std::vector<KeyCase>{
            {"valid", [](auto&) {}, {}},
            {"any bip32 parent", [](auto& r) { r.set_bip32_parent(42); }, {}},
            {"no plain key", [](auto& r) { r.clear_key(); }, fails("missing key")},
            {"plain key of 15 bytes", [](auto& r) { r.set_key(bytes(15)); }, fails("invalid key size(15)")},
            {"no encrypted key", [](auto& r) { r.clear_encryptedkey(); }, fails("missing encryptedkey")},
            {"encrypted key of version 2", [](auto& r) { r.mutable_encryptedkey()->set_version(2); },
             chain({gate("Ciphertext", 2), fails("invalid encryptedkey")})},
            {"params on a signing key", [](auto& r) { r.set_params(bytes(32)); },
             fails("unexpected params present")},
            {"no path", [](auto& r) { r.clear_path(); }, fails("missing path")},
        },
        hd, priv, sign);

    run_mutations(public_key(2, kp::AKEYTYPE_SECP256K1),
                  std::vector<KeyCase>{
                      {"valid", [](auto&) {}, {}},
                      {"encrypted key", [](auto& r) { *r.mutable_encryptedkey() = ciphertext(); },
                       fails("unexpected encryptedkey present")},
                  },
                  legacy, pub, sign);

    // Legacy encryption keys, and only they, carry parameters of key length.
    auto legacy_encryption = public_key(2, kp::AKEYTYPE_LEGACY, encrypt);
    legacy_encryption.set_params(bytes(256, 'p'));
    run_mutations(legacy_encryption,
                  std::vector<KeyCase>{
                      {"valid", [](auto&) {}, {}},
                      {"params of 16 bytes", [](auto& r) { r.set_params(bytes(16)); }, {}},
                      {"no params", [](auto& r) { r.clear_params(); }, fails("missing params")},
                      {"empty params", [](auto& r) { r.set_params(""); }, fails("missing params")},
                      {"params of 15 bytes", [](auto& r) { r.set_params(bytes(15)); },
                       fails("invalid params size(15)")},
                      {"params of 8193 bytes", [](auto& r) { r.set_params(bytes(8193)); },
                       fails("invalid params size(8193)")},
                  },
                  legacy, pub, encrypt);
}

TEST(KeysValidatorsAsymmetricKey, ModeAndRoleMismatchWriteLineAndDumpAsOneEntry)
{
    const auto key = private_hd_key(1);

    const auto mode = test::capture([&] { return ks::check(LogError(), key, hd, pub, sign); });
    EXPECT_FALSE(mode.result);
    ASSERT_EQ(mode.entries.size(), 1u);
    EXPECT_EQ(reported(mode), report_inline("AsymmetricKey", 1, "invalid mode(3) expected (2)"));
    EXPECT_NE(mode.entries[0].find("AsymmetricKey.cpp: "), std::string::npos) << mode.entries[0];
    EXPECT_NE(mode.entries[0].find("\"mode\": \"KEYMODE_PRIVATE\""), std::string::npos) << mode.entries[0];

    const auto role = test::capture([&] { return ks::check(LogError(), key, hd, priv, encrypt); });
    EXPECT_FALSE(role.result);
    ASSERT_EQ(role.entries.size(), 1u);
    EXPECT_EQ(reported(role), report_inline("AsymmetricKey", 1, "invalid role(3) expected (2)"));

    // Version 2 makes the same test before anything else about the key.
    auto second = private_hd_key(2);
    second.clear_key();
    const auto v2 = test::capture([&] { return ks::check(LogError(), second, hd, priv, kp::KEYROLE_AUTH); });
    EXPECT_EQ(reported(v2), report_inline("AsymmetricKey", 2, "invalid role(3) expected (1)"));
}

TEST(KeysValidatorsAsymmetricKey, UndefinedVersions)
{
    expect_undefined(public_key(3, kp::AKEYTYPE_SECP256K1), versions(3u, 20u), "AsymmetricKey", legacy, pub,
                     sign);
}

// Ciphertext --------------------------------------------------------------------------------------------

using CiphertextCase = Mutation<kp::Ciphertext>;

TEST(KeysValidatorsCiphertext, Version1)
{
    const auto fails = [](std::string_view reason) { return report("Ciphertext", 1, reason); };
    const auto cases = std::vector<CiphertextCase>{
        {"valid", [](auto&) {}, {}},
        {"payload flag", [](auto& r) { r.set_is_payload(true); }, {}},
        {"nonce of 64 bytes", [](auto& r) { r.set_iv(bytes(64)); }, {}},
        {"no tag", [](auto& r) { r.clear_tag(); }, {}},
        {"tag of 64 bytes", [](auto& r) { r.set_tag(bytes(64)); }, {}},
        {"empty data", [](auto& r) { r.set_data(""); }, {}},
        {"no mode", [](auto& r) { r.clear_mode(); }, fails("missing mode")},
        {"error mode", [](auto& r) { r.set_mode(kp::SMODE_ERROR); }, fails("invalid mode(0)")},
        {"no nonce", [](auto& r) { r.clear_iv(); }, fails("iv too small")},
        {"empty nonce", [](auto& r) { r.set_iv(""); }, fails("iv too small")},
        {"nonce of 65 bytes", [](auto& r) { r.set_iv(bytes(65)); }, fails("iv too large")},
        {"tag of 65 bytes", [](auto& r) { r.set_tag(bytes(65)); }, fails("tag too large")},
        {"no data", [](auto& r) { r.clear_data(); }, fails("missing data")},
    };

    for (const auto key_forbidden : {false, true}) {
        SCOPED_TRACE(key_forbidden);
        run_mutations(ciphertext(), cases, key_forbidden);
    }
}

TEST(KeysValidatorsCiphertext, KeyIsOptionalOrForbidden)
{
    const auto fails = [](std::string_view reason) { return report("Ciphertext", 1, reason); };

    run_mutations(ciphertext(),
                  std::vector<CiphertextCase>{
                      {"key of version 1", [](auto& r) { *r.mutable_key() = raw_key(1); }, {}},
                      {"key of version 2", [](auto& r) { *r.mutable_key() = password_key(2); }, {}},
                      {"key of version 3", [](auto& r) { *r.mutable_key() = raw_key(3); },
                       chain({gate("SymmetricKey", 3), fails("invalid key")})},
                      {"key that fails its rules",
                       [](auto& r) {
                           *r.mutable_key() = raw_key();
                           r.mutable_key()->clear_size();
                       },
                       chain({report("SymmetricKey", 1, "missing size"), fails("invalid key")})},
                      // The key is judged before the ciphertext's own nonce.
                      {"bad key and no nonce",
                       [](auto& r) {
                           *r.mutable_key() = raw_key(3);
                           r.clear_iv();
                       },
                       chain({gate("SymmetricKey", 3), fails("invalid key")})},
                  },
                  false);

    run_mutations(
        ciphertext(),
        std::vector<CiphertextCase>{
            {"any key", [](auto& r) { *r.mutable_key() = raw_key(3); }, fails("unexpected key present")},
            {"empty key", [](auto& r) { r.mutable_key(); }, fails("unexpected key present")},
        },
        true);
}

TEST(KeysValidatorsCiphertext, UndefinedVersions)
{
    expect_undefined(ciphertext(), versions(2u, 20u), "Ciphertext", false);
    expect_undefined(ciphertext(), versions(2u, 20u), "Ciphertext", true);
}

// SymmetricKey ------------------------------------------------------------------------------------------

using SymmetricCase = Mutation<kp::SymmetricKey>;

// Rules that read the same in both versions.
TEST(KeysValidatorsSymmetricKey, KeyMaterialSizeAndType)
{
    for (const auto version : {1u, 2u}) {
        SCOPED_TRACE(version);
        const auto fails = [&](std::string_view reason) { return report("SymmetricKey", version, reason); };

        run_mutations(raw_key(version),
                      std::vector<SymmetricCase>{
                          {"raw key", [](auto&) {}, {}},
                          {"ECDH key", [](auto& r) { r.set_type(kp::SKEYTYPE_ECDH); }, {}},
                          {"size 0", [](auto& r) { r.set_size(0); }, {}},
                          {"password key", [&](auto& r) { r = password_key(version); }, {}},
                          {"no key", [](auto& r) { r.clear_key(); }, fails("missing key")},
                          {"only a version",
                           [&](auto& r) {
                               r.Clear();
                               r.set_version(version);
                           },
                           fails("missing key")},
                          {"key naming a key", [](auto& r) { *r.mutable_key()->mutable_key() = raw_key(); },
                           chain({report("Ciphertext", 1, "unexpected key present"), fails("invalid key")})},
                          {"key of version 2", [](auto& r) { r.mutable_key()->set_version(2); },
                           chain({gate("Ciphertext", 2), fails("invalid key")})},
                          {"no size", [](auto& r) { r.clear_size(); }, fails("missing size")},
                          {"no size and no type",
                           [](auto& r) {
                               r.clear_size();
                               r.clear_type();
                           },
                           fails("missing size")},
                          {"no type", [](auto& r) { r.clear_type(); }, fails("missing type")},
                          {"argon2 without salt",
                           [&](auto& r) {
                               r = password_key(version, kp::SKEYTYPE_ARGON2);
                               r.clear_salt();
                           },
                           fails("missing salt")},
                          {"operations set to 0",
                           [&](auto& r) {
                               r = password_key(version);
                               r.set_operations(0);
                           },
                           fails("missing operations")},
                          {"no operations",
                           [&](auto& r) {
                               r = password_key(version);
                               r.clear_operations();
                           },
                           fails("missing operations")},
                          {"no difficulty",
                           [&](auto& r) {
                               r = password_key(version);
                               r.clear_difficulty();
                           },
                           fails("missing difficulty")},
                      });
    }
}

TEST(KeysValidatorsSymmetricKey, SaltAndParameterRulesDifferByVersion)
{
    const auto v1 = [](std::string_view reason) { return report("SymmetricKey", 1, reason); };
    const auto v2 = [](std::string_view reason) { return report("SymmetricKey", 2, reason); };

    run_mutations(
        raw_key(1),
        std::vector<SymmetricCase>{
            {"raw key with salt of 64 bytes", [](auto& r) { r.set_salt(bytes(64)); }, {}},
            {"raw key with salt of 65 bytes", [](auto& r) { r.set_salt(bytes(65)); }, v1("salt too large")},
            // The salt's length comes before the type's value.
            {"error type with salt of 65 bytes",
             [](auto& r) {
                 r.set_type(kp::SKEYTYPE_ERROR);
                 r.set_salt(bytes(65));
             },
             v1("salt too large")},
            {"error type", [](auto& r) { r.set_type(kp::SKEYTYPE_ERROR); }, v1("invalid type(0)")},
            {"argon2 ignores parallel",
             [](auto& r) {
                 r = password_key(1, kp::SKEYTYPE_ARGON2);
                 r.clear_parallel();
             },
             {}},
            {"argon2 with empty salt",
             [](auto& r) {
                 r = password_key(1);
                 r.set_salt("");
             },
             {}},
            {"argon2 with salt of 65 bytes and no operations",
             [](auto& r) {
                 r = password_key(1);
                 r.set_salt(bytes(65));
                 r.clear_operations();
             },
             v1("salt too large")},
        });

    run_mutations(raw_key(2), std::vector<SymmetricCase>{
                                  {"raw key with empty salt", [](auto& r) { r.set_salt(""); },
                                   v2("salt not valid for this key type")},
                                  {"ECDH key with salt of 65 bytes",
                                   [](auto& r) {
                                       r.set_type(kp::SKEYTYPE_ECDH);
                                       r.set_salt(bytes(65));
                                   },
                                   v2("salt not valid for this key type")},
                                  {"error type with salt of 65 bytes",
                                   [](auto& r) {
                                       r.set_type(kp::SKEYTYPE_ERROR);
                                       r.set_salt(bytes(65));
                                   },
                                   v2("invalid type(0)")},
                                  {"argon2 without parallel",
                                   [](auto& r) {
                                       r = password_key(2, kp::SKEYTYPE_ARGON2);
                                       r.set_parallel(0);
                                   },
                                   v2("missing parallel")},
                                  {"argon2id with salt of 64 bytes",
                                   [](auto& r) {
                                       r = password_key(2);
                                       r.set_salt(bytes(64));
                                   },
                                   {}},
                                  {"argon2id with salt of 65 bytes and no operations",
                                   [](auto& r) {
                                       r = password_key(2);
                                       r.set_salt(bytes(65));
                                       r.set_operations(0);
                                   },
                                   v2("missing operations")},
                                  {"argon2id with salt of 65 bytes",
                                   [](auto& r) {
                                       r = password_key(2);
                                       r.set_salt(bytes(65));
                                   },
                                   v2("salt too large")},
                                  {"argon2id with salt of 65 bytes and no difficulty",
                                   [](auto& r) {
                                       r = password_key(2);
                                       r.set_salt(bytes(65));
                                       r.clear_difficulty();
                                   },
                                   v2("salt too large")},
                              });
}

// The schema's key types are closed: a stored type beyond them does not survive parsing, and the record
// then has no type at all.
TEST(KeysValidatorsSymmetricKey, UnknownStoredTypeReadsAsMissing)
{
    for (const auto version : {1u, 2u}) {
        SCOPED_TRACE(version);
        auto record = raw_key(version);
        record.clear_type();
        auto wire = record.SerializeAsString();
        wire.append("\x10\x05"); // field 2 (type), varint 5
        auto parsed = kp::SymmetricKey{};
        ASSERT_TRUE(parsed.ParseFromString(wire));

        const auto out = test::capture([&] { return ks::check(LogError(), parsed); });
        EXPECT_FALSE(out.result);
        EXPECT_EQ(out.lines(), report("SymmetricKey", version, "missing type"));
    }
}

TEST(KeysValidatorsSymmetricKey, UndefinedVersions)
{
    expect_undefined(raw_key(), versions(3u, 20u), "SymmetricKey");
}

// TaggedKey ---------------------------------------------------------------------------------------------

TEST(KeysValidatorsTaggedKey, Version1)
{
    const auto fails = [](std::string_view reason) { return report("TaggedKey", 1, reason); };

    run_mutations(
        tagged_key(),
        std::vector<Mutation<kp::TaggedKey>>{
            {"valid", [](auto&) {}, {}},
            {"key of version 2", [](auto& r) { *r.mutable_key() = password_key(2); }, {}},
            {"tag and type 0",
             [](auto& r) {
                 r.set_tag(0);
                 r.set_type(kp::AKEYTYPE_ERROR);
             },
             {}},
            {"no tag and no type",
             [](auto& r) {
                 r.clear_tag();
                 r.clear_type();
             },
             {}},
            {"no key", [](auto& r) { r.clear_key(); }, fails("missing key")},
            {"key of version 3", [](auto& r) { r.mutable_key()->set_version(3); },
             chain({gate("SymmetricKey", 3), fails("invalid key")})},
            {"key without a version", [](auto& r) { r.mutable_key()->clear_version(); },
             chain({Lines{"missing version for kessal.protobuf.SymmetricKey", "input object:"},
                    fails("invalid key")})},
            // One report per level, innermost first.
            {"key material without nonce", [](auto& r) { r.mutable_key()->mutable_key()->clear_iv(); },
             chain(
                 {chain({report("Ciphertext", 1, "iv too small"), report("SymmetricKey", 1, "invalid key")}),
                  fails("invalid key")})},
        });
}

TEST(KeysValidatorsTaggedKey, UndefinedVersions)
{
    expect_undefined(tagged_key(), versions(2u, 20u), "TaggedKey");
}

// Envelope ----------------------------------------------------------------------------------------------

using EnvelopeCase = Mutation<kp::Envelope>;

TEST(KeysValidatorsEnvelope, Version1)
{
    const auto fails = [](std::string_view reason) { return report("Envelope", 1, reason); };
    const auto key = [](kp::AsymmetricKeyType type) { return public_key(1, type, encrypt); };

    run_mutations(envelope(1),
                  std::vector<EnvelopeCase>{
                      {"valid", [](auto&) {}, {}},
                      {"session keys",
                       [](auto& r) {
                           *r.add_sessionkey() = tagged_key();
                           *r.add_sessionkey() = tagged_key();
                       },
                       {}},
                      {"ciphertext naming its key",
                       [](auto& r) { *r.mutable_ciphertext()->mutable_key() = raw_key(); },
                       {}},
                      {"legacy keys may repeat",
                       [&](auto& r) {
                           for (auto i = 0; i < 3; ++i) {
                               *r.add_dhkey() = key(kp::AKEYTYPE_LEGACY);
                           }
                       },
                       {}},
                      {"only legacy keys",
                       [&](auto& r) {
                           r.clear_dhkey();
                           *r.add_dhkey() = key(kp::AKEYTYPE_LEGACY);
                           *r.add_dhkey() = key(kp::AKEYTYPE_LEGACY);
                       },
                       {}},
                      {"no keys", [](auto& r) { r.clear_dhkey(); }, fails("missing dhkey")},
                      {"two secp256k1 keys", [&](auto& r) { *r.add_dhkey() = key(kp::AKEYTYPE_SECP256K1); },
                       fails("Duplicate dh key type")},
                      {"two ed25519 keys among legacy ones",
                       [&](auto& r) {
                           *r.add_dhkey() = key(kp::AKEYTYPE_LEGACY);
                           *r.add_dhkey() = key(kp::AKEYTYPE_ED25519);
                       },
                       fails("Duplicate dh key type")},
                      {"key of version 2", [](auto& r) { r.mutable_dhkey(1)->set_version(2); },
                       chain({gate("AsymmetricKey", 2), fails("invalid dhkey")})},
                      {"private key", [](auto& r) { r.mutable_dhkey(0)->set_mode(priv); },
                       chain({report_inline("AsymmetricKey", 1, "invalid mode(3) expected (2)"),
                              fails("invalid dhkey")})},
                      {"signing key", [](auto& r) { r.mutable_dhkey(1)->set_role(sign); },
                       chain({report_inline("AsymmetricKey", 1, "invalid role(3) expected (2)"),
                              fails("invalid dhkey")})},
                      {"key of no type", [](auto& r) { r.mutable_dhkey(0)->set_type(kp::AKEYTYPE_NULL); },
                       chain({report("AsymmetricKey", 1, "invalid type(1)"), fails("invalid dhkey")})},
                      {"bad session key before missing ciphertext",
                       [](auto& r) {
                           *r.add_sessionkey() = tagged_key();
                           r.mutable_sessionkey(0)->clear_key();
                           r.clear_ciphertext();
                       },
                       chain({report("TaggedKey", 1, "missing key"), fails("invalid sessionkey")})},
                      {"no ciphertext", [](auto& r) { r.clear_ciphertext(); }, fails("missing ciphertext")},
                      {"no ciphertext after the keys' duplicates",
                       [&](auto& r) {
                           *r.add_dhkey() = key(kp::AKEYTYPE_SECP256K1);
                           r.clear_ciphertext();
                       },
                       fails("missing ciphertext")},
                      {"ciphertext of version 2", [](auto& r) { r.mutable_ciphertext()->set_version(2); },
                       chain({gate("Ciphertext", 2), fails("invalid ciphertext")})},
                  });
}

TEST(KeysValidatorsEnvelope, Version2AdmitsNewerKeysUnderTheSameRules)
{
    const auto fails = [](std::string_view reason) { return report("Envelope", 2, reason); };
    auto newer = public_key(2, kp::AKEYTYPE_LEGACY, encrypt);
    newer.set_params(bytes(64, 'p'));

    run_mutations(envelope(2),
                  std::vector<EnvelopeCase>{
                      {"valid", [](auto&) {}, {}},
                      {"key of version 2", [&](auto& r) { *r.add_dhkey() = newer; }, {}},
                      {"key of version 3", [](auto& r) { r.mutable_dhkey(0)->set_version(3); },
                       chain({gate("AsymmetricKey", 3), fails("invalid dhkey")})},
                      {"two secp256k1 keys",
                       [](auto& r) { *r.add_dhkey() = public_key(2, kp::AKEYTYPE_SECP256K1, encrypt); },
                       fails("Duplicate dh key type")},
                      {"no keys", [](auto& r) { r.clear_dhkey(); }, fails("missing dhkey")},
                  });
}

TEST(KeysValidatorsEnvelope, DumpHoldsTheWholeEnvelope)
{
    auto record = envelope(1);
    record.clear_ciphertext();
    const auto out = test::capture([&] { return ks::check(LogError(), record); });

    const auto dumps = out.dumps();
    ASSERT_EQ(dumps.size(), 1u);
    const auto& json = dumps[0];
    EXPECT_NE(json.find("\"dhkey\": ["), std::string::npos) << json;
    EXPECT_NE(json.find("\"AKEYTYPE_ED25519\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"sessionkey\": []"), std::string::npos) << json;
    EXPECT_EQ(json.find("\"ciphertext\""), std::string::npos) << json;
}

TEST(KeysValidatorsEnvelope, UndefinedVersions)
{
    expect_undefined(envelope(), versions(3u, 20u), "Envelope");
}

// Seed --------------------------------------------------------------------------------------------------

using SeedCase = Mutation<kp::Seed>;

TEST(KeysValidatorsSeed, RawSeed)
{
    const auto fails = [](std::string_view reason) { return report("Seed", 1, reason); };

    run_mutations(
        raw_seed(),
        std::vector<SeedCase>{
            {"valid", [](auto&) {}, {}},
            {"any index", [](auto& r) { r.set_index(7); }, {}},
            {"identifier hash of 64 bytes", [](auto& r) { *r.mutable_id() = identifier(64); }, {}},
            {"no creation time", [](auto& r) { r.clear_created_time(); }, {}},
            {"no id", [](auto& r) { r.clear_id(); }, fails("missing id")},
            {"identifier hash of 65 bytes", [](auto& r) { *r.mutable_id() = identifier(65); },
             chain({report("Identifier", 1, "hash too long"), fails("invalid id")})},
            {"identifier of version 2", [](auto& r) { r.mutable_id()->set_version(2); },
             chain({gate("Identifier", 2), fails("invalid id")})},
            {"no index", [](auto& r) { r.clear_index(); }, fails("missing index")},
            {"root node of version 2", [](auto& r) { r.mutable_raw()->set_version(2); },
             chain({gate("Ciphertext", 2), fails("invalid raw")})},
            {"no language", [](auto& r) { r.clear_lang(); }, fails("Invalid language for raw seed")},
            {"english", [](auto& r) { r.set_lang(kp::SEEDLANG_EN); }, fails("Invalid language for raw seed")},
            // The style rules come before the root node.
            {"words and no root node",
             [](auto& r) {
                 *r.mutable_words() = ciphertext();
                 r.clear_raw();
             },
             fails("Unexpected words present in raw seed")},
            {"passphrase", [](auto& r) { *r.mutable_passphrase() = ciphertext(); },
             fails("Unexpected passphrase present in raw seed")},
            {"no root node", [](auto& r) { r.clear_raw(); }, fails("Missing root node")},
            {"no type", [](auto& r) { r.clear_type(); }, fails("Invalid type")},
            {"error type", [](auto& r) { r.set_type(kp::SEEDTYPE_ERROR); }, fails("Invalid type")},
            {"no type and no index",
             [](auto& r) {
                 r.clear_type();
                 r.clear_index();
             },
             fails("missing index")},
        });
}

TEST(KeysValidatorsSeed, WordSeeds)
{
    const auto fails = [](std::string_view reason) { return report("Seed", 1, reason); };
    const auto cases = std::vector<SeedCase>{
        {"valid", [](auto&) {}, {}},
        {"passphrase", [](auto& r) { *r.mutable_passphrase() = ciphertext(); }, {}},
        {"portuguese", [](auto& r) { r.set_lang(kp::SEEDLANG_PT); }, {}},
        {"words naming their key", [](auto& r) { *r.mutable_words()->mutable_key() = raw_key(); }, {}},
        {"no words", [](auto& r) { r.clear_words(); }, fails("Missing words")},
        {"passphrase but no words",
         [](auto& r) {
             r.clear_words();
             *r.mutable_passphrase() = ciphertext();
         },
         fails("Missing words")},
        {"no language", [](auto& r) { r.clear_lang(); }, fails("Invalid language")},
        {"error language", [](auto& r) { r.set_lang(kp::SEEDLANG_ERROR); }, fails("Invalid language")},
        {"language none", [](auto& r) { r.set_lang(kp::SEEDLANG_NONE); }, fails("Invalid language")},
        {"no root node", [](auto& r) { r.clear_raw(); }, fails("Missing root node")},
        // Nested records come first, in field order.
        {"words of version 2 and no id",
         [](auto& r) {
             r.mutable_words()->set_version(2);
             r.clear_id();
         },
         chain({gate("Ciphertext", 2), fails("invalid words")})},
        {"words naming a key of version 3", [](auto& r) { *r.mutable_words()->mutable_key() = raw_key(3); },
         chain({chain({gate("SymmetricKey", 3), report("Ciphertext", 1, "invalid key")}),
                fails("invalid words")})},
        {"passphrase without nonce",
         [](auto& r) {
             *r.mutable_passphrase() = ciphertext();
             r.mutable_passphrase()->clear_iv();
         },
         chain({report("Ciphertext", 1, "iv too small"), fails("invalid passphrase")})},
    };

    for (const auto type : {kp::SEEDTYPE_BIP39, kp::SEEDTYPE_KEEPSTONE}) {
        SCOPED_TRACE(type);
        run_mutations(word_seed(type), cases);
    }
}

TEST(KeysValidatorsSeed, UndefinedVersions)
{
    expect_undefined(raw_seed(), versions(2u, 20u), "Seed");
}

// StoreSecret -------------------------------------------------------------------------------------------

TEST(KeysValidatorsStoreSecret, VersionsOneToFourShareTheRules)
{
    for (const auto version : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(version);
        const auto fails = [&](std::string_view reason) { return report("StoreSecret", version, reason); };

        run_mutations(
            store_secret(version),
            std::vector<Mutation<kp::StoreSecret>>{
                {"no texts", [](auto&) {}, {}},
                {"empty texts",
                 [](auto& r) {
                     r.set_primary("");
                     r.set_secondary("");
                 },
                 {}},
                {"no type", [](auto& r) { r.clear_type(); }, fails("missing type")},
                {"error type", [](auto& r) { r.set_type(kp::SECRETTYPE_ERROR); }, fails("invalid type(0)")},
            });
    }
}

TEST(KeysValidatorsStoreSecret, DumpLeavesTheSecretOut)
{
    auto record = store_secret(3);
    record.set_type(kp::SECRETTYPE_ERROR);
    record.set_primary("abandon ability able about above absent");
    record.set_secondary("TREZOR");
    const auto out = test::capture([&] { return ks::check(LogError(), record); });

    EXPECT_EQ(out.lines(), report("StoreSecret", 3, "invalid type(0)"));
    ASSERT_EQ(out.dumps().size(), 1u);
    EXPECT_NE(out.dumps()[0].find("\"SECRETTYPE_ERROR\""), std::string::npos) << out.dumps()[0];
    EXPECT_EQ(out.all().find("abandon"), std::string::npos) << out.all();
    EXPECT_EQ(out.all().find("TREZOR"), std::string::npos) << out.all();
}

TEST(KeysValidatorsStoreSecret, UndefinedVersions)
{
    expect_undefined(store_secret(), versions(5u, 20u), "StoreSecret");
}

// SourceProof -------------------------------------------------------------------------------------------

TEST(KeysValidatorsSourceProof, SetsWhetherTheSourceMustSign)
{
    struct ProofCase
    {
        const char* name;
        kp::SourceProof record;
        bool flag_before;
        bool flag_after;
        Lines lines;
    };
    auto untyped = kp::SourceProof{};
    untyped.set_version(1);
    const auto cases = std::vector<ProofCase>{
        {"self signature clears", source_proof(1, kp::SOURCEPROOFTYPE_SELF_SIGNATURE), true, false, {}},
        {"self signature keeps clear", source_proof(1, kp::SOURCEPROOFTYPE_SELF_SIGNATURE), false, false, {}},
        {"signature sets", source_proof(1, kp::SOURCEPROOFTYPE_SIGNATURE), false, true, {}},
        {"no type keeps", untyped, true, true, report("SourceProof", 1, "missing type")},
        {"error type keeps", source_proof(1, kp::SOURCEPROOFTYPE_ERROR), false, false,
         report("SourceProof", 1, "incorrect or unknown type(0)")},
        {"error type keeps set", source_proof(1, kp::SOURCEPROOFTYPE_ERROR), true, true,
         report("SourceProof", 1, "incorrect or unknown type(0)")},
        {"undefined version keeps",
         source_proof(2, kp::SOURCEPROOFTYPE_SIGNATURE),
         false,
         false,
         {"verify version 2 kessal::protobuf::SourceProof failed: undefined version(2)"}},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto flag = c.flag_before;
        const auto out = test::capture([&] { return ks::check(LogError(), c.record, flag); });

        EXPECT_EQ(out.result, c.lines.empty());
        EXPECT_EQ(out.lines(), c.lines);
        EXPECT_EQ(flag, c.flag_after);
    }
}

TEST(KeysValidatorsSourceProof, UndefinedVersions)
{
    // The flag is left as it was.
    for (const auto version : versions(2u, 20u)) {
        SCOPED_TRACE(version);
        auto flag = true;
        const auto out = test::capture([&] {
            return ks::check(LogError(), source_proof(version, kp::SOURCEPROOFTYPE_SELF_SIGNATURE), flag);
        });

        EXPECT_FALSE(out.result);
        EXPECT_EQ(out.lines(), undefined("SourceProof", version));
        EXPECT_TRUE(flag);
    }
}

// SpentTokenList ----------------------------------------------------------------------------------------

TEST(KeysValidatorsSpentTokenList, Version1)
{
    const auto fails = [](std::string_view reason) { return report("SpentTokenList", 1, reason); };

    run_mutations(
        spent_list(),
        std::vector<Mutation<kp::SpentTokenList>>{
            {"valid", [](auto&) {}, {}},
            {"nothing spent", [](auto& r) { r.clear_spent(); }, {}},
            {"no series", [](auto& r) { r.clear_series(); }, {}},
            {"bounds",
             [](auto& r) {
                 r.set_notary(bytes(20));
                 r.set_unit(bytes(116));
                 r.add_spent(bytes(20));
                 r.add_spent(bytes(116));
             },
             {}},
            {"no notary", [](auto& r) { r.clear_notary(); }, fails("missing notary")},
            {"empty notary", [](auto& r) { r.set_notary(""); }, fails("missing notary")},
            {"notary of 19 bytes", [](auto& r) { r.set_notary(bytes(19)); },
             fails("invalid notary size(19)")},
            {"notary of 117 bytes", [](auto& r) { r.set_notary(bytes(117)); },
             fails("invalid notary size(117)")},
            {"notary and unit both bad",
             [](auto& r) {
                 r.set_notary(bytes(19));
                 r.clear_unit();
             },
             fails("invalid notary size(19)")},
            {"no unit", [](auto& r) { r.clear_unit(); }, fails("missing unit")},
            {"empty unit", [](auto& r) { r.set_unit(""); }, fails("missing unit")},
            {"unit of 19 bytes", [](auto& r) { r.set_unit(bytes(19)); }, fails("invalid unit size(19)")},
            {"unit of 117 bytes", [](auto& r) { r.set_unit(bytes(117)); }, fails("invalid unit size(117)")},
            {"first bad entry decides",
             [](auto& r) {
                 r.add_spent(bytes(19));
                 r.add_spent(bytes(200));
             },
             fails("invalid spent size(19)")},
            {"empty entry", [](auto& r) { r.add_spent(""); }, fails("invalid spent size(0)")},
        });
}

TEST(KeysValidatorsSpentTokenList, UndefinedVersions)
{
    expect_undefined(spent_list(), versions(2u, 20u), "SpentTokenList");
}
} // namespace protobuf_syntax_keys_validators_tests
} // namespace
