#pragma once

#include <cstdint>
#include <string>

namespace redezevado::common::datatypes
{
/// Settings of one named logger.
struct LogConfig
{
    std::string name;               // registry key, shown in every record, part of the log file name
    std::int32_t level{2};          // spdlog level: 0 trace ... 5 critical, 6 off
    std::uint32_t rotating_file{0}; // 0: coloured console on standard output; else "logs/rotating_<name>.txt"
};
} // namespace redezevado::common::datatypes
