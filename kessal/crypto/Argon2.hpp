#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "kessal/crypto/Types.hpp"

namespace kessal::crypto
{
/// Argon2i or Argon2id (version 1.3, no secret, no associated data) with `parallelism` lanes and threads,
/// `memory` bytes (used in whole KiB) and `iterations` passes; fills all of `output`. False, with one
/// error line, for another source type or impossible parameters. Any thread.
[[nodiscard]] auto argon_openssl(symmetric::Source type, std::string_view password, std::string_view salt,
                                 std::uint32_t iterations, std::uint64_t memory, std::uint32_t parallelism,
                                 std::span<std::byte> output) noexcept -> bool;
} // namespace kessal::crypto
