#include <google/protobuf/descriptor.h>
#include <google/protobuf/dynamic_message.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace
{
namespace protobuf_registry_tests
{
auto is_space(char c) -> bool
{
    return (' ' == c) || ('\t' == c) || ('\r' == c) || ('\n' == c) || ('\v' == c) || ('\f' == c);
}

auto is_word(char c, bool dotted) -> bool
{
    return ((c >= 'a') && (c <= 'z')) || ((c >= 'A') && (c <= 'Z')) || ((c >= '0') && (c <= '9')) ||
           ('_' == c) || (dotted && ('.' == c));
}

// For a line that starts with `keyword`, one or more blanks and a name (letters, digits, '_', and '.' when
// `dotted`): the name and what follows it; none when the line does not start so.
auto name_after(std::string_view line, std::string_view keyword, bool dotted)
    -> std::pair<std::string_view, std::string_view>
{
    if (false == line.starts_with(keyword)) { return {}; }

    auto at = keyword.size();

    while ((at < line.size()) && is_space(line[at])) {
        ++at;
    }

    if (keyword.size() == at) { return {}; }

    const auto begin = at;

    while ((at < line.size()) && is_word(line[at], dotted)) {
        ++at;
    }

    return {line.substr(begin, at - begin), line.substr(at)};
}

// "package <name>;" with optional blanks before the ';'.
auto package_name(std::string_view line) -> std::string_view
{
    auto [name, rest] = name_after(line, "package", true);

    while ((false == rest.empty()) && is_space(rest.front())) {
        rest.remove_prefix(1u);
    }

    return (name.empty() || (false == rest.starts_with(';'))) ? std::string_view{} : name;
}

// Every top-level record of every schema in the source tree, as "<package>.<Name>".
auto schema_records() -> std::vector<std::string>
{
    auto out = std::vector<std::string>{};
    const auto folder = std::filesystem::path{KESSAL_SOURCE_DIR} / "kessal" / "protobuf" / "proto";

    for (const auto& entry : std::filesystem::directory_iterator{folder}) {
        if (".proto" != entry.path().extension()) { continue; }

        auto file = std::ifstream{entry.path()};
        auto prefix = std::string{};
        auto line = std::string{};

        while (std::getline(file, line)) {
            if (const auto package = package_name(line); false == package.empty()) {
                prefix = std::string{package} + ".";
            } else if (const auto record = name_after(line, "message", false).first;
                       false == record.empty()) {
                out.emplace_back(prefix + std::string{record});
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
