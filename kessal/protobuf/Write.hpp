#pragma once

#include <cstddef>
#include <string>

namespace google::protobuf
{
class Message;
} // namespace google::protobuf

namespace kessal
{
class Writer;
} // namespace kessal

namespace kessal::protobuf
{
/// The largest record the library serialises: 2^31 - 1 bytes. Larger sizes cannot be given to the protobuf
/// runtime, whose sizes are `int`.
inline constexpr auto max_record_size = std::size_t{2147483647};

/// Writes the record's serialised bytes into one reservation of exactly their size. False, with the writer
/// untouched, for a record larger than max_record_size; false when the writer cannot give a valid buffer of
/// that size (a writer that has reserved before, or a record of 0 bytes: no buffer is valid for 0 bytes).
/// The caller keeps the writer; it is neither finished nor truncated. The bytes are deterministic: the same
/// content always gives the same bytes, as identifiers and signatures need. Never throws or logs.
[[nodiscard]] auto write(const google::protobuf::Message& record, Writer&& out) noexcept -> bool;
/// The record's serialised bytes, exactly as write() gives them; empty for a record of 0 bytes, for a record
/// larger than max_record_size and when memory runs out. Never throws or logs.
[[nodiscard]] auto to_string(const google::protobuf::Message& record) noexcept -> std::string;
} // namespace kessal::protobuf
