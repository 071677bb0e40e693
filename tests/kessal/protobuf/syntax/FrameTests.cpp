#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "kessal/protobuf/AsymmetricKey.pb.h"
#include "kessal/protobuf/Enums.pb.h"
#include "kessal/protobuf/HDPath.pb.h"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/Issuer.pb.h"
#include "kessal/protobuf/PeerObject.pb.h"
#include "kessal/protobuf/Purse.pb.h"
#include "kessal/protobuf/RPCCommand.pb.h"
#include "kessal/protobuf/RPCHDSeed.pb.h"
#include "kessal/protobuf/ServerContext.pb.h"
#include "kessal/protobuf/StoreSecret.pb.h"
#include "kessal/protobuf/syntax/Check.hpp"
#include "kessal/protobuf/syntax/Report.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"
#include "kessal/util/Logger.hpp"
#include "tests/support/LogCapture.hpp"

namespace
{
namespace protobuf_syntax_frame_tests
{
namespace kp = kessal::protobuf;
namespace ks = kessal::protobuf::syntax;
using kessal::util::LogError;
using Lines = std::vector<std::string>;

auto identifier(std::size_t hash_size, unsigned int version = 1) -> kp::Identifier
{
    auto out = kp::Identifier{};
    out.set_version(version);
    out.set_hash(std::string(hash_size, 'h'));
    out.set_algorithm(7);

    return out;
}

TEST(ValidationFrame, CheckDispatchesOnTheRecordsOwnVersion)
{
    struct Case
    {
        const char* name;
        kp::Identifier record;
        bool result;
        Lines lines;
    };
    auto unversioned = kp::Identifier{};
    unversioned.set_hash("abc");
    const auto cases = std::vector<Case>{
        {"valid", identifier(64), true, {}},
        {"no hash",
         [] {
             auto r = kp::Identifier{};
             r.set_version(1);
             return r;
         }(),
         true,
         {}},
        {"rule fails",
         identifier(65),
         false,
         {"verify version 1 kessal::protobuf::Identifier failed: hash too long", "input object:"}},
        {"missing version", unversioned, false, {"missing version for kessal.protobuf.Identifier"}},
        {"version 0",
         identifier(1, 0),
         false,
         {"verify version 0 kessal.protobuf.Identifier failed: unsupported version"}},
        {"version 21",
         identifier(1, 21),
         false,
         {"verify version 21 kessal.protobuf.Identifier failed: unsupported version"}},
        {"undefined",
         identifier(1, 2),
         false,
         {"verify version 2 kessal::protobuf::Identifier failed: undefined version(2)"}},
        {"undefined 20",
         identifier(1, 20),
         false,
         {"verify version 20 kessal::protobuf::Identifier failed: undefined version(20)"}},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto out = test::capture([&] { return ks::check(LogError(), c.record); });

        EXPECT_EQ(out.result, c.result);
        EXPECT_EQ(out.lines(), c.lines);
    }
}

TEST(ValidationFrame, GateChecksPresenceAndRangeWithDumps)
{
    auto unversioned = kp::Identifier{};
    unversioned.set_hash("abc");

    const auto missing = test::capture([&] { return ks::check_version(unversioned, LogError(), 1, 1); });
    EXPECT_FALSE(missing.result);
    EXPECT_EQ(missing.lines(), (Lines{"missing version for kessal.protobuf.Identifier", "input object:"}));

    const auto outside = test::capture([&] { return ks::check_version(identifier(3, 2), LogError(), 1, 1); });
    EXPECT_FALSE(outside.result);
    EXPECT_EQ(
        outside.lines(),
        (Lines{"verify version 2 kessal.protobuf.Identifier failed: incorrect version(2)", "input object:"}));
    ASSERT_EQ(outside.dumps().size(), 1u);
    EXPECT_NE(outside.dumps()[0].find("\"version\": 2"), std::string::npos) << outside.dumps()[0];

    // A range reaching past 20 still has no checker there.
    const auto above = test::capture([&] { return ks::check_version(identifier(3, 21), LogError(), 1, 30); });
    EXPECT_EQ(above.lines(),
              (Lines{"verify version 21 kessal.protobuf.Identifier failed: unsupported version"}));
}

TEST(ValidationFrame, FailureLineNamesTheRuleLocation)
{
    const auto out = test::capture([&] { return ks::check(LogError(), identifier(65)); });
    ASSERT_EQ(out.entries.size(), 2u);
    const auto& line = out.entries[0];

    EXPECT_NE(line.find("version_1"), std::string::npos) << line;
    EXPECT_NE(line.find("Identifier.cpp: "), std::string::npos) << line;
    EXPECT_NE(line.find(":\n * verify version"), std::string::npos) << line;
}

TEST(ValidationFrame, TypeNamesAreTheQualifiedClassNames)
{
    EXPECT_EQ(ks::get_protobuf_name(kp::Identifier{}), "kessal::protobuf::Identifier");
    EXPECT_EQ(ks::get_protobuf_name(kp::RPCHDSeed{}), "kessal::protobuf::RPCHDSeed");
    EXPECT_EQ(&ks::get_protobuf_name(kp::Identifier{}), &ks::get_protobuf_name(identifier(3)));
}

TEST(ValidationFrame, ReportForms)
{
    const auto location = std::source_location::current();
    const auto out = test::capture([&] {
        ks::print_error_message(LogError(), "T", "missing version", location);
        ks::print_error_message(LogError(), "T", 3u, "plain", location);
        ks::print_error_message(LogError(), "T", 3u, "number", -5LL, location);
        ks::print_error_message(LogError(), "T", 3u, "text", std::string_view{"abc"}, location);
        ks::print_error_message(LogError(), "T", 3u, "empty", std::string_view{}, location);

        return true;
    });

    EXPECT_EQ(out.lines(),
              (Lines{"missing version for T", "verify version 3 T failed: plain",
                     "verify version 3 T failed: number(-5)", "verify version 3 T failed: text(abc)",
                     "verify version 3 T failed: empty()"}));
}

// A record checked by hand-written rules over a version table, the way a record's checker is written.
constexpr auto nested_rows = kessal::util::make_constant_map<std::uint32_t, ks::VersionRange>({{1, {1, 1}}});
constexpr auto nested_table = ks::VersionTable{nested_rows};

auto check_path(const kp::HDPath& input) -> bool
{
    const auto rules = ks::Rules{input, LogError()};

    return rules.required("seed", input.has_seed()) && rules.nested("seed", input.seed(), nested_table);
}

TEST(ValidationFrame, NestedFailuresReportInnermostFirst)
{
    auto path = kp::HDPath{};
    path.set_version(1);
    *path.mutable_seed() = identifier(65);

    const auto bad_rule = test::capture([&] { return check_path(path); });
    EXPECT_FALSE(bad_rule.result);
    EXPECT_EQ(bad_rule.lines(),
              (Lines{"verify version 1 kessal::protobuf::Identifier failed: hash too long", "input object:",
                     "verify version 1 kessal::protobuf::HDPath failed: invalid seed", "input object:"}));
    ASSERT_EQ(bad_rule.dumps().size(), 2u);
    EXPECT_EQ(bad_rule.dumps()[0].find("\"seed\""), std::string::npos);
    EXPECT_NE(bad_rule.dumps()[1].find("\"seed\""), std::string::npos);

    *path.mutable_seed() = identifier(3, 2);
    const auto bad_version = test::capture([&] { return check_path(path); });
    EXPECT_EQ(bad_version.lines(),
              (Lines{"verify version 2 kessal.protobuf.Identifier failed: incorrect version(2)",
                     "input object:", "verify version 1 kessal::protobuf::HDPath failed: invalid seed",
                     "input object:"}));

    path.mutable_seed()->clear_version();
    const auto no_version = test::capture([&] { return check_path(path); });
    EXPECT_EQ(no_version.lines(),
              (Lines{"missing version for kessal.protobuf.Identifier", "input object:",
                     "verify version 1 kessal::protobuf::HDPath failed: invalid seed", "input object:"}));

    // No row for this record's version: the outer record fails even though the nested one is sound.
    path.set_version(2);
    *path.mutable_seed() = identifier(3);
    const auto no_row = test::capture([&] { return check_path(path); });
    EXPECT_EQ(no_row.lines(), (Lines{"verify version 2 kessal::protobuf::HDPath failed: allowed seed version "
                                     "not defined for version(2)",
                                     "input object:"}));

    path.clear_seed();
    const auto absent = test::capture([&] { return check_path(path); });
    EXPECT_EQ(absent.lines(),
              (Lines{"verify version 2 kessal::protobuf::HDPath failed: missing seed", "input object:"}));
}

TEST(ValidationFrame, RuleVocabulary)
{
    auto path = kp::HDPath{};
    path.set_version(4);
    const auto rules = ks::Rules{path, LogError()};
    const auto lines = [&](auto&& test) { return test::capture(test).lines(); };
    const auto head = std::string{"verify version 4 kessal::protobuf::HDPath failed: "};
    const auto id = [](std::size_t n) { return std::string(n, 'x'); };

    EXPECT_EQ(
        lines([&] { return rules.identifier("id", true, id(20)) && rules.identifier("id", true, id(116)); }),
        Lines{});
    EXPECT_EQ(lines([&] { return rules.identifier("id", true, id(19)); }),
              (Lines{head + "invalid id size(19)", "input object:"}));
    EXPECT_EQ(lines([&] { return rules.identifier("id", true, id(117)); }),
              (Lines{head + "invalid id size(117)", "input object:"}));
    EXPECT_EQ(lines([&] { return rules.identifier("id", true, ""); }),
              (Lines{head + "missing id", "input object:"}));
    EXPECT_EQ(lines([&] { return rules.identifier("id", false, ""); }),
              (Lines{head + "missing id", "input object:"}));
    EXPECT_EQ(lines([&] { return rules.optional_identifier("id", "") && rules.required("n", true); }),
              Lines{});
    EXPECT_EQ(lines([&] { return rules.optional_identifier("id", id(5)); }),
              (Lines{head + "invalid id size(5)", "input object:"}));
    EXPECT_EQ(lines([&] { return rules.forbidden("extra", true); }),
              (Lines{head + "unexpected extra present", "input object:"}));
    EXPECT_EQ(lines([&] { return rules.size("name", id(3), 1, 2); }),
              (Lines{head + "invalid name size(3)", "input object:"}));
    EXPECT_EQ(lines([&] { return rules.invalid("type", 9); }),
              (Lines{head + "invalid type(9)", "input object:"}));
    EXPECT_EQ(lines([&] { return rules.fail("Invalid state", "x"); }),
              (Lines{head + "Invalid state(x)", "input object:"}));
}

TEST(ValidationFrame, PendingRecordsAcceptTheirTableVersionsOnly)
{
    auto purse = kp::Purse{};
    purse.set_version(1);
    EXPECT_TRUE(test::capture([&] { return ks::check(LogError(), purse); }).result);

    purse.set_version(2);
    const auto out = test::capture([&] { return ks::check(LogError(), purse); });
    EXPECT_FALSE(out.result);
    EXPECT_EQ(out.lines(), (Lines{"verify version 2 kessal::protobuf::Purse failed: undefined version(2)"}));

    // What remains to be written, for the build log.
    std::cout << ks::pending_records.size() << " record types still pending their checkers\n";
}

TEST(ValidationDump, LeavesOutSecretsAtAnyDepth)
{
    auto command = kp::RPCCommand{};
    command.set_version(1);
    auto& seed = *command.mutable_hdseed();
    seed.set_version(1);
    seed.set_words("abandon ability able about above absent absorb abstract absurd abuse access accident");
    seed.set_passphrase("correct horse");
    const auto command_dump = ks::dump_for_log(command);
    EXPECT_EQ(command_dump.find("abandon"), std::string::npos) << command_dump;
    EXPECT_EQ(command_dump.find("correct horse"), std::string::npos) << command_dump;
    EXPECT_NE(command_dump.find("\"hdseed\""), std::string::npos) << command_dump;

    auto context = kp::ServerContext{};
    context.set_version(2);
    context.set_adminpassword("hunter2");
    EXPECT_EQ(ks::dump_for_log(context).find("hunter2"), std::string::npos);

    auto issuer = kp::Issuer{};
    issuer.set_pairingcode("pairing-secret");
    EXPECT_EQ(ks::dump_for_log(issuer).find("pairing-secret"), std::string::npos);

    auto secret = kp::StoreSecret{};
    secret.set_primary("first-secret");
    secret.set_secondary("second-secret");
    const auto secret_dump = ks::dump_for_log(secret);
    EXPECT_EQ(secret_dump.find("first-secret"), std::string::npos);
    EXPECT_EQ(secret_dump.find("second-secret"), std::string::npos);

    auto object = kp::PeerObject{};
    object.set_vqmessage("decrypted mail");
    EXPECT_EQ(ks::dump_for_log(object).find("decrypted mail"), std::string::npos);

    // Plain key bytes show only for keys marked public.
    auto key = kp::AsymmetricKey{};
    key.set_version(1);
    key.set_key("PRIVATEKEYBYTES!"); // Base64 "UFJJVkFURUtFWUJZVEVTIQ=="
    for (const auto mode : {kp::KEYMODE_PRIVATE, kp::KEYMODE_ERROR, kp::KEYMODE_NULL}) {
        key.set_mode(mode);
        EXPECT_EQ(ks::dump_for_log(key).find("UFJJVkFURUtFWUJZVEVTIQ=="), std::string::npos) << mode;
    }
    key.clear_mode();
    EXPECT_EQ(ks::dump_for_log(key).find("UFJJVkFURUtFWUJZVEVTIQ=="), std::string::npos);
    key.set_mode(kp::KEYMODE_PUBLIC);
    EXPECT_NE(ks::dump_for_log(key).find("UFJJVkFURUtFWUJZVEVTIQ=="), std::string::npos);

    // The record itself is untouched.
    EXPECT_EQ(command.hdseed().passphrase(), "correct horse");
}

TEST(ValidationDump, MalformedImportSeedLeavesNoRecoveryWordInTheLog)
{
    auto seed = kp::RPCHDSeed{};
    seed.set_version(7);
    seed.set_words("legal winner thank year wave sausage worth useful legal winner thank yellow");
    seed.set_passphrase("TREZOR-passphrase");

    const auto out = test::capture([&] { return ks::check_version(seed, LogError(), 1, 1); });

    EXPECT_FALSE(out.result);
    EXPECT_EQ(out.lines(), (Lines{"verify version 7 kessal.protobuf.RPCHDSeed failed: incorrect version(7)",
                                  "input object:"}));
    for (const auto* word : {"legal", "winner", "sausage", "yellow", "TREZOR"}) {
        EXPECT_EQ(out.all().find(word), std::string::npos) << word << " in " << out.all();
    }
}

TEST(ValidationDump, CutsLongFieldsAndEscapesText)
{
    auto issuer = kp::Issuer{};
    issuer.set_id(std::string(1000, 'a'));
    const auto long_dump = ks::dump_for_log(issuer);
    EXPECT_NE(long_dump.find(std::string(256, 'a') + "... (1000 bytes)"), std::string::npos) << long_dump;
    EXPECT_EQ(long_dump.find(std::string(257, 'a')), std::string::npos);

    issuer.set_id(std::string{"ok\xff\xc3\xa9"});
    const auto escaped = ks::dump_for_log(issuer);
    EXPECT_NE(escaped.find("ok\\\\xff\xc3\xa9"), std::string::npos) << escaped;

    auto big = kp::RPCCommand{};
    for (auto i = 0; i < 2000; ++i) {
        big.add_associatenym(std::string(200, 'n'));
    }
    const auto capped = ks::dump_for_log(big);
    EXPECT_LT(capped.size(), 65536u + 64u);
    EXPECT_NE(capped.find("dump cut at 65536 bytes"), std::string::npos);
}
} // namespace protobuf_syntax_frame_tests
} // namespace
