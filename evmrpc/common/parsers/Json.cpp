#include "evmrpc/common/parsers/Json.hpp"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <exception>
#include <functional>
#include <stdexcept>

#include "evmrpc/common/algorithm/Join.hpp"
#include "evmrpc/common/utils/Shown.hpp"

namespace redezevado::common::parsers
{
using algorithm::join;
using utils::shown;

namespace
{
// The document as one line for an error text, cut and escaped: it came from outside.
auto compact(const nlohmann::json& document) -> std::string
{
    return shown(document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

// Children in order: array elements, object member values in key order; a scalar is its own only child and
// null has none.
auto for_each_child(const nlohmann::json& node, const std::function<bool(const nlohmann::json&)>& visit)
    -> void
{
    if (node.is_null()) return;
    if (node.is_array() || node.is_object()) {
        for (const auto& child : node) {
            if (!visit(child)) return;
        }
        return;
    }
    visit(node);
}
} // namespace

namespace details
{
auto split(const std::string& text, char delimiter) -> std::vector<std::string>
{
    auto out = std::vector<std::string>{};
    auto position = std::size_t{};
    while (position < text.size() && text[position] == delimiter)
        ++position;
    while (position < text.size()) {
        const auto stop = text.find(delimiter, position);
        if (stop == std::string::npos) {
            out.emplace_back(text.substr(position));
            break;
        }
        out.emplace_back(text.substr(position, stop - position));
        position = stop + 1;
        while (position < text.size() && text[position] == delimiter) {
            out.emplace_back();
            ++position;
        }
    }
    return out;
}
} // namespace details

auto nesting(std::string_view text) noexcept -> std::size_t
{
    auto deepest = std::size_t{};
    auto depth = std::size_t{};
    auto in_string = false;
    auto escaped = false;
    for (const auto c : text) {
        if (in_string) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                in_string = false;
            }
            continue;
        }
        switch (c) {
        case '"':
            in_string = true;
            break;
        case '[':
        case '{':
            deepest = std::max(deepest, ++depth);
            break;
        case ']':
        case '}':
            if (depth > 0) --depth;
            break;
        default:
            break;
        }
    }
    return deepest;
}

auto parse(std::string_view text) -> utils::Result<nlohmann::json, std::string>
{
    auto result = utils::Result<nlohmann::json, std::string>{};
    if (const auto depth = nesting(text); depth > max_nesting) {
        return result.set_error(join("JSON nested ", std::to_string(depth), " levels deep, more than ",
                                     std::to_string(max_nesting), " allowed"));
    }
    try {
        result.set_value(nlohmann::json::parse(text, nullptr, true, false));
    } catch (const std::exception& e) {
        result.set_error(join("Not JSON: ", shown(e.what())));
    }
    return result;
}

auto get_json_value(const nlohmann::json& document, const std::string& path)
    -> utils::Result<nlohmann::json, std::string>
{
    auto result = utils::Result<nlohmann::json, std::string>{};
    const auto segments = details::split(path, '.');
    try {
        const auto not_found = [&] { return join(path, " has not been found in json: ", compact(document)); };
        const auto* current = &document;
        for (auto i = std::size_t{}; i < segments.size(); ++i) {
            if (segments[i].empty()) {
                if (i + 1 == segments.size()) return result.set_error(not_found());
                const auto& next = segments[i + 1];
                for_each_child(*current, [&](const nlohmann::json& child) {
                    if (child.is_object() && child.contains(next)) {
                        current = &child;
                        return false;
                    }
                    return true;
                });
                ++i;
            }
            if (!current->is_object() || !current->contains(segments[i]))
                return result.set_error(not_found());
            current = &(*current)[segments[i]];
        }
        result.set_value(*current);
    } catch (const std::exception& e) {
        result.set_error(join("Exception occured:", shown(e.what()), ", during retriving value:", path,
                              ", from json:", compact(document)));
    }
    return result;
}

template <typename T>
auto get_value(const std::string& text, const std::string& path) -> utils::Result<T, std::string>
{
    auto result = utils::Result<T, std::string>{};
    try {
        const auto parsed = parse(text);
        if (!parsed.has_value())
            return result.set_error(join("Error getting value from json, ", parsed.get_error()));
        const auto& document = parsed.get_value();
        auto node = get_json_value(document, path);
        if (!node.has_value())
            return result.set_error(join("Cannot get value from json, err:", node.get_error()));
        result.set_value(node.get_value().template get<T>());
    } catch (const std::exception& e) {
        result.set_error(join("Error getting value from json, ", shown(e.what()), ", json: ", shown(text)));
    }
    return result;
}

template auto get_value<std::string>(const std::string&, const std::string&)
    -> utils::Result<std::string, std::string>;
template auto get_value<nlohmann::json>(const std::string&, const std::string&)
    -> utils::Result<nlohmann::json, std::string>;

auto get_value_or_default(const std::shared_ptr<spdlog::logger>& logger, const nlohmann::json& object,
                          const std::string& key, const std::string& fallback, JsonValue kind) -> std::string
{
    auto out = fallback;
    try {
        const auto& member = object.at(key);
        if (!member.is_null()) {
            out = member.get<std::string>();
        } else if (kind == JsonValue::Required) {
            SPDLOG_LOGGER_WARN(logger, "Json has no '{}' field, default value is taken: {}", key, fallback);
        }
    } catch (const std::exception& e) {
        SPDLOG_LOGGER_ERROR(logger, "There is problem with json parsing, what: {}, field: {}, json: {}",
                            shown(e.what()), key, compact(object));
        out = fallback;
    }
    return out;
}

auto get_items(const nlohmann::json& document, const std::string& path, std::size_t expected)
    -> utils::Result<std::vector<std::string>, std::string>
{
    auto result = utils::Result<std::vector<std::string>, std::string>{};
    auto items = std::vector<std::string>{};
    items.reserve(expected);
    try {
        const auto node = get_json_value(document, path).get_value();
        for_each_child(node, [&](const nlohmann::json& child) {
            items.emplace_back(child.get<std::string>());
            return true;
        });
        result.set_value(std::move(items));
    } catch (const std::exception& e) {
        result.set_error(join("Json parsing exception, what: ", e.what()));
    }
    return result;
}

auto get_items(std::stringstream& stream, const std::string& path, std::size_t expected)
    -> utils::Result<std::vector<std::string>, std::string>
{
    auto document = parse(stream.str());
    if (!document.has_value()) throw std::runtime_error{document.get_error()};
    return get_items(document.get_value(), path, expected);
}
} // namespace redezevado::common::parsers
