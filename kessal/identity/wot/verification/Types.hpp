#pragma once

#include <cstdint>

namespace kessal::protobuf
{
enum VerificationKind : int;
} // namespace kessal::protobuf

namespace kessal::identity::wot::verification
{
/// What a verification says of a claim. Numbered like the records' verification kinds.
enum class Type : std::uint8_t
{
    Error = 0,
    Affirm = 1,
    Neutral = 2,
    Refute = 3,
};

/// Same numbers; a value outside the table becomes 0.
[[nodiscard]] auto translate(Type in) noexcept -> protobuf::VerificationKind;
} // namespace kessal::identity::wot::verification

namespace kessal::protobuf
{
[[nodiscard]] auto translate(VerificationKind in) noexcept -> identity::wot::verification::Type;
} // namespace kessal::protobuf
