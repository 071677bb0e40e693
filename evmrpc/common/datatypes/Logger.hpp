#pragma once

#include <memory>

#include "evmrpc/common/datatypes/LogConfig.hpp"

namespace spdlog
{
class logger;
} // namespace spdlog

namespace redezevado::common::datatypes
{
/// A named logger: the settings it was built from and the logger registered under that name, which every
/// Logger of the same name shares (the first settings seen for a name fix its sink and level).
struct Logger
{
    LogConfig config;
    std::shared_ptr<spdlog::logger> logger;

    Logger() = default;
    explicit Logger(const LogConfig& settings);
};
} // namespace redezevado::common::datatypes
