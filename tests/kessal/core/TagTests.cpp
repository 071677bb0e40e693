#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kessal/core/Tag.hpp"

namespace
{
namespace core_tag_tests
{
using kessal::Tag;

auto render(const Tag& tag) -> std::string
{
    auto out = std::string{};
    tag.output(out);

    return out;
}

TEST(Tag, RendersElementsLineByLine)
{
    struct Case
    {
        const char* what;
        Tag tag;
        std::string expected;
    };
    auto withChild = Tag{"account"};
    withChild.add_attribute("version", "2.0");
    withChild.add_attribute("type", std::string{"user"});
    withChild.add_tag(std::make_shared<Tag>("hash"));
    auto empty = Tag{"hash"};
    empty.add_attribute("value", "00");
    auto text = Tag{"name", "abc"};
    auto textWins = Tag{"name", "abc"};
    textWins.add_tag("child", "hidden");
    auto ordered = Tag{"account"};

    for (const auto* name : {"version", "accountID", "type", "Zeta"}) {
        ordered.add_attribute(name, "x");
    }

    auto first = Tag{"item"};
    first.add_attribute("type", "first");
    first.add_attribute("type", std::string{"second"});
    first.add_attribute("type", "third");
    auto nested = Tag{"a"};
    auto middle = std::make_shared<Tag>("b");
    middle->add_tag("c", "text");
    nested.add_tag(middle);
    nested.add_tag("d", "");

    const auto cases = std::vector<Case>{
        {"child without text or attributes", withChild,
         "<account\n type=\"user\"\n version=\"2.0\">\n<hash />\n\n</account>\n"},
        {"attributes but neither text nor children", empty, "<hash\n value=\"00\" />\n"},
        {"text", text, "<name>\nabc\n</name>\n"},
        {"text hides the children", textWins, "<name>\nabc\n</name>\n"},
        {"attributes in byte order of their names", ordered,
         "<account\n Zeta=\"x\"\n accountID=\"x\"\n type=\"x\"\n version=\"x\" />\n"},
        {"the first value of an attribute stays", first, "<item\n type=\"first\" />\n"},
        {"nested children in the order added", nested, "<a>\n<b>\n<c>\ntext\n</c>\n\n</b>\n<d />\n\n</a>\n"},
    };

    for (const auto& test : cases) {
        EXPECT_EQ(render(test.tag), test.expected) << test.what;
    }
}

TEST(Tag, EscapesTextAndAttributeValues)
{
    struct Case
    {
        std::string raw;
        std::string text;
        std::string attribute;
    };
    const auto cases = std::vector<Case>{
        {"plain -_./:=' text", "plain -_./:=' text", "plain -_./:=' text"},
        {"a&b", "a&amp;b", "a&amp;b"},
        {"<x>", "&lt;x&gt;", "&lt;x&gt;"},
        {"say \"hi\"", "say \"hi\"", "say &quot;hi&quot;"},
        {"&amp;", "&amp;amp;", "&amp;amp;"},
        {"\"&<>", "\"&amp;&lt;&gt;", "&quot;&amp;&lt;&gt;"},
    };

    for (const auto& test : cases) {
        auto tag = Tag{"t", test.raw};
        tag.add_attribute("v", test.raw);
        EXPECT_EQ(render(tag), "<t\n v=\"" + test.attribute + "\">\n" + test.text + "\n</t>\n") << test.raw;
    }
}

TEST(Tag, OutputAppendsAndSharesChildren)
{
    auto child = std::make_shared<Tag>("child");
    auto parent = Tag{"parent"};
    parent.add_tag(child);
    // The parent holds the child itself, not a copy: what is added to the child later is rendered too.
    child->add_attribute("late", "yes");
    auto out = std::string{"kept\n"};
    parent.output(out);
    EXPECT_EQ(out, "kept\n<parent>\n<child\n late=\"yes\" />\n\n</parent>\n");

    auto again = std::string{"kept\n"};
    parent.outputXML(again);
    EXPECT_EQ(again, out);
}
} // namespace core_tag_tests
} // namespace
