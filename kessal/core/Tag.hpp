#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kessal
{
/// One XML element under construction: a name, a text, attributes ordered by name and shared children.
/// Documents build a tree of tags and render it with output. Text and attribute values are escaped as they
/// are rendered; names are written as they are and must be valid XML names. No locks: one thread builds
/// and renders a tree.
class Tag
{
public:
    /// Appends `child`, which stays shared with the caller.
    auto add_tag(const std::shared_ptr<Tag>& child) -> void;
    /// Appends a new child of that name and text.
    auto add_tag(const std::string& name, const std::string& text) -> void;
    /// Adds the attribute unless one of that name exists already: the first value stays.
    auto add_attribute(const std::string& name, const std::string& value) -> void;
    /// The same; `value` is not null.
    auto add_attribute(const std::string& name, const char* value) -> void;
    /// Appends the element and its descendants to `destination`, as outputXML does.
    auto output(std::string& destination) const -> void;
    /// Appends "<" and the name, then each attribute on a line of its own (LF, a blank, name="value"),
    /// then " />" and LF when there is neither text nor child. Otherwise ">" and LF, then the text, or the
    /// children when the text is empty (a text hides the children), then LF, "</" and the name, ">" and LF.
    /// In texts "&", "<" and ">" become entity references, in attribute values '"' as well.
    auto outputXML(std::string& destination) const -> void;

    explicit Tag(std::string name);
    /// `text` is not null.
    Tag(std::string name, const char* text);
    Tag(std::string name, std::string text);

private:
    std::string name_;
    std::string text_;
    std::map<std::string, std::string> attributes_;
    std::vector<std::shared_ptr<Tag>> tags_;
};
} // namespace kessal
