#include <gtest/gtest.h>

#include <initializer_list>

#include "kessal/protobuf/RPCResponse.pb.h"
#include "kessal/protobuf/syntax/AtLeastOne.hpp"

namespace
{
namespace protobuf_syntax_at_least_one_tests
{
namespace kp = kessal::protobuf;

auto statuses(std::initializer_list<int> codes) -> google::protobuf::RepeatedPtrField<kp::RPCStatus>
{
    auto out = google::protobuf::RepeatedPtrField<kp::RPCStatus>{};

    for (const auto code : codes) {
        auto& status = *out.Add();
        status.set_version(1);
        status.set_code(static_cast<kp::RPCResponseCode>(code));
    }

    return out;
}

TEST(RPCResponseSyntax, AtLeastOneSuccess)
{
    EXPECT_FALSE(kp::syntax::at_least_one(statuses({})));
    EXPECT_FALSE(kp::syntax::at_least_one(statuses({255})));
    EXPECT_FALSE(kp::syntax::at_least_one(statuses({0, 2, 254})));
    EXPECT_TRUE(kp::syntax::at_least_one(statuses({255, 2, 1})));
    EXPECT_TRUE(kp::syntax::at_least_one(statuses({1})));

    // the field of a real response, as callers pass it
    auto response = kp::RPCResponse{};
    response.add_status()->set_code(kp::RPCRESPONSE_SUCCESS);
    EXPECT_TRUE(kp::syntax::at_least_one(response.status()));
}
} // namespace protobuf_syntax_at_least_one_tests
} // namespace
