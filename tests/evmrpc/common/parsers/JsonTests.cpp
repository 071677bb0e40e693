#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "evmrpc/common/datatypes/Logger.hpp"
#include "evmrpc/common/parsers/Json.hpp"
#include "tests/evmrpc/LogCapture.hpp"

namespace
{
namespace common_parsers_json_tests
{
using namespace redezevado::common::parsers;
using nlohmann::json;

TEST(EvmJson, PathSplit)
{
    const struct
    {
        const char* path;
        std::vector<std::string> segments;
    } cases[] = {
        {"a.b", {"a", "b"}},
        {"a..b", {"a", "", "b"}},
        {"a...b", {"a", "", "", "b"}},
        {"x.a..b", {"x", "a", "", "b"}},
        {"..a", {"a"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(details::split(c.path, '.'), c.segments);
    }
}

TEST(EvmJson, PathLookup)
{
    const auto document = json::parse(R"({"result":{"hash":"0xab"},"a":[{"x":1},{"b":2}]})");
    EXPECT_EQ(get_json_value(document, "result.hash").get_value(), "0xab");
    EXPECT_EQ(get_json_value(document, "a..b").get_value(), 2);
    EXPECT_EQ(get_json_value(document, "").get_value(), document);
    for (const auto* missing : {"result.nonce", "a..", "nothing"}) {
        SCOPED_TRACE(missing);
        const auto found = get_json_value(document, missing);
        ASSERT_FALSE(found.has_value());
        EXPECT_EQ(found.get_error(),
                  std::string{missing} + " has not been found in json: " + document.dump());
    }
    // An error text quotes a large document only in part.
    const auto large = json{{"result", std::string(1 << 20, 'x')}};
    EXPECT_LT(get_json_value(large, "nothing").get_error().size(), 512u);
}

TEST(EvmJson, TypedReadsFailWithTheirText)
{
    EXPECT_EQ(get_value<std::string>(R"({"result":"0x1"})", "result").get_value(), "0x1");
    EXPECT_EQ(get_value<json>(R"({"error":{"message":"m"}})", "error").get_value(),
              json::parse(R"({"message":"m"})"));
    const struct
    {
        const char* text;
        const char* error_start;
    } failures[] = {
        {R"({"result":5})", "Error getting value from json, "},
        {R"({"result":)", "Error getting value from json, "},
        {R"({"other":"x"})", "Cannot get value from json, err:result has not been found in json: "},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.text);
        const auto read = get_value<std::string>(f.text, "result");
        ASSERT_FALSE(read.has_value());
        EXPECT_EQ(read.get_error().rfind(f.error_start, 0), 0u) << read.get_error();
    }
}

TEST(EvmJson, NestingIsBoundedBeforeParsing)
{
    const struct
    {
        std::string text;
        std::size_t depth;
    } cases[] = {
        {"", 0},
        {R"("[[[")", 0},
        {R"({"a":[1,{"b":[]}]})", 4},
        {R"(["\"[[", []])", 2},
        {"]]]]][", 1},
        {std::string(70'000, '[') + std::string(70'000, ']'), 70'000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        EXPECT_EQ(nesting(c.text), c.depth);
    }

    const auto at_limit = std::string(max_nesting, '[') + std::string(max_nesting, ']');
    ASSERT_TRUE(parse(at_limit).has_value());
    const auto deep = std::string(70'000, '{') + std::string(70'000, '}');
    const auto refused = parse("[" + at_limit + "]");
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.get_error(), "JSON nested 65 levels deep, more than 64 allowed");
    ASSERT_FALSE(parse(deep).has_value());
    const auto read = get_value<json>(
        R"({"result":)" + std::string(70'000, '[') + std::string(70'000, ']') + "}", "result");
    ASSERT_FALSE(read.has_value());
    EXPECT_EQ(read.get_error(),
              "Error getting value from json, JSON nested 70001 levels deep, more than 64 allowed");
    const auto broken = parse(R"({"a":")" + std::string(1 << 20, 'x'));
    ASSERT_FALSE(broken.has_value());
    EXPECT_LT(broken.get_error().size(), 512u);
}

TEST(EvmJson, MemberWithDefaultLogsWhy)
{
    const auto logger = redezevado::common::datatypes::Logger{{"evm_json_tests", 0, 0}}.logger;
    const auto object = json::parse(R"({"set":"v","null":null,"number":3})");
    const struct
    {
        const char* key;
        JsonValue kind;
        const char* value;
        const char* logged; // "" for nothing
    } cases[] = {
        {"set", JsonValue::Required, "v", ""},
        {"null", JsonValue::Required, "d", "warning Json has no 'null' field, default value is taken: d"},
        {"null", JsonValue::Optional, "d", ""},
        {"missing", JsonValue::Optional, "d", "error There is problem with json parsing, what: "},
        {"number", JsonValue::Required, "d", "error There is problem with json parsing, what: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const auto log = test::evm::LogCapture{logger};
        EXPECT_EQ(get_value_or_default(logger, object, c.key, "d", c.kind), c.value);
        if (std::string{c.logged}.empty()) {
            EXPECT_EQ(log.Text(), "");
        } else {
            EXPECT_TRUE(log.Contains(c.logged)) << log.Text();
        }
    }
}

TEST(EvmJson, Items)
{
    const auto document = json::parse(R"({"params":{"result":{"topics":["0xa","0xb"]}},"mixed":[1]})");
    EXPECT_EQ(get_items(document, "params.result.topics", 2).get_value(),
              (std::vector<std::string>{"0xa", "0xb"}));
    auto stream = std::stringstream{document.dump()};
    EXPECT_EQ(get_items(stream, "params.result.topics", 2).get_value().size(), 2u);
    for (const auto* path : {"mixed", "absent"}) {
        SCOPED_TRACE(path);
        const auto items = get_items(document, path, 1);
        ASSERT_FALSE(items.has_value());
        EXPECT_EQ(items.get_error().rfind("Json parsing exception, what: ", 0), 0u);
    }
}
} // namespace common_parsers_json_tests
} // namespace
