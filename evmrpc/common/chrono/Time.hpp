#pragma once

#include <cstdint>
#include <string>

namespace redezevado::common::chrono
{
/// Unix seconds as UTC "%Y-%m-%dT%H:%M:%S.000Z". Safe on any thread.
[[nodiscard]] auto convert_epoch_to_timestamp(std::uint32_t seconds) -> std::string;
} // namespace redezevado::common::chrono
