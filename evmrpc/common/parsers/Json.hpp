#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "evmrpc/common/utils/Result.hpp"

namespace spdlog
{
class logger;
} // namespace spdlog

namespace redezevado::common::parsers
{
/// How get_value_or_default reports a member that is present but null.
enum class JsonValue : std::uint32_t
{
    Required = 0, // a warning is logged
    Optional = 1, // taken silently
};

namespace details
{
/// Segments of a dotted path. Leading delimiters are skipped; each delimiter that directly follows another
/// adds one empty segment, which stands for one unnamed level.
[[nodiscard]] auto split(const std::string& text, char delimiter) -> std::vector<std::string>;
} // namespace details

/// The deepest nesting of arrays and objects a JSON text may have here: node replies nest a few levels, and
/// copying or printing a document recurses once per level.
inline constexpr auto max_nesting = std::size_t{64};

/// How deep arrays and objects nest in a JSON text, found by one scan of its bytes that never recurses; text
/// inside strings does not count. Meant for text not yet known to be JSON: it does not check the syntax.
[[nodiscard]] auto nesting(std::string_view text) noexcept -> std::size_t;

/// The JSON document in `text`, or a text saying why there is none: not JSON, or nested deeper than
/// max_nesting (checked before the parser runs).
[[nodiscard]] auto parse(std::string_view text) -> utils::Result<nlohmann::json, std::string>;

/// A copy of the node at a dotted path ("result.hash", "a..b"), or a text saying why there is none.
[[nodiscard]] auto get_json_value(const nlohmann::json& document, const std::string& path)
    -> utils::Result<nlohmann::json, std::string>;

/// Parses `text` and reads the node at `path` as T (std::string or nlohmann::json).
template <typename T>
[[nodiscard]] auto get_value(const std::string& text, const std::string& path)
    -> utils::Result<T, std::string>;

/// The string member `key` of `object`, or `fallback` when it is missing, null or not a string. Never throws.
[[nodiscard]] auto get_value_or_default(const std::shared_ptr<spdlog::logger>& logger,
                                        const nlohmann::json& object, const std::string& key,
                                        const std::string& fallback, JsonValue kind) -> std::string;

/// The string children of the node at `path`.
[[nodiscard]] auto get_items(const nlohmann::json& document, const std::string& path, std::size_t expected)
    -> utils::Result<std::vector<std::string>, std::string>;
/// The same over JSON text in a stream; a parse failure of the stream's text propagates.
[[nodiscard]] auto get_items(std::stringstream& stream, const std::string& path, std::size_t expected)
    -> utils::Result<std::vector<std::string>, std::string>;
} // namespace redezevado::common::parsers
