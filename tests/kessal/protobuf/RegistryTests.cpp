#include <google/protobuf/descriptor.h>
#include <google/protobuf/dynamic_message.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace
{
namespace protobuf_registry_tests
{
// Every top-level record of every schema in the source tree, as "<package>.<Name>".
auto schema_records() -> std::vector<std::string>
{
    auto out = std::vector<std::string>{};
    const auto folder = std::filesystem::path{KESSAL_SOURCE_DIR} / "kessal" / "protobuf" / "proto";
    const auto package = std::regex{R"(^package\s+([\w.]+)\s*;)"};
    const auto record = std::regex{R"(^message\s+(\w+))"};

    for (const auto& entry : std::filesystem::directory_iterator{folder}) {
        if (".proto" != entry.path().extension()) { continue; }

        auto file = std::ifstream{entry.path()};
        auto prefix = std::string{};
        auto line = std::string{};

        while (std::getline(file, line)) {
            auto match = std::smatch{};

            if (std::regex_search(line, match, package)) {
                prefix = match[1].str() + ".";
            } else if (std::regex_search(line, match, record)) {
                out.emplace_back(prefix + match[1].str());
            }
        }
    }

    return out;
}

TEST(ProtobufRegistry, EveryRecordCanBeFoundByName)
{
    const auto names = schema_records();
    ASSERT_GT(names.size(), 150u);
    const auto* pool = google::protobuf::DescriptorPool::generated_pool();
    auto factory = google::protobuf::DynamicMessageFactory{pool};

    for (const auto& name : names) {
        const auto* descriptor = pool->FindMessageTypeByName(name);
        ASSERT_NE(descriptor, nullptr) << name;
        // The generated class is linked too, not just its descriptor.
        EXPECT_NE(google::protobuf::MessageFactory::generated_factory()->GetPrototype(descriptor), nullptr)
            << name;
    }

    EXPECT_EQ(pool->FindMessageTypeByName("kessal.protobuf.NoSuchRecord"), nullptr);
}
} // namespace protobuf_registry_tests
} // namespace
