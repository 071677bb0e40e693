#include <google/protobuf/struct.pb.h>
#include <google/protobuf/util/json_util.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "kessal/protobuf/Nym.pb.h"
#include "kessal/protobuf/ToJson.hpp"

namespace
{
namespace protobuf_to_json_tests
{
namespace kp = kessal::protobuf;

// The printed text read back as a generic JSON object, so the test checks keys and values, not layout.
auto parsed(const std::string& json) -> google::protobuf::Struct
{
    auto out = google::protobuf::Struct{};
    EXPECT_TRUE(google::protobuf::util::JsonStringToMessage(json, &out).ok()) << json;

    return out;
}

auto keys(const google::protobuf::Struct& object) -> std::set<std::string>
{
    auto out = std::set<std::string>{};

    for (const auto& [key, value] : object.fields()) {
        out.emplace(key);
    }

    return out;
}

TEST(RecordJson, PrintsEveryScalarAndListButOnlySetSubRecords)
{
    auto nym = kp::Nym{};
    nym.set_version(1);
    const auto json = kp::to_json(nym);
    const auto object = parsed(json);

    EXPECT_NE(json.find('\n'), std::string::npos) << json;
    // id, source and signature are sub-records and unset
    EXPECT_EQ(keys(object), (std::set<std::string>{"version", "mode", "index", "revision",
                                                   "activeCredentials", "revokedCredentials"}))
        << json;
    EXPECT_EQ(object.fields().at("version").number_value(), 1);
    EXPECT_EQ(object.fields().at("mode").string_value(), "NYM_ERROR");
    EXPECT_EQ(object.fields().at("revision").string_value(), "0");
    EXPECT_EQ(object.fields().at("activeCredentials").list_value().values_size(), 0);

    nym.set_revision(5);
    nym.mutable_id()->set_hash("\x01\x02");
    const auto filled = parsed(kp::to_json(nym));

    EXPECT_EQ(filled.fields().at("revision").string_value(), "5"); // 64-bit numbers are quoted
    ASSERT_EQ(filled.fields().count("id"), 1u);
    EXPECT_EQ(filled.fields().at("id").struct_value().fields().at("hash").string_value(), "AQI=");
}
} // namespace protobuf_to_json_tests
} // namespace
