#include <boost/asio/error.hpp>
#include <boost/system/error_code.hpp>
#include <google/protobuf/type.pb.h>
#include <google/protobuf/util/json_util.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "kessal/core/AsioError.hpp"
#include "kessal/core/ProtobufJson.hpp"
#include "kessal/core/Stacktrace.hpp"

namespace
{
namespace core_shared_utilities_tests
{
TEST(SharedUtilities, AsioErrorsWorthReporting)
{
    const struct
    {
        boost::system::error_code ec;
        bool expected;
        const char* why;
    } cases[] = {
        {{}, false, "success"},
        {boost::asio::error::operation_aborted, false, "cancelled wait"},
        {boost::system::error_code{995, boost::system::system_category()}, false, "cancelled, Windows value"},
        {boost::asio::error::connection_refused, true, "connection refused"},
        {boost::asio::error::timed_out, true, "timed out"},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(kessal::unexpected_asio_error(c.ec), c.expected);
    }
}

TEST(SharedUtilities, JsonOptionsPrintSchemaNamesOverSeveralLines)
{
    auto field = google::protobuf::Field{};
    field.set_kind(google::protobuf::Field::TYPE_STRING);
    field.set_type_url("type.example/Name");
    auto out = std::string{};

    ASSERT_TRUE(
        google::protobuf::util::MessageToJsonString(field, &out, kessal::protobuf_json_options()).ok());
    EXPECT_NE(out.find("\"kind\": \"TYPE_STRING\""), std::string::npos) << out; // enumeration by name
    EXPECT_NE(out.find("\"type_url\""), std::string::npos) << out;              // schema name, not typeUrl
    EXPECT_NE(out.find("\"packed\": false"), std::string::npos) << out;         // unset field printed
    EXPECT_NE(out.find('\n'), std::string::npos) << out;
}

[[gnu::noinline]] auto trace_from_here(std::size_t skip) -> std::string
{
    auto out = std::ostringstream{};
    kessal::get_stacktrace(out, skip);

    return out.str();
}

TEST(SharedUtilities, StacktraceStartsWithTheCaller)
{
    const auto trace = trace_from_here(0);
    const auto first_line = trace.substr(0, trace.find('\n'));

    EXPECT_NE(first_line.find("trace_from_here"), std::string::npos) << trace;
    EXPECT_EQ(trace.find("get_stacktrace"), std::string::npos) << trace;
    EXPECT_EQ(trace_from_here(1).find("trace_from_here"), std::string::npos);
}
} // namespace core_shared_utilities_tests
} // namespace
