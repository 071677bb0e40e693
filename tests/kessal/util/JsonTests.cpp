#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "kessal/util/Json.hpp"

namespace
{
namespace util_json_tests
{
auto printed(const boost::json::value& value) -> std::string
{
    auto out = std::ostringstream{};
    EXPECT_TRUE(kessal::util::print(value, out));

    return out.str();
}

TEST(JsonPrinter, Layout)
{
    const struct
    {
        const char* json;
        const char* expected;
    } cases[] = {
        {R"({"a":[1,true]})", "{\n    \"a\": [\n        1,\n        true\n    ]\n}\n"},
        {"[]", "[\n\n]\n"},
        {"{}", "{\n\n}\n"},
        {"null", "null\n"},
        {"false", "false\n"},
        {"-12", "-12\n"},
        {"18446744073709551615", "18446744073709551615\n"},
        {"1234567.0", "1.23457e+06\n"},
        {"0.5", "0.5\n"},
        {R"("a\"b\\c\n")", "\"a\\\"b\\\\c\\n\"\n"},
        {R"({"x":{"y":[]},"z":"w"})",
         "{\n    \"x\": {\n        \"y\": [\n\n        ]\n    },\n    \"z\": \"w\"\n}\n"},
        {R"({"q\"k":1})", "{\n    \"q\\\"k\": 1\n}\n"},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(printed(boost::json::parse(c.json)), c.expected);
    }
}

TEST(JsonPrinter, CallersIndentationIsKeptAndNoFinalNewlineIsAdded)
{
    auto out = std::ostringstream{};
    auto indent = std::string{"  "};

    EXPECT_TRUE(kessal::util::print(boost::json::parse("[1]"), out, &indent));
    EXPECT_EQ(out.str(), "[\n      1\n  ]");
    EXPECT_EQ(indent, "  ");
}
} // namespace util_json_tests
} // namespace
