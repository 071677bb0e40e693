#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <sstream>
#include <string>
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
