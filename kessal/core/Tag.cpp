#include "kessal/core/Tag.hpp"

#include <string_view>
#include <utility>

namespace kessal
{
namespace
{
constexpr auto lf = '\n';

/// Appends `value` with "&", "<" and ">" (and '"' when `quote`) as entity references. A value without them
/// is appended unchanged in one step.
auto append_escaped(std::string& output, std::string_view value, bool quote) -> void
{
    const auto special = quote ? std::string_view{"&<>\""} : std::string_view{"&<>"};
    auto start = std::size_t{0};

    for (auto at = value.find_first_of(special); std::string_view::npos != at;
         at = value.find_first_of(special, start)) {
        output.append(value.substr(start, at - start));

        switch (value[at]) {
        case '&':
            output.append("&amp;");
            break;
        case '<':
            output.append("&lt;");
            break;
        case '>':
            output.append("&gt;");
            break;
        default:
            output.append("&quot;");
            break;
        }

        start = at + 1u;
    }

    output.append(value.substr(start));
}
} // namespace

Tag::Tag(std::string name)
    : Tag(std::move(name), std::string{})
{}

Tag::Tag(std::string name, const char* text)
    : Tag(std::move(name), std::string{text})
{}

Tag::Tag(std::string name, std::string text)
    : name_(std::move(name))
    , text_(std::move(text))
    , attributes_()
    , tags_()
{}

auto Tag::add_attribute(const std::string& name, const std::string& value) -> void
{
    attributes_.try_emplace(name, value);
}

auto Tag::add_attribute(const std::string& name, const char* value) -> void
{
    attributes_.try_emplace(name, value);
}

auto Tag::add_tag(const std::shared_ptr<Tag>& child) -> void
{
    tags_.emplace_back(child);
}

auto Tag::add_tag(const std::string& name, const std::string& text) -> void
{
    tags_.emplace_back(std::make_shared<Tag>(name, text));
}

auto Tag::output(std::string& destination) const -> void
{
    outputXML(destination);
}

auto Tag::outputXML(std::string& destination) const -> void
{
    destination.push_back('<');
    destination.append(name_);

    for (const auto& [name, value] : attributes_) {
        destination.push_back(lf);
        destination.push_back(' ');
        destination.append(name);
        destination.append("=\"");
        append_escaped(destination, value, true);
        destination.push_back('"');
    }

    if (text_.empty() && tags_.empty()) {
        destination.append(" />");
        destination.push_back(lf);

        return;
    }

    destination.push_back('>');
    destination.push_back(lf);

    if (false == text_.empty()) {
        append_escaped(destination, text_, false);
    } else {
        for (const auto& child : tags_) {
            child->outputXML(destination);
        }
    }

    destination.push_back(lf);
    destination.append("</");
    destination.append(name_);
    destination.push_back('>');
    destination.push_back(lf);
}
} // namespace kessal
