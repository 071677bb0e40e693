#pragma once

namespace google::protobuf::util
{
struct JsonPrintOptions;
} // namespace google::protobuf::util

namespace kessal
{
/// The one set of options with which the library prints records as JSON: indented over several lines,
/// fields without presence included, enumerations by name, field names as in the schema.
/// The object is constant and lives for the whole process; any thread.
[[nodiscard]] auto protobuf_json_options() noexcept -> const google::protobuf::util::JsonPrintOptions&;
} // namespace kessal
