// Checkers of credentials and their parts: Signature, MasterCredentialParameters, KeyCredential, Credential.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "kessal/protobuf/AsymmetricKey.pb.h"
#include "kessal/protobuf/Authority.pb.h"
#include "kessal/protobuf/Ciphertext.pb.h"
#include "kessal/protobuf/ContactData.pb.h"
#include "kessal/protobuf/Credential.pb.h"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/KeyCredential.pb.h"
#include "kessal/protobuf/MasterCredentialParameters.pb.h"
#include "kessal/protobuf/NymIDSource.pb.h"
#include "kessal/protobuf/Signature.pb.h"
#include "kessal/protobuf/SourceProof.pb.h"
#include "kessal/protobuf/VerificationSet.pb.h"
#include "kessal/protobuf/syntax/Check.hpp"
#include "kessal/util/Logger.hpp"
#include "tests/kessal/protobuf/syntax/Cases.hpp"
#include "tests/support/LogCapture.hpp"

namespace
{
namespace protobuf_syntax_credentials_validators_tests
{
namespace kp = kessal::protobuf;
namespace ks = kessal::protobuf::syntax;
using kessal::util::LogError;
using namespace test::syntax;

// Fixtures: one valid record of each kind, to be mutated by the cases.

auto identifier(char fill, unsigned int version = 1) -> kp::Identifier
{
    auto out = kp::Identifier{};
    out.set_version(version);
    out.set_hash(std::string(32, fill));

    return out;
}

auto signature(kp::SignatureRole role, char signer, unsigned int version = 1) -> kp::Signature
{
    auto out = kp::Signature{};
    out.set_version(version);
    out.set_role(role);
    *out.mutable_credentialid() = identifier(signer);
    out.set_hashtype(kp::HASHTYPE_BLAKE2B256);
    out.set_signature(std::string(64, 's'));

    return out;
}

auto ciphertext() -> kp::Ciphertext
{
    auto out = kp::Ciphertext{};
    out.set_version(1);
    out.set_mode(kp::SMODE_CHACHA20POLY1305);
    out.set_iv(std::string(24, 'i'));
    out.set_tag(std::string(16, 't'));
    out.set_data(std::string(48, 'd'));

    return out;
}

// A secp256k1 key of a legacy credential, or a public key of any credential.
auto key(kp::KeyRole role, kp::KeyMode mode = kp::KEYMODE_PUBLIC, unsigned int version = 1)
    -> kp::AsymmetricKey
{
    auto out = kp::AsymmetricKey{};
    out.set_version(version);
    out.set_type(kp::AKEYTYPE_SECP256K1);
    out.set_mode(mode);
    out.set_role(role);

    if ((kp::KEYMODE_PUBLIC == mode) || (2u == version)) { out.set_key(std::string(33, 'k')); }
    if (kp::KEYMODE_PRIVATE == mode) { *out.mutable_encryptedkey() = ciphertext(); }

    return out;
}

auto key_credential(kp::KeyMode mode, unsigned int version = 1) -> kp::KeyCredential
{
    auto out = kp::KeyCredential{};
    out.set_version(version);
    out.set_mode(mode);

    for (const auto role : {kp::KEYROLE_AUTH, kp::KEYROLE_ENCRYPT, kp::KEYROLE_SIGN}) {
        *out.add_key() = key(role, mode);
    }

    return out;
}

auto nym_source(unsigned int version = 1) -> kp::NymIDSource
{
    auto out = kp::NymIDSource{};
    out.set_version(version);
    out.set_type(kp::SOURCETYPE_PUBKEY);
    *out.mutable_key() = key(kp::KEYROLE_SIGN);

    return out;
}

auto master_params(kp::SourceProofType proof = kp::SOURCEPROOFTYPE_SELF_SIGNATURE, unsigned int version = 1)
    -> kp::MasterCredentialParameters
{
    auto out = kp::MasterCredentialParameters{};
    out.set_version(version);
    *out.mutable_source() = nym_source();
    out.mutable_sourceproof()->set_version(1);
    out.mutable_sourceproof()->set_type(proof);

    return out;
}

constexpr auto self = 'A';
constexpr auto master = 'M';
constexpr auto nym = 'N';

auto base_credential(kp::CredentialRole role, kp::KeyMode mode, unsigned int version) -> kp::Credential
{
    auto out = kp::Credential{};
    out.set_version(version);
    *out.mutable_id() = identifier(self);
    // Private key material here is not derived from a seed, so private credentials are legacy ones.
    out.set_type(kp::KEYMODE_PRIVATE == mode ? kp::CREDTYPE_LEGACY : kp::CREDTYPE_HD);
    out.set_role(role);
    out.set_mode(mode);
    *out.mutable_nymid() = identifier(nym);

    if (kp::CREDROLE_MASTERKEY != role) {
        out.mutable_childdata()->set_version(1);
        *out.mutable_childdata()->mutable_masterid() = identifier(master);
    }

    return out;
}

auto master_credential(kp::KeyMode mode = kp::KEYMODE_PUBLIC, unsigned int version = 1) -> kp::Credential
{
    auto out = base_credential(kp::CREDROLE_MASTERKEY, mode, version);
    *out.mutable_masterdata() = master_params();
    *out.mutable_publiccredential() = key_credential(kp::KEYMODE_PUBLIC);
    *out.add_signature() = signature(kp::SIGROLE_PUBCREDENTIAL, self);

    if (kp::KEYMODE_PRIVATE == mode) {
        *out.mutable_privatecredential() = key_credential(kp::KEYMODE_PRIVATE);
        *out.add_signature() = signature(kp::SIGROLE_PRIVCREDENTIAL, self);
    }

    return out;
}

auto child_credential(kp::KeyMode mode = kp::KEYMODE_PUBLIC, unsigned int version = 1) -> kp::Credential
{
    auto out = base_credential(kp::CREDROLE_CHILDKEY, mode, version);
    *out.mutable_publiccredential() = key_credential(kp::KEYMODE_PUBLIC);
    *out.add_signature() = signature(kp::SIGROLE_PUBCREDENTIAL, self);
    *out.add_signature() = signature(kp::SIGROLE_PUBCREDENTIAL, master);

    if (kp::KEYMODE_PRIVATE == mode) {
        *out.mutable_privatecredential() = key_credential(kp::KEYMODE_PRIVATE);
        *out.add_signature() = signature(kp::SIGROLE_PRIVCREDENTIAL, self);
    }

    return out;
}

// Contact data of versions 1 to 5 must have the credential's own version; version 6 takes 6.
auto contact_credential(unsigned int version = 1) -> kp::Credential
{
    auto out = base_credential(kp::CREDROLE_CONTACT, kp::KEYMODE_NULL, version);
    out.mutable_contactdata()->set_version(version);
    *out.add_signature() = signature(kp::SIGROLE_PUBCREDENTIAL, self);

    return out;
}

auto verification_credential(unsigned int version = 1) -> kp::Credential
{
    auto out = base_credential(kp::CREDROLE_VERIFY, kp::KEYMODE_NULL, version);
    out.mutable_verification()->set_version(1);
    *out.add_signature() = signature(kp::SIGROLE_PUBCREDENTIAL, self);

    return out;
}

// Signature

auto check_signature(const kp::Signature& record, kp::SignatureRole demanded = kp::SIGROLE_ERROR)
    -> test::Captured
{
    return test::capture([&] { return ks::check(LogError(), record, demanded); });
}

TEST(CredentialsValidatorsSignature, ValidInEveryVersionAndBothFamilies)
{
    struct Case
    {
        unsigned int version;
        kp::SignatureRole role;
        kp::HashType hash;
    };
    const auto cases = std::vector<Case>{
        {1, kp::SIGROLE_PUBCREDENTIAL, kp::HASHTYPE_ERROR},
        {1, kp::SIGROLE_PEERREPLY, kp::HASHTYPE_BLAKE2B512},
        {2, kp::SIGROLE_CONTEXT, kp::HASHTYPE_SHA256},
        {2, kp::SIGROLE_ACCOUNT, kp::HASHTYPE_BLAKE2B512},
        {3, kp::SIGROLE_SERVERREQUEST, kp::HASHTYPE_SHA512},
        {3, kp::SIGROLE_NYM, kp::HASHTYPE_ETHEREUM},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << c.version << " role " << c.role);
        auto record = signature(c.role, self, c.version);
        record.set_hashtype(c.hash);

        const auto plain = test::capture([&] { return ks::check(LogError(), record); });
        EXPECT_TRUE(plain.result);
        EXPECT_TRUE(plain.entries.empty()) << plain.all();
        EXPECT_TRUE(check_signature(record, c.role).result);

        const auto own = identifier(self);
        auto counters = std::array<unsigned int, 4>{};
        EXPECT_TRUE(
            ks::check(LogError(), record, own, own, counters[0], counters[1], counters[2], counters[3]));
    }
}

TEST(CredentialsValidatorsSignature, RuleFailures)
{
    const auto v1 = [](std::string_view reason) { return fails("Signature", 1, reason); };
    const auto valid = signature(kp::SIGROLE_PUBCREDENTIAL, self);
    using S = kp::Signature;
    const auto cases = std::vector<Record<S>>{
        {"no role", with(valid, [](S& r) { r.clear_role(); }), {v1("missing role"), "input object:"}},
        {"only the first fault",
         with(S{}, [](S& r) { r.set_version(1); }),
         {v1("missing role"), "input object:"}},
        {"role 0",
         with(valid, [](S& r) { r.set_role(kp::SIGROLE_ERROR); }),
         {v1("invalid role(0)"), "input object:"}},
        {"version 1 role 9",
         with(valid, [](S& r) { r.set_role(kp::SIGROLE_CONTEXT); }),
         {v1("invalid role(9)"), "input object:"}},
        {"version 2 role 11",
         with(valid,
              [](S& r) {
                  r.set_version(2);
                  r.set_role(kp::SIGROLE_SERVERREQUEST);
              }),
         {fails("Signature", 2, "invalid role(11)"), "input object:"}},
        {"version 3 role 0",
         with(valid,
              [](S& r) {
                  r.set_version(3);
                  r.set_role(kp::SIGROLE_ERROR);
              }),
         {fails("Signature", 3, "invalid role(0)"), "input object:"}},
        {"no credentialid",
         with(valid, [](S& r) { r.clear_credentialid(); }),
         {v1("missing credentialid"), "input object:"}},
        {"credentialid of version 2",
         with(valid, [](S& r) { *r.mutable_credentialid() = identifier(self, 2); }),
         {"verify version 2 kessal.protobuf.Identifier failed: incorrect version(2)",
          "input object:", v1("invalid credentialid"), "input object:"}},
        {"credentialid hash of 65 bytes",
         with(valid, [](S& r) { r.mutable_credentialid()->set_hash(std::string(65, 'h')); }),
         {fails("Identifier", 1, "hash too long"), "input object:", v1("invalid credentialid"),
          "input object:"}},
        {"no hashtype",
         with(valid, [](S& r) { r.clear_hashtype(); }),
         {v1("missing hashtype"), "input object:"}},
        {"version 1 hash 7",
         with(valid, [](S& r) { r.set_hashtype(kp::HASHTYPE_RIPEMD160); }),
         {v1("invalid hash type(7)"), "input object:"}},
        {"version 2 hash 7",
         with(valid,
              [](S& r) {
                  r.set_version(2);
                  r.set_hashtype(kp::HASHTYPE_RIPEMD160);
              }),
         {fails("Signature", 2, "invalid hash type(7)"), "input object:"}},
        {"no signature",
         with(valid, [](S& r) { r.clear_signature(); }),
         {v1("missing signature"), "input object:"}},
        {"empty signature",
         with(valid, [](S& r) { r.set_signature(""); }),
         {v1("invalid signature"), "input object:"}},
        {"31 bytes",
         with(valid, [](S& r) { r.set_signature(std::string(31, 's')); }),
         {v1("invalid signature"), "input object:"}},
        {"32 bytes", with(valid, [](S& r) { r.set_signature(std::string(32, 's')); }), {}},
        {"64 byte credential hash",
         with(valid, [](S& r) { r.mutable_credentialid()->set_hash(std::string(64, 'h')); }),
         {}},
        {"source signature without credentialid",
         with(valid,
              [](S& r) {
                  r.set_role(kp::SIGROLE_NYMIDSOURCE);
                  r.clear_credentialid();
              }),
         {}},
        {"source signature ignores its credentialid",
         with(valid,
              [](S& r) {
                  r.set_role(kp::SIGROLE_NYMIDSOURCE);
                  *r.mutable_credentialid() = identifier(self, 2);
              }),
         {}},
    };

    run_records(cases, kp::SIGROLE_ERROR);
}

TEST(CredentialsValidatorsSignature, DemandedRoleIsOneEntryWithTheDump)
{
    auto reply = signature(kp::SIGROLE_PEERREPLY, self);
    const auto out = check_signature(reply, kp::SIGROLE_PEERREQUEST);

    EXPECT_FALSE(out.result);
    EXPECT_EQ(reported(out),
              (Lines{fails("Signature", 1, "incorrect role(8) specified (7) | input object:")}));
    ASSERT_EQ(out.entries.size(), 1u);
    EXPECT_NE(out.entries[0].find("\"role\": \"SIGROLE_PEERREPLY\""), std::string::npos) << out.entries[0];

    auto request = signature(kp::SIGROLE_SERVERREQUEST, self, 3);
    EXPECT_EQ(reported(check_signature(request, kp::SIGROLE_SERVERREPLY)),
              (Lines{fails("Signature", 3, "incorrect role(11) specified (12) | input object:")}));

    // The range of the version comes first.
    EXPECT_EQ(reported(check_signature(signature(kp::SIGROLE_CONTEXT, self), kp::SIGROLE_PEERREQUEST)),
              (Lines{fails("Signature", 1, "invalid role(9)"), "input object:"}));
}

TEST(CredentialsValidatorsSignature, CountsByRoleAndSigner)
{
    struct Case
    {
        const char* name;
        kp::Signature record;
        char own;
        char master;
        bool valid;
        std::array<unsigned int, 4> counts; // own public, own private, master public, source
    };
    const auto cases = std::vector<Case>{
        {"public by self", signature(kp::SIGROLE_PUBCREDENTIAL, self), self, master, true, {1, 0, 0, 0}},
        {"public by master", signature(kp::SIGROLE_PUBCREDENTIAL, master), self, master, true, {0, 0, 1, 0}},
        {"public by self and master",
         signature(kp::SIGROLE_PUBCREDENTIAL, self),
         self,
         self,
         true,
         {1, 0, 1, 0}},
        {"public by another", signature(kp::SIGROLE_PUBCREDENTIAL, 'X'), self, master, true, {0, 0, 0, 0}},
        {"private by self", signature(kp::SIGROLE_PRIVCREDENTIAL, self), self, master, true, {0, 1, 0, 0}},
        {"private by master",
         signature(kp::SIGROLE_PRIVCREDENTIAL, master),
         self,
         master,
         true,
         {0, 0, 0, 0}},
        {"source", signature(kp::SIGROLE_NYMIDSOURCE, 'X'), self, master, true, {0, 0, 0, 1}},
        {"claim by self", signature(kp::SIGROLE_CLAIM, self), self, master, true, {0, 0, 0, 0}},
        {"invalid",
         with(signature(kp::SIGROLE_NYMIDSOURCE, self), [](auto& r) { r.set_signature("short"); }),
         self,
         master,
         false,
         {0, 0, 0, 0}},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the hash decides equality: the references differ from the signers in every other field.
        auto own = identifier(c.own, 9);
        own.set_algorithm(4);
        auto other = identifier(c.master, 9);
        other.set_type(2);
        auto counts = std::array<unsigned int, 4>{7, 7, 7, 7};

        const auto out = test::capture([&] {
            return ks::check(LogError(), c.record, own, other, counts[0], counts[1], counts[2], counts[3]);
        });

        EXPECT_EQ(out.result, c.valid);
        EXPECT_EQ(counts, (std::array<unsigned int, 4>{7 + c.counts[0], 7 + c.counts[1], 7 + c.counts[2],
                                                       7 + c.counts[3]}));
    }
}

TEST(CredentialsValidatorsSignature, UndefinedVersions)
{
    for (const auto version : {4u, 20u}) {
        SCOPED_TRACE(version);
        const auto record = signature(kp::SIGROLE_PUBCREDENTIAL, self, version);
        const auto expected =
            Lines{fails("Signature", version, "undefined version(" + std::to_string(version) + ")")};
        EXPECT_EQ(reported(check_signature(record, kp::SIGROLE_PUBCREDENTIAL)), expected);

        const auto own = identifier(self);
        auto counts = std::array<unsigned int, 4>{};
        const auto full = test::capture([&] {
            return ks::check(LogError(), record, own, own, counts[0], counts[1], counts[2], counts[3]);
        });
        EXPECT_FALSE(full.result);
        EXPECT_EQ(reported(full), expected);
        EXPECT_EQ(counts, (std::array<unsigned int, 4>{}));
    }
}

// MasterCredentialParameters

TEST(CredentialsValidatorsMasterParams, ValidRecordsSetTheSourceSignatureFlag)
{
    struct Case
    {
        unsigned int version;
        kp::SourceProofType proof;
        unsigned int source_version;
        bool flag;
    };
    for (const auto& c : std::vector<Case>{{1, kp::SOURCEPROOFTYPE_SELF_SIGNATURE, 1, false},
                                           {1, kp::SOURCEPROOFTYPE_SIGNATURE, 1, true},
                                           {2, kp::SOURCEPROOFTYPE_SELF_SIGNATURE, 2, false},
                                           {2, kp::SOURCEPROOFTYPE_SIGNATURE, 1, true}}) {
        SCOPED_TRACE(testing::Message() << "version " << c.version << " proof " << c.proof);
        auto record = master_params(c.proof, c.version);
        record.mutable_source()->set_version(c.source_version);
        auto flag = !c.flag;

        const auto out = test::capture([&] { return ks::check(LogError(), record, flag); });
        EXPECT_TRUE(out.result) << out.all();
        EXPECT_EQ(flag, c.flag);
    }
}

TEST(CredentialsValidatorsMasterParams, RuleFailures)
{
    using M = kp::MasterCredentialParameters;
    const auto v1 = [](std::string_view reason) { return fails("MasterCredentialParameters", 1, reason); };
    struct Case
    {
        const char* name;
        M record;
        Lines lines;
    };
    const auto valid = master_params(kp::SOURCEPROOFTYPE_SIGNATURE);
    const auto cases = std::vector<Case>{
        {"no source",
         with(valid, [](M& r) { r.clear_source(); }),
         {v1("missing nym id source"), "input object:"}},
        {"source of version 2",
         with(valid, [](M& r) { r.mutable_source()->set_version(2); }),
         {"verify version 2 kessal.protobuf.NymIDSource failed: incorrect version(2)",
          "input object:", v1("invalid source"), "input object:"}},
        {"source without type",
         with(valid, [](M& r) { r.mutable_source()->clear_type(); }),
         {fails("NymIDSource", 1, "incorrect or unknown type(0)"), "input object:", v1("invalid source"),
          "input object:"}},
        {"no sourceproof",
         with(valid, [](M& r) { r.clear_sourceproof(); }),
         {v1("missing sourceproof"), "input object:"}},
        {"sourceproof of version 2",
         with(valid, [](M& r) { r.mutable_sourceproof()->set_version(2); }),
         {"verify version 2 kessal.protobuf.SourceProof failed: incorrect version(2)",
          "input object:", v1("invalid sourceproof"), "input object:"}},
        {"version 2 sourceproof of version 2",
         with(valid,
              [](M& r) {
                  r.set_version(2);
                  r.mutable_sourceproof()->set_version(2);
              }),
         {"verify version 2 kessal.protobuf.SourceProof failed: incorrect version(2)",
          "input object:", fails("MasterCredentialParameters", 2, "invalid sourceproof"), "input object:"}},
        {"undefined",
         with(valid, [](M& r) { r.set_version(3); }),
         {fails("MasterCredentialParameters", 3, "undefined version(3)")}},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Failing before the proof is judged leaves the caller's flag alone.
        auto flag = true;
        const auto out = test::capture([&] { return ks::check(LogError(), c.record, flag); });

        EXPECT_FALSE(out.result);
        EXPECT_EQ(reported(out), c.lines);
        EXPECT_TRUE(flag);
    }
}

// KeyCredential

auto check_keys(const kp::KeyCredential& record, kp::KeyMode mode,
                kp::CredentialType type = kp::CREDTYPE_LEGACY) -> test::Captured
{
    return test::capture([&] { return ks::check(LogError(), record, type, mode); });
}

TEST(CredentialsValidatorsKeyCredential, ValidRecords)
{
    EXPECT_TRUE(check_keys(key_credential(kp::KEYMODE_PUBLIC), kp::KEYMODE_PUBLIC).result);
    EXPECT_TRUE(check_keys(key_credential(kp::KEYMODE_PUBLIC), kp::KEYMODE_PUBLIC, kp::CREDTYPE_HD).result);
    EXPECT_TRUE(check_keys(key_credential(kp::KEYMODE_PRIVATE), kp::KEYMODE_PRIVATE).result);

    // Version 2 takes keys of versions 1 and 2.
    auto second = key_credential(kp::KEYMODE_PUBLIC, 2);
    *second.mutable_key(1) = key(kp::KEYROLE_ENCRYPT, kp::KEYMODE_PUBLIC, 2);
    const auto out = check_keys(second, kp::KEYMODE_PUBLIC);
    EXPECT_TRUE(out.result) << out.all();
}

TEST(CredentialsValidatorsKeyCredential, RuleFailures)
{
    using K = kp::KeyCredential;
    const auto v1 = [](std::string_view reason) { return fails("KeyCredential", 1, reason); };
    const auto valid = key_credential(kp::KEYMODE_PUBLIC);
    const auto role_mismatch = [](int found, int expected) {
        return fails("AsymmetricKey", 1,
                     "invalid role(" + std::to_string(found) + ") expected (" + std::to_string(expected) +
                         ") | input object:");
    };
    const auto cases = std::vector<Record<K>>{
        {"no mode", with(valid, [](K& r) { r.clear_mode(); }), {v1("missing mode"), "input object:"}},
        {"private record checked as public",
         key_credential(kp::KEYMODE_PRIVATE),
         {v1("incorrect mode(3)"), "input object:"}},
        {"two keys",
         with(valid, [](K& r) { r.mutable_key()->RemoveLast(); }),
         {v1("wrong number of keys(2) required: (3) | input object:")}},
        {"four keys",
         with(valid, [](K& r) { *r.add_key() = key(kp::KEYROLE_SIGN); }),
         {v1("wrong number of keys(4) required: (3) | input object:")}},
        {"no keys",
         with(valid, [](K& r) { r.clear_key(); }),
         {v1("wrong number of keys(0) required: (3) | input object:")}},
        {"keys in reverse order",
         with(valid, [](K& r) { r.mutable_key()->SwapElements(0, 2); }),
         {role_mismatch(3, 1), role_mismatch(1, 3), v1("invalid auth key"), "input object:"}},
        {"second and third key invalid",
         with(valid,
              [](K& r) {
                  r.mutable_key(1)->clear_key();
                  r.mutable_key(2)->clear_key();
              }),
         {fails("AsymmetricKey", 1, "missing key"), "input object:", fails("AsymmetricKey", 1, "missing key"),
          "input object:", v1("invalid encrypt key"), "input object:"}},
        {"sign key of version 2",
         with(valid, [](K& r) { r.mutable_key(2)->set_version(2); }),
         {"verify version 2 kessal.protobuf.AsymmetricKey failed: incorrect version(2)",
          "input object:", v1("invalid sign key"), "input object:"}},
        {"undefined",
         with(valid, [](K& r) { r.set_version(3); }),
         {fails("KeyCredential", 3, "undefined version(3)")}},
    };

    run_records(cases, kp::CREDTYPE_LEGACY, kp::KEYMODE_PUBLIC);
}

// Credential

struct Expectation
{
    kp::KeyMode mode{kp::KEYMODE_ERROR};
    kp::CredentialRole role{kp::CREDROLE_ERROR};
    bool signatures{true};
};

auto check_credential(const kp::Credential& record, const Expectation& expect = {}) -> test::Captured
{
    return test::capture(
        [&] { return ks::check(LogError(), record, expect.mode, expect.role, expect.signatures); });
}

TEST(CredentialsValidatorsCredential, ValidKindsInEveryVersion)
{
    struct Kind
    {
        const char* name;
        kp::Credential (*make)(unsigned int);
        Expectation expect;
    };
    const auto kinds = std::vector<Kind>{
        {"master public",
         [](unsigned int v) { return master_credential(kp::KEYMODE_PUBLIC, v); },
         {kp::KEYMODE_PUBLIC, kp::CREDROLE_MASTERKEY}},
        {"master private",
         [](unsigned int v) { return master_credential(kp::KEYMODE_PRIVATE, v); },
         {kp::KEYMODE_PRIVATE, kp::CREDROLE_MASTERKEY}},
        {"master signed by the source",
         [](unsigned int v) {
             auto out = master_credential(kp::KEYMODE_PUBLIC, v);
             out.mutable_masterdata()->mutable_sourceproof()->set_type(kp::SOURCEPROOFTYPE_SIGNATURE);
             *out.add_signature() = signature(kp::SIGROLE_NYMIDSOURCE, 'X');
             return out;
         },
         {}},
        {"master with child data",
         [](unsigned int v) {
             auto out = master_credential(kp::KEYMODE_PUBLIC, v);
             out.mutable_childdata()->set_version(9);
             return out;
         },
         {}},
        {"child public",
         [](unsigned int v) { return child_credential(kp::KEYMODE_PUBLIC, v); },
         {kp::KEYMODE_PUBLIC, kp::CREDROLE_CHILDKEY}},
        {"child private",
         [](unsigned int v) { return child_credential(kp::KEYMODE_PRIVATE, v); },
         {kp::KEYMODE_PRIVATE, kp::CREDROLE_CHILDKEY}},
        {"contact", contact_credential, {kp::KEYMODE_PRIVATE, kp::CREDROLE_CONTACT}},
        {"verification signed by anyone",
         [](unsigned int v) {
             auto out = verification_credential(v);
             *out.mutable_signature(0) = signature(kp::SIGROLE_NYMIDSOURCE, 'X');
             return out;
         },
         {kp::KEYMODE_PUBLIC, kp::CREDROLE_VERIFY}},
    };

    for (const auto& kind : kinds) {
        for (auto version = 1u; version <= 6u; ++version) {
            SCOPED_TRACE(testing::Message() << kind.name << " version " << version);
            const auto record = kind.make(version);

            const auto expected = check_credential(record, kind.expect);
            EXPECT_TRUE(expected.result) << expected.all();
            EXPECT_TRUE(expected.entries.empty());
            EXPECT_TRUE(test::capture([&] { return ks::check(LogError(), record); }).result);
        }
    }
}

TEST(CredentialsValidatorsCredential, NestedVersionsFollowTheCredentialsVersion)
{
    using C = kp::Credential;
    const auto v2_master_data = [](C& r) { r.mutable_masterdata()->set_version(2); };
    const auto v2_public_credential = [](C& r) { r.mutable_publiccredential()->set_version(2); };

    EXPECT_TRUE(check_credential(with(master_credential(kp::KEYMODE_PUBLIC, 6), v2_master_data)).result);
    EXPECT_TRUE(
        check_credential(with(master_credential(kp::KEYMODE_PUBLIC, 6), v2_public_credential)).result);

    EXPECT_EQ(
        reported(check_credential(with(master_credential(kp::KEYMODE_PUBLIC, 5), v2_master_data))),
        (Lines{"verify version 2 kessal.protobuf.MasterCredentialParameters failed: incorrect version(2)",
               "input object:", fails("Credential", 5, "invalid masterdata"), "input object:"}));
    EXPECT_EQ(
        reported(check_credential(with(master_credential(kp::KEYMODE_PUBLIC, 5), v2_public_credential))),
        (Lines{"verify version 2 kessal.protobuf.KeyCredential failed: incorrect version(2)",
               "input object:", fails("Credential", 5, "invalid publiccredential"), "input object:"}));
    EXPECT_EQ(reported(check_credential(
                  with(contact_credential(3), [](C& r) { r.mutable_contactdata()->set_version(2); }))),
              (Lines{"verify version 2 kessal.protobuf.ContactData failed: incorrect version(2)",
                     "input object:", fails("Credential", 3, "invalid contactdata"), "input object:"}));
}

TEST(CredentialsValidatorsCredential, StructuralFailures)
{
    using C = kp::Credential;
    const auto v1 = [](std::string_view reason) { return fails("Credential", 1, reason); };
    const auto dumped = [&](std::string_view reason) { return Lines{v1(reason), "input object:"}; };
    struct Case
    {
        const char* name;
        C record;
        Expectation expect;
        Lines lines;
    };
    const auto master = master_credential();
    const auto priv = master_credential(kp::KEYMODE_PRIVATE);
    const auto child = child_credential();
    const auto contact = contact_credential();
    const auto verify = verification_credential();
    const auto cases = std::vector<Case>{
        {"no id", with(master, [](C& r) { r.clear_id(); }), {}, dumped("missing id")},
        {"id of version 2",
         with(master, [](C& r) { r.mutable_id()->set_version(2); }),
         {},
         {"verify version 2 kessal.protobuf.Identifier failed: incorrect version(2)",
          "input object:", v1("invalid id"), "input object:"}},
        {"no type", with(master, [](C& r) { r.clear_type(); }), {}, dumped("missing type")},
        {"type 0", with(master, [](C& r) { r.set_type(kp::CREDTYPE_ERROR); }), {}, dumped("invalid type(0)")},
        {"no role", with(master, [](C& r) { r.clear_role(); }), {}, dumped("missing role")},
        {"other role than expected",
         master,
         {kp::KEYMODE_ERROR, kp::CREDROLE_CHILDKEY},
         dumped("incorrect role(1)")},
        {"role 0 without mode",
         with(master,
              [](C& r) {
                  r.set_role(kp::CREDROLE_ERROR);
                  r.clear_mode();
              }),
         {},
         dumped("missing mode")},
        {"role 0",
         with(master, [](C& r) { r.set_role(kp::CREDROLE_ERROR); }),
         {},
         dumped("incorrect role(0)")},
        {"contact in public mode",
         with(contact, [](C& r) { r.set_mode(kp::KEYMODE_PUBLIC); }),
         {kp::KEYMODE_PUBLIC},
         {v1("incorrect mode(2). Required mode: (1) | input object:")}},
        {"other mode than expected",
         master,
         {kp::KEYMODE_PRIVATE},
         {v1("incorrect mode(2). Required mode: (3) | input object:")}},
        {"mode 0", with(master, [](C& r) { r.set_mode(kp::KEYMODE_ERROR); }), {}, dumped("invalid mode(0)")},
        {"no nymid", with(master, [](C& r) { r.clear_nymid(); }), {}, dumped("missing nymid")},
        {"nymid hash of 65 bytes",
         with(master, [](C& r) { r.mutable_nymid()->set_hash(std::string(65, 'n')); }),
         {},
         {fails("Identifier", 1, "hash too long"), "input object:", v1("invalid nymid"), "input object:"}},
        {"no masterdata", with(master, [](C& r) { r.clear_masterdata(); }), {}, dumped("missing masterdata")},
        {"masterdata without proof",
         with(master, [](C& r) { r.mutable_masterdata()->clear_sourceproof(); }),
         {},
         {fails("MasterCredentialParameters", 1, "missing sourceproof"),
          "input object:", v1("invalid masterdata"), "input object:"}},
        {"no childdata", with(child, [](C& r) { r.clear_childdata(); }), {}, dumped("missing childdata")},
        {"child with master data",
         with(child, [](C& r) { *r.mutable_masterdata() = master_params(); }),
         {},
         dumped("child credential contains master data")},
        {"contact without childdata",
         with(contact, [](C& r) { r.clear_childdata(); }),
         {},
         dumped("missing childdata")},
        {"public with private data",
         with(master, [](C& r) { *r.mutable_privatecredential() = key_credential(kp::KEYMODE_PRIVATE); }),
         {},
         dumped(" public credential contains private data")},
        {"private without private data",
         with(priv, [](C& r) { r.clear_privatecredential(); }),
         {},
         dumped("missing private data")},
        {"key credential with contact data",
         with(master, [](C& r) { r.mutable_contactdata()->set_version(1); }),
         {},
         dumped("key credential contains contact data")},
        {"key credential with verification",
         with(master, [](C& r) { r.mutable_verification()->set_version(1); }),
         {},
         dumped("key credential contains verification data")},
        {"key credential without public data",
         with(master, [](C& r) { r.clear_publiccredential(); }),
         {},
         dumped("missing public data")},
        {"contact with private key data",
         with(contact, [](C& r) { *r.mutable_privatecredential() = key_credential(kp::KEYMODE_PRIVATE); }),
         {},
         dumped("metadata credential contains private key data")},
        {"contact with public key data",
         with(contact, [](C& r) { *r.mutable_publiccredential() = key_credential(kp::KEYMODE_PUBLIC); }),
         {},
         dumped("metadata credential contains public key data")},
        {"contact with verification",
         with(contact, [](C& r) { r.mutable_verification()->set_version(1); }),
         {},
         dumped("unexpected verification present")},
        {"contact without data",
         with(contact, [](C& r) { r.clear_contactdata(); }),
         {},
         dumped("missing contactdata")},
        {"verification with contact data",
         with(verify, [](C& r) { r.mutable_contactdata()->set_version(1); }),
         {},
         dumped("unexpected contactdata present")},
        {"verification without data",
         with(verify, [](C& r) { r.clear_verification(); }),
         {},
         dumped("missing verification")},
        {"verification set of version 2",
         with(verify, [](C& r) { r.mutable_verification()->set_version(2); }),
         {},
         {"verify version 2 kessal.protobuf.VerificationSet failed: incorrect version(2)",
          "input object:", v1("invalid verification"), "input object:"}},
        {"private key material in public form",
         with(priv, [](C& r) { r.mutable_privatecredential()->set_mode(kp::KEYMODE_PUBLIC); }),
         {},
         {fails("KeyCredential", 1, "incorrect mode(2)"), "input object:", v1("invalid privatecredential"),
          "input object:"}},
        {"undefined 7",
         with(master, [](C& r) { r.set_version(7); }),
         {},
         {fails("Credential", 7, "undefined version(7)")}},
        {"undefined 20",
         with(master, [](C& r) { r.set_version(20); }),
         {},
         {fails("Credential", 20, "undefined version(20)")}},
    };

    auto table = std::vector<test::syntax::Case>{};

    for (const auto& c : cases) {
        table.push_back(
            {c.name, checked(c.record, c.expect.mode, c.expect.role, c.expect.signatures), c.lines});
    }

    run_cases(table);
}

TEST(CredentialsValidatorsCredential, SignatureCounts)
{
    using C = kp::Credential;
    const auto v1 = [](std::string_view reason) {
        return Lines{fails("Credential", 1, reason), "input object:"};
    };
    const auto signed_by = [](C record, const std::vector<kp::Signature>& signatures) {
        record.clear_signature();

        for (const auto& item : signatures) {
            *record.add_signature() = item;
        }

        return record;
    };
    const auto pub_self = signature(kp::SIGROLE_PUBCREDENTIAL, self);
    const auto priv_self = signature(kp::SIGROLE_PRIVCREDENTIAL, self);
    const auto pub_master = signature(kp::SIGROLE_PUBCREDENTIAL, master);
    const auto source = signature(kp::SIGROLE_NYMIDSOURCE, 'X');
    const auto by_source = test::syntax::with(master_credential(), [](C& r) {
        r.mutable_masterdata()->mutable_sourceproof()->set_type(kp::SOURCEPROOFTYPE_SIGNATURE);
    });
    const auto cases = std::vector<Record<C>>{
        {"master signed twice", signed_by(master_credential(), {pub_self, pub_self}),
         v1("incorrect number of signatures(2 of 1 found)")},
        {"master unsigned", signed_by(master_credential(), {}),
         v1("incorrect number of signatures(0 of 1 found)")},
        {"source proof without source signature", signed_by(by_source, {pub_self}),
         v1("incorrect number of signatures(1 of 2 found)")},
        {"source proof signed twice by self", signed_by(by_source, {pub_self, pub_self}),
         v1("incorrect number of public self-signatures(2 of 1 found)")},
        {"source proof signed privately", signed_by(by_source, {pub_self, priv_self}),
         v1("incorrect number of public source signatures(0 of 1 found)")},
        {"private child, two public self",
         signed_by(child_credential(kp::KEYMODE_PRIVATE), {pub_self, pub_self, priv_self}),
         v1("incorrect number of public self-signatures(2 of 1 found)")},
        {"private child, no private self",
         signed_by(child_credential(kp::KEYMODE_PRIVATE), {pub_self, pub_self, pub_master}),
         v1("incorrect number of private self-signatures(0 of 1 found)")},
        {"private child, two private self",
         signed_by(child_credential(kp::KEYMODE_PRIVATE), {pub_self, priv_self, priv_self}),
         v1("incorrect number of private self-signatures(2 of 1 found)")},
        {"public child without master signature", signed_by(child_credential(), {pub_self, source}),
         v1("incorrect number of public master signatures(0 of 1 found)")},
        {"contact signed twice", signed_by(contact_credential(), {pub_self, pub_self}),
         v1("incorrect number of signatures(2 of 1 found)")},
        {"invalid signature",
         signed_by(master_credential(),
                   {test::syntax::with(pub_self, [](auto& r) { r.set_role(kp::SIGROLE_ERROR); })}),
         {fails("Signature", 1, "invalid role(0)"),
          "input object:", fails("Credential", 1, "invalid signature"), "input object:"}},
        {"signature of version 2",
         signed_by(master_credential(), {test::syntax::with(pub_self, [](auto& r) { r.set_version(2); })}),
         {"verify version 2 kessal.protobuf.Signature failed: incorrect version(2)",
          "input object:", fails("Credential", 1, "invalid signature"), "input object:"}},
    };

    const auto expect = Expectation{};
    run_records(cases, expect.mode, expect.role, expect.signatures);

    // A caller that verifies the signatures itself gets the structure judged only.
    const auto skip = Expectation{kp::KEYMODE_ERROR, kp::CREDROLE_ERROR, false};
    EXPECT_TRUE(check_credential(signed_by(master_credential(), {}), skip).result);
    EXPECT_TRUE(check_credential(
                    signed_by(child_credential(), {pub_self, pub_self, pub_self, source, priv_self}), skip)
                    .result);
}

TEST(CredentialsValidatorsCredential, DumpsShowTheFailingRecord)
{
    auto record = contact_credential();
    record.set_mode(kp::KEYMODE_PRIVATE);
    const auto mode = check_credential(record);
    ASSERT_EQ(mode.entries.size(), 1u);
    EXPECT_NE(mode.entries[0].find("Required mode: (1)\ninput object:\n{"), std::string::npos)
        << mode.entries[0];
    EXPECT_NE(mode.entries[0].find("\"mode\": \"KEYMODE_PRIVATE\""), std::string::npos) << mode.entries[0];

    // A nested failure dumps the signature first, then the whole credential.
    auto signed_badly = master_credential();
    signed_badly.mutable_signature(0)->set_signature("short");
    const auto nested = check_credential(signed_badly);
    ASSERT_EQ(nested.dumps().size(), 2u);
    EXPECT_EQ(nested.dumps()[0].find("\"role\": \"CREDROLE_MASTERKEY\""), std::string::npos)
        << nested.dumps()[0];
    EXPECT_NE(nested.dumps()[0].find("\"role\": \"SIGROLE_PUBCREDENTIAL\""), std::string::npos);
    EXPECT_NE(nested.dumps()[1].find("\"role\": \"CREDROLE_MASTERKEY\""), std::string::npos)
        << nested.dumps()[1];
}
// Authority in its full form: the credentials themselves, checked with the nym's key mode.

auto full_authority(unsigned int version = 1) -> kp::Authority
{
    auto out = kp::Authority{};
    out.set_version(version);
    *out.mutable_nymid() = identifier(nym);
    *out.mutable_masterid() = identifier(self);
    out.set_mode(kp::AUTHORITYMODE_FULL);
    *out.mutable_mastercredential() = master_credential();
    *out.add_activechildren() = child_credential();
    *out.add_revokedchildren() = child_credential();

    return out;
}

struct AuthorityCheck
{
    test::Captured out;
    bool hd{};
};

auto check_authority(const kp::Authority& record, kp::KeyMode mode = kp::KEYMODE_PUBLIC) -> AuthorityCheck
{
    auto hd = false;
    auto out = test::capture([&] { return ks::check(LogError(), record, identifier(nym), mode, hd); });

    return {std::move(out), hd};
}

TEST(CredentialsValidatorsAuthority, FullFormPassesAndReportsHDCredentials)
{
    for (auto version = 1u; version <= 6u; ++version) {
        SCOPED_TRACE(version);
        const auto result = check_authority(full_authority(version));

        EXPECT_TRUE(result.out.result) << result.out.all();
        EXPECT_TRUE(result.hd);
    }

    // Legacy credentials only: the flag stays as the caller set it, and an index is then allowed.
    auto legacy = full_authority();
    legacy.mutable_mastercredential()->set_type(kp::CREDTYPE_LEGACY);
    legacy.mutable_activechildren(0)->set_type(kp::CREDTYPE_LEGACY);
    legacy.mutable_revokedchildren(0)->set_type(kp::CREDTYPE_LEGACY);
    legacy.set_index(4);
    const auto result = check_authority(legacy);
    EXPECT_TRUE(result.out.result) << result.out.all();
    EXPECT_FALSE(result.hd);

    // An HD revoked child alone sets the flag.
    legacy.mutable_revokedchildren(0)->set_type(kp::CREDTYPE_HD);
    legacy.set_index(0);
    EXPECT_TRUE(check_authority(legacy).hd);
}

TEST(CredentialsValidatorsAuthority, FullFormRuleFailures)
{
    using Change = std::function<void(kp::Authority&)>;
    struct Case
    {
        const char* name;
        Change change;
        kp::KeyMode mode;
        std::string last; // the authority's own report, after any nested ones
    };
    const auto cases = std::vector<Case>{
        {"master missing", [](auto& r) { r.clear_mastercredential(); }, kp::KEYMODE_PUBLIC,
         "missing mastercredential"},
        {"master of a later version", [](auto& r) { r.mutable_mastercredential()->set_version(2); },
         kp::KEYMODE_PUBLIC, "invalid mastercredential"},
        {"master is a child", [](auto& r) { *r.mutable_mastercredential() = child_credential(); },
         kp::KEYMODE_PUBLIC, "invalid mastercredential"},
        {"other master id", [](auto& r) { *r.mutable_masterid() = identifier('Z'); }, kp::KEYMODE_PUBLIC,
         "wrong master credential"},
        {"child ids beside credentials", [](auto& r) { *r.add_activechildids() = identifier('C'); },
         kp::KEYMODE_PUBLIC, "unexpected activechildids present"},
        {"revoked ids beside credentials", [](auto& r) { *r.add_revokedchildids() = identifier('C'); },
         kp::KEYMODE_PUBLIC, "unexpected revokedchildids present"},
        {"active child unsigned", [](auto& r) { r.mutable_activechildren(0)->clear_signature(); },
         kp::KEYMODE_PUBLIC, "invalid active child credential"},
        {"revoked child unsigned", [](auto& r) { r.mutable_revokedchildren(0)->clear_signature(); },
         kp::KEYMODE_PUBLIC, "invalid revoked child credential"},
        {"child is a master", [](auto& r) { *r.mutable_activechildren(0) = master_credential(); },
         kp::KEYMODE_PUBLIC, "unexpected master credential"},
        {"HD with an index", [](auto& r) { r.set_index(1); }, kp::KEYMODE_PUBLIC,
         "index present in public mode"},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = check_authority(with(full_authority(), c.change), c.mode);
        const auto lines = result.out.lines();

        EXPECT_FALSE(result.out.result);
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[lines.size() - 2u], fails("Authority", 1, c.last));
        EXPECT_EQ(lines.back(), "input object:");
    }
}

TEST(CredentialsValidatorsAuthority, PrivateCredentialsAreNeverStoredInFullForm)
{
    auto record = full_authority();
    *record.mutable_mastercredential() = master_credential(kp::KEYMODE_PRIVATE);
    record.clear_activechildren();
    record.clear_revokedchildren();

    const auto result = check_authority(record, kp::KEYMODE_PRIVATE);

    EXPECT_FALSE(result.out.result);
    EXPECT_EQ(
        result.out.lines(),
        (Lines{fails("Authority", 1, "private credentials serialized in public form"), "input object:"}));
    ASSERT_EQ(result.out.dumps().size(), 1u);
    EXPECT_NE(result.out.dumps()[0].find("\"privateCredential\""), std::string::npos)
        << result.out.dumps()[0];
}
} // namespace protobuf_syntax_credentials_validators_tests
} // namespace
