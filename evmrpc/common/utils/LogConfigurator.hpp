#pragma once

#include <memory>
#include <string>

#include "evmrpc/common/datatypes/LogConfig.hpp"

namespace spdlog
{
class logger;
} // namespace spdlog

namespace redezevado::common::utils
{
/// The logger registered under the settings' name, or a new one made from the settings. Safe to call from
/// several threads for the same new name: exactly one logger is made.
[[nodiscard]] auto register_logger(const datatypes::LogConfig& settings) -> std::shared_ptr<spdlog::logger>;
/// register_logger, then that logger becomes spdlog's default logger.
auto init_default_logger(const datatypes::LogConfig& settings) -> std::shared_ptr<spdlog::logger>;

/// The library's own default logger ("Default_librpc", warn, console), made before main.
extern const std::shared_ptr<spdlog::logger> default_logger;

namespace details
{
/// A new logger of the configured kind and level; sets the process-wide record layout.
[[nodiscard]] auto configure(const datatypes::LogConfig& settings) -> std::shared_ptr<spdlog::logger>;
/// A new logger over "logs/rotating_<name>.txt": 5 MiB a file, ten files kept.
[[nodiscard]] auto configureRotatingLogger(const std::string& name) -> std::shared_ptr<spdlog::logger>;
} // namespace details
} // namespace redezevado::common::utils
