// Checkers of nyms, their ID sources and payment codes, listen addresses and notary contracts.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "kessal/protobuf/AsymmetricKey.pb.h"
#include "kessal/protobuf/Authority.pb.h"
#include "kessal/protobuf/ContractEnums.pb.h"
#include "kessal/protobuf/Enums.pb.h"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/ListenAddress.pb.h"
#include "kessal/protobuf/Nym.pb.h"
#include "kessal/protobuf/NymIDSource.pb.h"
#include "kessal/protobuf/PaymentCode.pb.h"
#include "kessal/protobuf/ServerContract.pb.h"
#include "kessal/protobuf/Signature.pb.h"
#include "kessal/protobuf/syntax/Check.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"
#include "kessal/util/Logger.hpp"
#include "tests/kessal/protobuf/syntax/Cases.hpp"
#include "tests/support/LogCapture.hpp"

namespace
{
namespace protobuf_syntax_nyms_validators_tests
{
namespace kp = kessal::protobuf;
namespace ks = kessal::protobuf::syntax;
using kessal::util::LogError;
using namespace test::syntax;

// Valid records, one builder per type.

auto identifier(char fill = 'n', std::size_t hash_size = 32, unsigned int version = 1) -> kp::Identifier
{
    auto out = kp::Identifier{};
    out.set_version(version);
    out.set_hash(std::string(hash_size, fill));
    out.set_algorithm(2);

    return out;
}

auto payment_code(unsigned int version = 1) -> kp::PaymentCode
{
    auto out = kp::PaymentCode{};
    out.set_version(version);
    out.set_key(std::string(33, '\x02'));
    out.set_chaincode(std::string(32, 'c'));
    out.set_bitmessageversion(0);
    out.set_bitmessagestream(0);

    return out;
}

// A public signing key, as a public-key nym ID source holds it.
auto signing_key(unsigned int version = 1) -> kp::AsymmetricKey
{
    auto out = kp::AsymmetricKey{};
    out.set_version(version);
    out.set_type(kp::AKEYTYPE_SECP256K1);
    out.set_mode(kp::KEYMODE_PUBLIC);
    out.set_role(kp::KEYROLE_SIGN);
    out.set_key(std::string(33, '\x03'));

    return out;
}

auto bip47_source(unsigned int version = 1, unsigned int code_version = 1) -> kp::NymIDSource
{
    auto out = kp::NymIDSource{};
    out.set_version(version);
    out.set_type(kp::SOURCETYPE_BIP47);
    *out.mutable_paymentcode() = payment_code(code_version);

    return out;
}

auto pubkey_source(unsigned int version = 1, unsigned int key_version = 1) -> kp::NymIDSource
{
    auto out = kp::NymIDSource{};
    out.set_version(version);
    out.set_type(kp::SOURCETYPE_PUBKEY);
    *out.mutable_key() = signing_key(key_version);

    return out;
}

auto nym_id() -> kp::Identifier
{
    return identifier('n');
}

// An authority in index form, holding no credential, that belongs to nym_id(). A private nym's authority
// carries a derivation index, a public nym's none.
auto index_authority(unsigned int version = 1, bool is_private = false) -> kp::Authority
{
    auto out = kp::Authority{};
    out.set_version(version);
    *out.mutable_nymid() = nym_id();
    *out.mutable_masterid() = identifier('m');
    out.set_mode(kp::AUTHORITYMODE_INDEX);
    out.set_index(is_private ? 1u : 0u);
    *out.add_activechildids() = identifier('c');

    return out;
}

auto nym(unsigned int version = 1, kp::NymMode mode = kp::NYM_PUBLIC) -> kp::Nym
{
    auto out = kp::Nym{};
    out.set_version(version);
    *out.mutable_id() = nym_id();
    out.set_mode(mode);
    out.set_revision(1);
    *out.mutable_source() = bip47_source();

    return out;
}

auto listen_address(unsigned int version = 1) -> kp::ListenAddress
{
    auto out = kp::ListenAddress{};
    out.set_version(version);
    out.set_type(kp::ADDRESSTYPE_IPV4);
    out.set_protocol(kp::PROTOCOLVERSION_LEGACY);
    out.set_host("127.0.0.1");
    out.set_port(7085);

    return out;
}

auto signature(unsigned int version = 1) -> kp::Signature
{
    auto out = kp::Signature{};
    out.set_version(version);
    *out.mutable_credentialid() = identifier('s');
    out.set_role(kp::SIGROLE_SERVERCONTRACT);
    out.set_hashtype(kp::HASHTYPE_SHA256);
    out.set_signature(std::string(64, 'g'));

    return out;
}

auto server_contract(unsigned int version = 1) -> kp::ServerContract
{
    auto out = kp::ServerContract{};
    out.set_version(version);
    *out.mutable_id() = identifier('i');
    *out.mutable_nymid() = nym_id();
    out.set_name("Example notary");
    *out.add_address() = listen_address();
    out.set_transportkey(std::string(16, 't'));
    *out.mutable_signature() = signature();

    return out;
}

// PaymentCode

TEST(NymsValidatorsPaymentCode, EveryDefinedVersionPassesAndTheRestAreUndefined)
{
    for (const auto version : {1u, 2u, 3u}) {
        SCOPED_TRACE(version);
        expect_valid(payment_code(version));
    }

    expect_undefined(payment_code(), {4u, 20u}, "PaymentCode");
}

TEST(NymsValidatorsPaymentCode, KeyChainCodeAndBitmessageRules)
{
    using PC = kp::PaymentCode;
    const auto fail = [](const char* reason, unsigned int version = 1) {
        return Lines{"verify version " + std::to_string(version) +
                         " kessal::protobuf::PaymentCode failed: " + reason,
                     "input object:"};
    };
    const auto cases = std::vector<Mutation<PC>>{
        {"no key", [](PC& r) { r.clear_key(); }, fail("missing pubkey")},
        {"neither key nor chain code",
         [](PC& r) {
             r.clear_key();
             r.clear_chaincode();
         },
         fail("missing pubkey")},
        {"empty key is judged by length", [](PC& r) { r.set_key(""); }, fail("invalid pubkey")},
        {"15-byte key", [](PC& r) { r.set_key(std::string(15, 'k')); }, fail("invalid pubkey")},
        {"16-byte key", [](PC& r) { r.set_key(std::string(16, 'k')); }, {}},
        {"65-byte key", [](PC& r) { r.set_key(std::string(65, 'k')); }, {}},
        {"no chain code", [](PC& r) { r.clear_chaincode(); }, fail("missing chaincode")},
        {"empty chain code", [](PC& r) { r.set_chaincode(""); }, fail("invalid chaincode")},
        {"15-byte chain code", [](PC& r) { r.set_chaincode(std::string(15, 'c')); },
         fail("invalid chaincode")},
        {"16-byte chain code", [](PC& r) { r.set_chaincode(std::string(16, 'c')); }, {}},
        {"no flag: bitmessage numbers are not looked at",
         [](PC& r) {
             r.set_bitmessageversion(300);
             r.clear_bitmessagestream();
         },
         {}},
        {"flag false still requires the version",
         [](PC& r) {
             r.set_bitmessage(false);
             r.clear_bitmessageversion();
         },
         fail("missing Bitmessage address version")},
        {"version 256",
         [](PC& r) {
             r.set_bitmessage(true);
             r.set_bitmessageversion(256);
         },
         fail("invalid Bitmessage address version")},
        {"no stream",
         [](PC& r) {
             r.set_bitmessage(true);
             r.clear_bitmessagestream();
         },
         fail("missing Bitmessage address stream")},
        {"stream 256",
         [](PC& r) {
             r.set_bitmessage(true);
             r.set_bitmessagestream(256);
         },
         fail("invalid Bitmessage address stream")},
        {"version and stream 255",
         [](PC& r) {
             r.set_bitmessage(true);
             r.set_bitmessageversion(255);
             r.set_bitmessagestream(255);
         },
         {}},
        {"version 3 is judged like version 1",
         [](PC& r) {
             r.set_version(3);
             r.set_chaincode("short");
         },
         fail("invalid chaincode", 3)},
    };

    run_mutations(payment_code(), cases);
}

// NymIDSource

TEST(NymsValidatorsNymIDSource, ValidSourcesOfEachTypeAndVersion)
{
    expect_valid(bip47_source(1, 1));
    expect_valid(bip47_source(2, 3));
    expect_valid(pubkey_source(1, 1));
    expect_valid(pubkey_source(2, 2));
    expect_undefined(bip47_source(), {3u, 20u}, "NymIDSource");
}

TEST(NymsValidatorsNymIDSource, TypeDecidesWhichMemberIsRequired)
{
    using S = kp::NymIDSource;
    const auto fail = [](const char* reason) {
        return Lines{std::string{"verify version 1 kessal::protobuf::NymIDSource failed: "} + reason,
                     "input object:"};
    };
    const auto cases = std::vector<Mutation<S>>{
        {"bip47 holding a key", [](S& r) { *r.mutable_key() = signing_key(); },
         fail("unexpected key present")},
        {"bip47 holding nothing", [](S& r) { r.clear_source(); }, fail("missing paymentcode")},
        {"pubkey holding a payment code", [](S& r) { r.set_type(kp::SOURCETYPE_PUBKEY); },
         fail("unexpected paymentcode present")},
        {"pubkey holding nothing",
         [](S& r) {
             r.set_type(kp::SOURCETYPE_PUBKEY);
             r.clear_source();
         },
         fail("missing key")},
        {"type absent", [](S& r) { r.clear_type(); }, fail("incorrect or unknown type(0)")},
        {"type error", [](S& r) { r.set_type(kp::SOURCETYPE_ERROR); }, fail("incorrect or unknown type(0)")},
        {"payment code too new for version 1",
         [](S& r) { r.mutable_paymentcode()->set_version(2); },
         {"verify version 2 kessal.protobuf.PaymentCode failed: incorrect version(2)", "input object:",
          "verify version 1 kessal::protobuf::NymIDSource failed: invalid paymentcode", "input object:"}},
        {"invalid payment code",
         [](S& r) { r.mutable_paymentcode()->clear_chaincode(); },
         {"verify version 1 kessal::protobuf::PaymentCode failed: missing chaincode", "input object:",
          "verify version 1 kessal::protobuf::NymIDSource failed: invalid paymentcode", "input object:"}},
        {"key too new for version 1",
         [](S& r) {
             r.set_type(kp::SOURCETYPE_PUBKEY);
             *r.mutable_key() = signing_key(2);
         },
         {"verify version 2 kessal.protobuf.AsymmetricKey failed: incorrect version(2)", "input object:",
          "verify version 1 kessal::protobuf::NymIDSource failed: invalid key", "input object:"}},
        {"short key",
         [](S& r) {
             r.set_type(kp::SOURCETYPE_PUBKEY);
             *r.mutable_key() = signing_key();
             r.mutable_key()->set_key(std::string(15, 'k'));
         },
         {"verify version 1 kessal::protobuf::AsymmetricKey failed: invalid key size(15)", "input object:",
          "verify version 1 kessal::protobuf::NymIDSource failed: invalid key", "input object:"}},
    };

    run_mutations(bip47_source(), cases);
}

TEST(NymsValidatorsNymIDSource, KeyIsJudgedAsAPublicSigningKey)
{
    // The key's mismatch report carries its dump in the same entry.
    const auto key_fails = [](const std::string& inner) {
        return chain({report_inline("AsymmetricKey", 1, inner), report("NymIDSource", 1, "invalid key")});
    };
    run_mutations(pubkey_source(),
                  std::vector<Mutation<kp::NymIDSource>>{
                      {"authentication key", [](auto& r) { r.mutable_key()->set_role(kp::KEYROLE_AUTH); },
                       key_fails("invalid role(1) expected (3)")},
                      {"encryption key", [](auto& r) { r.mutable_key()->set_role(kp::KEYROLE_ENCRYPT); },
                       key_fails("invalid role(2) expected (3)")},
                      {"private key", [](auto& r) { r.mutable_key()->set_mode(kp::KEYMODE_PRIVATE); },
                       key_fails("invalid mode(3) expected (2)")},
                  });
}

// Nym

TEST(NymsValidatorsNym, EveryDefinedVersionPassesAndTheRestAreUndefined)
{
    for (const auto version : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(version);
        expect_valid(nym(version));
        expect_valid(nym(version, kp::NYM_PRIVATE));
    }

    expect_undefined(nym(), {7u, 20u}, "Nym");
}

TEST(NymsValidatorsNym, RulesInOrder)
{
    using N = kp::Nym;
    const auto fail = [](const std::string& reason, unsigned int version = 1) {
        return Lines{"verify version " + std::to_string(version) + " kessal::protobuf::Nym failed: " + reason,
                     "input object:"};
    };
    const auto cases = std::vector<Mutation<N>>{
        {"no id", [](N& r) { r.clear_id(); }, fail("missing id")},
        {"everything absent",
         [](N& r) {
             r.Clear();
             r.set_version(1);
         },
         fail("missing id")},
        {"id too new",
         [](N& r) { r.mutable_id()->set_version(2); },
         {"verify version 2 kessal.protobuf.Identifier failed: incorrect version(2)",
          "input object:", "verify version 1 kessal::protobuf::Nym failed: invalid id", "input object:"}},
        {"id hash too long",
         [](N& r) { r.mutable_id()->set_hash(std::string(65, 'h')); },
         {"verify version 1 kessal::protobuf::Identifier failed: hash too long",
          "input object:", "verify version 1 kessal::protobuf::Nym failed: invalid id", "input object:"}},
        {"no mode", [](N& r) { r.clear_mode(); }, fail("missing mode")},
        {"no revision", [](N& r) { r.clear_revision(); }, fail("missing revision")},
        {"revision 0", [](N& r) { r.set_revision(0); }, fail("invalid revision(0)")},
        {"no source", [](N& r) { r.clear_source(); }, fail("missing source")},
        {"invalid source",
         [](N& r) { r.mutable_source()->clear_type(); },
         {"verify version 1 kessal::protobuf::NymIDSource failed: incorrect or unknown type(0)",
          "input object:", "verify version 1 kessal::protobuf::Nym failed: invalid source", "input object:"}},
        {"source version 2 in nym version 5",
         [](N& r) {
             r.set_version(5);
             r.mutable_source()->set_version(2);
         },
         {"verify version 2 kessal.protobuf.NymIDSource failed: incorrect version(2)",
          "input object:", "verify version 5 kessal::protobuf::Nym failed: invalid source", "input object:"}},
        {"source version 2 in nym version 6",
         [](N& r) {
             r.set_version(6);
             r.mutable_source()->set_version(2);
         },
         {}},
        {"public nym with index 0", [](N& r) { r.set_index(0); }, fail("index present in public mode")},
        {"private nym without HD credentials, with index",
         [](N& r) {
             r.set_mode(kp::NYM_PRIVATE);
             r.set_index(0);
         },
         {}},
        {"mode error is judged last", [](N& r) { r.set_mode(kp::NYM_ERROR); }, fail("invalid mode(0)")},
    };

    run_mutations(nym(), cases);
}

TEST(NymsValidatorsNym, AuthoritiesAreCheckedWithTheNymsIdAndKeyMode)
{
    using N = kp::Nym;
    const auto nested = [](const std::string& inner, const char* field, unsigned int version = 1) {
        const auto v = std::to_string(version);

        return Lines{
            inner, "input object:", "verify version " + v + " kessal::protobuf::Nym failed: invalid " + field,
            "input object:"};
    };
    const auto cases = std::vector<Mutation<N>>{
        {"active and revoked authorities",
         [](N& r) {
             *r.add_activecredentials() = index_authority();
             *r.add_revokedcredentials() = index_authority();
         },
         {}},
        {"private nym, private authority",
         [](N& r) {
             r.set_mode(kp::NYM_PRIVATE);
             *r.add_activecredentials() = index_authority(1, true);
         },
         {}},
        {"authority of another nym",
         [](N& r) {
             *r.add_activecredentials() = index_authority();
             *r.mutable_activecredentials(0)->mutable_nymid() = identifier('x');
         },
         nested("verify version 1 kessal::protobuf::Authority failed: wrong nym id", "activecredentials")},
        {"second revoked authority of another nym",
         [](N& r) {
             *r.add_revokedcredentials() = index_authority();
             *r.add_revokedcredentials() = index_authority();
             *r.mutable_revokedcredentials(1)->mutable_nymid() = identifier('x');
         },
         nested("verify version 1 kessal::protobuf::Authority failed: wrong nym id", "revokedcredentials")},
        // The private key mode demands an index of the authority.
        {"private nym, public authority",
         [](N& r) {
             r.set_mode(kp::NYM_PRIVATE);
             *r.add_activecredentials() = index_authority();
         },
         nested("verify version 1 kessal::protobuf::Authority failed: missing index", "activecredentials")},
        {"invalid authority comes before the mode",
         [](N& r) {
             r.set_mode(kp::NYM_ERROR);
             *r.add_activecredentials() = index_authority();
             r.mutable_activecredentials(0)->clear_masterid();
         },
         nested("verify version 1 kessal::protobuf::Authority failed: missing masterid",
                "activecredentials")},
        {"authority version 3 in nym version 3",
         [](N& r) {
             r.set_version(3);
             *r.add_activecredentials() = index_authority(3);
         },
         {}},
        {"authority version 4 in nym version 3",
         [](N& r) {
             r.set_version(3);
             *r.add_activecredentials() = index_authority(4);
         },
         nested("verify version 4 kessal.protobuf.Authority failed: incorrect version(4)",
                "activecredentials", 3)},
    };

    run_mutations(nym(), cases);
}

TEST(NymsValidatorsNym, DirectCallWithAVersionTheTablesDoNotKnow)
{
    auto record = nym();
    record.set_version(0);
    const auto out = test::capture([&] { return ks::version_1(record, LogError()); });

    EXPECT_FALSE(out.result);
    EXPECT_EQ(out.lines(),
              (Lines{"verify version 0 kessal::protobuf::Nym failed: allowed id version not defined "
                     "for version(0)",
                     "input object:"}));
}

// ListenAddress

TEST(NymsValidatorsListenAddress, RulesOfBothVersions)
{
    using A = kp::ListenAddress;
    const auto fail = [](const char* reason, unsigned int version = 1) {
        return Lines{"verify version " + std::to_string(version) +
                         " kessal::protobuf::ListenAddress failed: " + reason,
                     "input object:"};
    };
    const auto cases = std::vector<Mutation<A>>{
        {"version 2", [](A& r) { r.set_version(2); }, {}},
        {"every address type of version 1",
         [](A& r) {
             r.set_type(kp::ADDRESSTYPE_EEP);
             r.set_protocol(kp::PROTOCOLVERSION_NOTIFY);
         },
         {}},
        {"inproc in version 2",
         [](A& r) {
             r.set_version(2);
             r.set_type(kp::ADDRESSTYPE_INPROC);
         },
         {}},
        {"inproc in version 1", [](A& r) { r.set_type(kp::ADDRESSTYPE_INPROC); }, fail("invalid type")},
        {"type 0 in version 1", [](A& r) { r.set_type(kp::ADDRESSTYPE_ERROR); }, fail("invalid type")},
        {"type 0 in version 2",
         [](A& r) {
             r.set_version(2);
             r.set_type(kp::ADDRESSTYPE_ERROR);
         },
         fail("invalid type", 2)},
        {"everything absent",
         [](A& r) {
             r.Clear();
             r.set_version(1);
         },
         fail("missing type")},
        {"no protocol", [](A& r) { r.clear_protocol(); }, fail("missing protocol")},
        {"protocol 0", [](A& r) { r.set_protocol(kp::PROTOCOLVERSION_ERROR); }, fail("invalid protocol")},
        {"no host", [](A& r) { r.clear_host(); }, fail("missing host")},
        {"empty host", [](A& r) { r.set_host(""); }, {}},
        {"no port", [](A& r) { r.clear_port(); }, fail("missing port")},
        {"port 0", [](A& r) { r.set_port(0); }, {}},
        {"port 65535", [](A& r) { r.set_port(65535); }, {}},
        {"port 65536", [](A& r) { r.set_port(65536); }, fail("invalid port")},
    };

    run_mutations(listen_address(), cases);
    expect_undefined(listen_address(), {3u, 20u}, "ListenAddress");
}

// ServerContract

TEST(NymsValidatorsServerContract, BothVersionsPassAndTheRestAreUndefined)
{
    expect_valid(server_contract(1));
    expect_valid(server_contract(2));

    auto full = server_contract(2);
    *full.mutable_publicnym() = nym(6);
    full.set_terms(std::string(100000, 'x'));
    *full.add_address() = listen_address(2);
    expect_valid(full);

    expect_undefined(server_contract(), {3u, 20u}, "ServerContract");
}

TEST(NymsValidatorsServerContract, RulesInOrder)
{
    using C = kp::ServerContract;
    const auto fail = [](const std::string& reason, unsigned int version = 1) {
        return Lines{"verify version " + std::to_string(version) +
                         " kessal::protobuf::ServerContract failed: " + reason,
                     "input object:"};
    };
    const auto nested = [](Lines inner, const char* field, unsigned int version = 1) {
        inner.emplace_back("verify version " + std::to_string(version) +
                           " kessal::protobuf::ServerContract failed: invalid " + field);
        inner.emplace_back("input object:");

        return inner;
    };
    const auto cases = std::vector<Mutation<C>>{
        {"no id", [](C& r) { r.clear_id(); }, fail("missing id")},
        {"neither id nor signature",
         [](C& r) {
             r.clear_id();
             r.clear_signature();
         },
         fail("missing id")},
        {"id hash of 64 bytes", [](C& r) { r.mutable_id()->set_hash(std::string(64, 'h')); }, {}},
        {"id hash of 65 bytes", [](C& r) { r.mutable_id()->set_hash(std::string(65, 'h')); },
         nested({"verify version 1 kessal::protobuf::Identifier failed: hash too long", "input object:"},
                "id")},
        {"no nymid", [](C& r) { r.clear_nymid(); }, fail("missing nymid")},
        {"nymid of version 2", [](C& r) { r.mutable_nymid()->set_version(2); },
         nested({"verify version 2 kessal.protobuf.Identifier failed: incorrect version(2)", "input object:"},
                "nymid")},
        {"no name", [](C& r) { r.clear_name(); }, fail("missing name")},
        {"empty name", [](C& r) { r.set_name(""); }, fail("missing name")},
        {"1-byte name", [](C& r) { r.set_name("N"); }, {}},
        {"512-byte name", [](C& r) { r.set_name(std::string(512, 'n')); }, {}},
        {"513-byte name", [](C& r) { r.set_name(std::string(513, 'n')); }, fail("invalid name size(513)")},
        {"public nym of version 5", [](C& r) { *r.mutable_publicnym() = nym(5); }, {}},
        {"public nym of version 6", [](C& r) { *r.mutable_publicnym() = nym(6); },
         nested({"verify version 6 kessal.protobuf.Nym failed: incorrect version(6)", "input object:"},
                "publicnym")},
        {"invalid public nym",
         [](C& r) {
             *r.mutable_publicnym() = nym();
             r.mutable_publicnym()->set_revision(0);
         },
         nested({"verify version 1 kessal::protobuf::Nym failed: invalid revision(0)", "input object:"},
                "publicnym")},
        {"no address, no transport key",
         [](C& r) {
             r.clear_address();
             r.clear_transportkey();
         },
         fail("missing address")},
        {"address of version 2", [](C& r) { r.mutable_address(0)->set_version(2); },
         nested(
             {"verify version 2 kessal.protobuf.ListenAddress failed: incorrect version(2)", "input object:"},
             "address")},
        {"third of three addresses invalid",
         [](C& r) {
             *r.add_address() = listen_address();
             *r.add_address() = listen_address();
             r.mutable_address(2)->set_port(70000);
         },
         nested({"verify version 1 kessal::protobuf::ListenAddress failed: invalid port", "input object:"},
                "address")},
        {"no transport key", [](C& r) { r.clear_transportkey(); }, fail("missing transportkey")},
        {"empty transport key", [](C& r) { r.set_transportkey(""); }, fail("missing transportkey")},
        {"15-byte transport key", [](C& r) { r.set_transportkey(std::string(15, 't')); },
         fail("invalid transportkey size(15)")},
        {"8192-byte transport key", [](C& r) { r.set_transportkey(std::string(8192, 't')); }, {}},
        {"8193-byte transport key", [](C& r) { r.set_transportkey(std::string(8193, 't')); },
         fail("invalid transportkey size(8193)")},
        {"no signature", [](C& r) { r.clear_signature(); }, fail("missing signature")},
        {"signature of version 2", [](C& r) { r.mutable_signature()->set_version(2); },
         nested({"verify version 2 kessal.protobuf.Signature failed: incorrect version(2)", "input object:"},
                "signature")},
        {"no role is demanded of the signature",
         [](C& r) { r.mutable_signature()->set_role(kp::SIGROLE_PUBCREDENTIAL); },
         {}},
        {"terms are never examined", [](C& r) { r.set_terms(""); }, {}},
    };

    run_mutations(server_contract(), cases);

    // Version 2 admits what the second rows of the tables allow.
    const auto version_2 = std::vector<Mutation<C>>{
        {"address of version 2", [](C& r) { r.mutable_address(0)->set_version(2); }, {}},
        {"public nym of version 6", [](C& r) { *r.mutable_publicnym() = nym(6); }, {}},
        {"public nym of version 7", [](C& r) { *r.mutable_publicnym() = nym(7); },
         nested({"verify version 7 kessal.protobuf.Nym failed: incorrect version(7)", "input object:"},
                "publicnym", 2)},
        {"signature of version 2", [](C& r) { r.mutable_signature()->set_version(2); },
         nested({"verify version 2 kessal.protobuf.Signature failed: incorrect version(2)", "input object:"},
                "signature", 2)},
    };

    run_mutations(server_contract(2), version_2);
}

TEST(NymsValidatorsServerContract, DumpsShowEachLevelsOwnRecord)
{
    auto contract = server_contract();
    *contract.add_address() = listen_address();
    contract.mutable_address(1)->set_port(65536);
    contract.mutable_address(1)->set_host("bad.example");
    const auto out = test::capture([&] { return ks::check(LogError(), contract); });
    const auto dumps = out.dumps();

    EXPECT_FALSE(out.result);
    ASSERT_EQ(dumps.size(), 2u) << out.all();
    // The address's own dump holds that address only; the contract's holds the whole contract.
    EXPECT_NE(dumps[0].find("bad.example"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("65536"), std::string::npos) << dumps[0];
    EXPECT_EQ(dumps[0].find("Example notary"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[1].find("Example notary"), std::string::npos) << dumps[1];
    EXPECT_NE(dumps[1].find("bad.example"), std::string::npos) << dumps[1];
    EXPECT_NE(dumps[1].find("127.0.0.1"), std::string::npos) << dumps[1];
}

TEST(NymsValidatorsServerContract, DirectCallWithAVersionTheTablesDoNotKnow)
{
    auto contract = server_contract();
    contract.set_version(0);
    const auto out = test::capture([&] { return ks::version_1(contract, LogError()); });

    EXPECT_FALSE(out.result);
    EXPECT_EQ(out.lines(),
              (Lines{"verify version 0 kessal::protobuf::ServerContract failed: allowed id version not "
                     "defined for version(0)",
                     "input object:"}));
}
} // namespace protobuf_syntax_nyms_validators_tests
} // namespace
