#pragma once

#include <chrono>
#include <cstddef>
#include <span>
#include <string_view>

#include "kessal/crypto/Types.hpp"

namespace kessal::crypto::bip39
{
using Time = std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds>;

/// The 2048 words of `lang`'s BIP-39 list, UTF-8 in NFD; empty for none and for a language whose list
/// this build lacks.
[[nodiscard]] auto words(Language lang) noexcept -> std::span<const std::string_view>;
/// The keepstone birth-date field: whole 65536-second periods since 2009-01-03 18:15:05 UTC, three bytes
/// little-endian. Throws std::invalid_argument for a time before that epoch or an output not 3 bytes long.
auto encode_birth_date(Time time, std::span<std::byte> output) noexcept(false) -> void;
/// The start of the period a birth-date field names; up to four bytes are read, little-endian. Never
/// fails: an empty field is the epoch.
[[nodiscard]] auto decode_birth_date(std::string_view field) noexcept -> Time;
} // namespace kessal::crypto::bip39
