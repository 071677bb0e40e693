#pragma once

#include <string>

namespace google::protobuf
{
class Message;
} // namespace google::protobuf

namespace kessal::protobuf
{
/// The record as indented JSON text, printed with the library's JSON options (kessal::protobuf_json_options):
/// the schema's field names, every scalar field (an unset one with its default) and every repeated field (an
/// empty one as []), singular sub-records and oneof members only when set, enumerations by name, 64-bit
/// integers quoted, bytes in Base64. A printing error is not reported: the result is whatever was printed
/// before it, possibly nothing. Slow (it goes through reflection): for logs and diagnostics only. Never
/// throws.
[[nodiscard]] auto to_json(const google::protobuf::Message& record) noexcept -> std::string;
} // namespace kessal::protobuf
