#pragma once

namespace google::protobuf
{
class Message;
} // namespace google::protobuf

namespace kessal::protobuf
{
class Identifier;

/// True when both records serialise to the same bytes, unknown fields included. Records of different types
/// with the same bytes compare equal; a field set to its default differs from an absent one. Never throws.
/// `a == b` finds it by argument-dependent lookup when a or b is a generated record; between two
/// google::protobuf::Message references, call kessal::protobuf::operator== by name.
[[nodiscard]] auto operator==(const google::protobuf::Message& lhs,
                              const google::protobuf::Message& rhs) noexcept -> bool;
/// True when both identifiers hold the same hash bytes; version, algorithm, type and account subtype take no
/// part. Never throws.
[[nodiscard]] auto operator==(const Identifier& lhs, const Identifier& rhs) noexcept -> bool;
} // namespace kessal::protobuf
