#pragma once

#include <cstdint>
#include <string_view>

namespace kessal::protobuf
{
enum ProtocolVersion : int;
} // namespace kessal::protobuf

namespace kessal::contract::vqx
{
/// The kinds of contract.
enum class Type : std::uint32_t
{
    invalid = 0,
    nym = 1,
    notary = 2,
    unit = 3,
};

/// The protocol a notary endpoint speaks. Numbered like the records' protocol versions.
enum class ProtocolVersion : std::uint32_t
{
    invalid = 0,
    legacy = 1,
    notify = 2,
};

/// "invalid", "nym", "notary", "unit"; "unknown contract::vqx::Type" otherwise.
[[nodiscard]] auto print(Type value) noexcept -> std::string_view;
/// "invalid", "legacy", "notify"; "unknown contract::vqx::ProtocolVersion" otherwise.
[[nodiscard]] auto print(ProtocolVersion value) noexcept -> std::string_view;
/// Same numbers; a value outside 0 to 2 becomes 0.
[[nodiscard]] auto translate(ProtocolVersion in) noexcept -> protobuf::ProtocolVersion;
} // namespace kessal::contract::vqx

namespace kessal::protobuf
{
[[nodiscard]] auto translate(ProtocolVersion in) noexcept -> contract::vqx::ProtocolVersion;
} // namespace kessal::protobuf
