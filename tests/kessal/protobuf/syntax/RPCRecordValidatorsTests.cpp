// checkers of the small records of RPC replies and pushes, and of display-scale ratios
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "kessal/protobuf/RPCSessionData.pb.h"
#include "kessal/protobuf/RPCStatus.pb.h"
#include "kessal/protobuf/RPCTask.pb.h"
#include "kessal/protobuf/RPCTaskComplete.pb.h"
#include "kessal/protobuf/RPCTransactionData.pb.h"
#include "kessal/protobuf/ScaleRatio.pb.h"
#include "kessal/protobuf/syntax/Check.hpp"
#include "kessal/util/Logger.hpp"
#include "tests/kessal/protobuf/syntax/Cases.hpp"
#include "tests/support/LogCapture.hpp"

namespace
{
namespace protobuf_syntax_rpcrecord_validators_tests
{
namespace kp = kessal::protobuf;
namespace ks = kessal::protobuf::syntax;
using namespace test::syntax;
using kessal::util::LogError;

auto text(std::size_t size) -> std::string
{
    return std::string(size, 'x');
}

// Which response codes each status version accepts, over every code the schema defines.
TEST(RPCRecordValidatorsStatus, CodesOfEachVersion)
{
    const auto accepted = [](unsigned int version, int code) {
        auto status = kp::RPCStatus{};
        status.set_version(version);
        status.set_index(3);
        status.set_code(static_cast<kp::RPCResponseCode>(code));
        const auto out = test::capture([&] { return ks::check(LogError(), status); });

        if (false == out.result) {
            EXPECT_EQ(out.lines(), (Lines{fails("RPCStatus", version, "invalid success code"), dump}));
        }

        return out.result;
    };
    const auto highest = [](unsigned int version) { return (1u == version) ? 7 : (2u == version) ? 30 : 32; };

    for (const auto version : {1u, 2u, 3u}) {
        for (auto code = 0; code <= 32; ++code) {
            EXPECT_EQ(accepted(version, code), code <= highest(version)) << version << " " << code;
        }

        EXPECT_EQ(accepted(version, 254), 1u != version) << version;
        EXPECT_TRUE(accepted(version, 255)) << version;

        auto no_code = kp::RPCStatus{};
        no_code.set_version(version);
        EXPECT_TRUE(ks::check(LogError(), no_code)) << version;
    }

    auto status = kp::RPCStatus{};
    status.set_version(4);
    run_cases({{"version 4", checked(status), {fails("RPCStatus", 4, "undefined version(4)")}}});
}

TEST(RPCRecordValidatorsTasks, IdentifiersAndCodes)
{
    auto task = kp::RPCTask{};
    task.set_version(1);
    task.set_index(1);
    auto done = kp::RPCTaskComplete{};
    done.set_version(1);
    done.set_id(text(20));
    done.set_result(false);
    auto done2 = with(done, [](auto& r) {
        r.set_version(2);
        r.set_code(kp::RPCRESPONSE_TXID);
        r.set_identifier(text(116));
    });
    auto session = kp::RPCSessionData{};
    session.set_version(1);

    run_cases({
        {"task without id", checked(task), {}},
        {"task with empty id", checked(with(task, [](auto& r) { r.set_id(""); })), {}},
        {"task id of 20 bytes", checked(with(task, [](auto& r) { r.set_id(text(20)); })), {}},
        {"task id of 116 bytes", checked(with(task, [](auto& r) { r.set_id(text(116)); })), {}},
        {"task id of 19 bytes",
         checked(with(task, [](auto& r) { r.set_id(text(19)); })),
         {fails("RPCTask", 1, "invalid id size(19)"), dump}},
        {"task id of 117 bytes",
         checked(with(task, [](auto& r) { r.set_id(text(117)); })),
         {fails("RPCTask", 1, "invalid id size(117)"), dump}},
        {"task of version 2",
         checked(with(task, [](auto& r) { r.set_version(2); })),
         {fails("RPCTask", 2, "undefined version(2)")}},
        {"completion", checked(done), {}},
        {"completion 1 ignores code and identifier",
         checked(with(done,
                      [](auto& r) {
                          r.set_code(kp::RPCRESPONSE_BLOCKCHAIN_ERROR);
                          r.set_identifier(text(3));
                      })),
         {}},
        {"completion without id",
         checked(with(done, [](auto& r) { r.clear_id(); })),
         {fails("RPCTaskComplete", 1, "missing id"), dump}},
        {"completion with empty id",
         checked(with(done2, [](auto& r) { r.set_id(""); })),
         {fails("RPCTaskComplete", 2, "missing id"), dump}},
        {"completion id of 117 bytes",
         checked(with(done, [](auto& r) { r.set_id(text(117)); })),
         {fails("RPCTaskComplete", 1, "invalid id size(117)"), dump}},
        {"completion 2", checked(done2), {}},
        {"completion 2 without code or identifier",
         checked(with(done2,
                      [](auto& r) {
                          r.clear_code();
                          r.clear_identifier();
                      })),
         {}},
        {"completion 2 with codes 254 and empty identifier",
         checked(with(done2,
                      [](auto& r) {
                          r.set_code(kp::RPCRESPONSE_UNIMPLEMENTED);
                          r.set_identifier("");
                      })),
         {}},
        // A task that ends with a blockchain code cannot be reported in a version 2 completion.
        {"completion 2 with code 31 and a bad identifier",
         checked(with(done2,
                      [](auto& r) {
                          r.set_code(kp::RPCRESPONSE_INVALID_BLOCKCHAIN);
                          r.set_identifier(text(12));
                      })),
         {fails("RPCTaskComplete", 2, "invalid success code"), dump}},
        {"completion 2 with an identifier of 12 bytes",
         checked(with(done2, [](auto& r) { r.set_identifier(text(12)); })),
         {fails("RPCTaskComplete", 2, "invalid identifier size(12)"), dump}},
        {"completion of version 3",
         checked(with(done2, [](auto& r) { r.set_version(3); })),
         {fails("RPCTaskComplete", 3, "undefined version(3)")}},
        {"session", checked(with(session, [](auto& r) { r.set_instance(0xFFFFFFFFu); })), {}},
        {"session of version 2",
         checked(with(session, [](auto& r) { r.set_version(2); })),
         {fails("RPCSessionData", 2, "undefined version(2)")}},
    });
}

TEST(RPCRecordValidatorsTransactions, UuidThenAccounts)
{
    auto data = kp::RPCTransactionData{};
    data.set_version(1);
    data.set_uuid(text(36));
    data.add_sourceaccounts(text(20));
    data.add_destinationaccounts(text(116));
    data.add_destinationaccounts(text(40));
    const auto d = [&](auto&& change) { return with(data, change); };

    run_cases({
        {"transaction", checked(data), {}},
        {"no accounts",
         checked(d([](auto& r) {
             r.clear_sourceaccounts();
             r.clear_destinationaccounts();
         })),
         {}},
        {"no uuid, bad accounts",
         checked(d([](auto& r) {
             r.clear_uuid();
             r.add_sourceaccounts("");
         })),
         {fails("RPCTransactionData", 1, "missing uuid"), dump}},
        {"uuid of 19 bytes",
         checked(d([](auto& r) { r.set_uuid(text(19)); })),
         {fails("RPCTransactionData", 1, "invalid uuid size(19)"), dump}},
        {"empty source after a valid one",
         checked(d([](auto& r) { r.add_sourceaccounts(""); })),
         {fails("RPCTransactionData", 1, "invalid sourceaccounts size(0)"), dump}},
        {"destination of 117 bytes",
         checked(d([](auto& r) { r.set_destinationaccounts(1, text(117)); })),
         {fails("RPCTransactionData", 1, "invalid destinationaccounts size(117)"), dump}},
        {"version 2",
         checked(d([](auto& r) { r.set_version(2); })),
         {fails("RPCTransactionData", 2, "undefined version(2)")}},
    });
}

TEST(RPCRecordValidatorsScaleRatio, BaseAndPower)
{
    auto ratio = kp::ScaleRatio{};
    ratio.set_version(1);
    ratio.set_base(2);
    ratio.set_power(-8);
    const auto r = [&](auto&& change) { return with(ratio, change); };

    run_cases({
        {"base 2, power -8", checked(ratio), {}},
        {"no base, no power",
         checked(r([](auto& x) {
             x.clear_base();
             x.clear_power();
         })),
         {fails("ScaleRatio", 1, "missing base"), dump}},
        {"base 0",
         checked(r([](auto& x) { x.set_base(0); })),
         {fails("ScaleRatio", 1, "invalid base(0)"), dump}},
        {"base 1",
         checked(r([](auto& x) { x.set_base(1); })),
         {fails("ScaleRatio", 1, "invalid base(1)"), dump}},
        {"base 10 without power",
         checked(r([](auto& x) {
             x.set_base(10);
             x.clear_power();
         })),
         {fails("ScaleRatio", 1, "missing power"), dump}},
        {"version 2",
         checked(r([](auto& x) { x.set_version(2); })),
         {fails("ScaleRatio", 2, "undefined version(2)")}},
    });
}
} // namespace protobuf_syntax_rpcrecord_validators_tests
} // namespace
