#pragma once

#include <memory>
#include <string_view>

namespace kessal::api
{
class Session;
} // namespace kessal::api

namespace kessal::crypto
{
class Envelope;
} // namespace kessal::crypto

namespace kessal::protobuf
{
class Envelope;
} // namespace kessal::protobuf

namespace kessal::factory
{
/// A new, empty envelope.
[[nodiscard]] auto Envelope(const api::Session& api) noexcept -> std::unique_ptr<crypto::Envelope>;
/// A sealed envelope from its record; null, after the record check's lines, when the record is not a valid
/// envelope.
[[nodiscard]] auto Envelope(const api::Session& api, const protobuf::Envelope& serialized) noexcept
    -> std::unique_ptr<crypto::Envelope>;
/// The same from the record's bytes.
[[nodiscard]] auto Envelope(const api::Session& api, std::string_view serialized) noexcept
    -> std::unique_ptr<crypto::Envelope>;
} // namespace kessal::factory
