#include "evmrpc/common/utils/LogConfigurator.hpp"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>

namespace redezevado::common::utils
{
namespace
{
constexpr auto record_layout = "[%Y-%m-%d][%H:%M:%S:%e][%t][%^%l%$][%n][%s][%!:%#] %v";
constexpr auto rotating_file_size = std::size_t{0x500000};
constexpr auto rotating_files = std::size_t{10};

// spdlog refuses to register a second logger of a name, so looking a name up and creating it must be one
// step for every thread.
auto registry_lock() -> std::recursive_mutex&
{
    static auto lock = std::recursive_mutex{};
    return lock;
}

auto get_level(std::int32_t level) -> spdlog::level::level_enum
{
    if (level < 0 || level > 7) {
        SPDLOG_ERROR("Not correct spdlog severity {}, so TRACE will be used.", level);
        return spdlog::level::trace;
    }
    return static_cast<spdlog::level::level_enum>(level);
}

auto make_default_logger() -> std::shared_ptr<spdlog::logger>
{
    return init_default_logger(datatypes::LogConfig{"Default_librpc", 3, 0});
}
} // namespace

namespace details
{
auto configureRotatingLogger(const std::string& name) -> std::shared_ptr<spdlog::logger>
{
    return spdlog::synchronous_factory::create<spdlog::sinks::rotating_file_sink<std::mutex>>(
        name, "logs/rotating_" + name + ".txt", rotating_file_size, rotating_files, false,
        spdlog::file_event_handlers{});
}

auto configure(const datatypes::LogConfig& settings) -> std::shared_ptr<spdlog::logger>
{
    auto logger = settings.rotating_file != 0
                      ? configureRotatingLogger(settings.name)
                      : spdlog::stdout_color_mt(settings.name, spdlog::color_mode::automatic);
    logger->set_level(get_level(settings.level));
    spdlog::set_pattern(record_layout, spdlog::pattern_time_type::local);
    return logger;
}
} // namespace details

auto register_logger(const datatypes::LogConfig& settings) -> std::shared_ptr<spdlog::logger>
{
    auto guard = std::lock_guard{registry_lock()};
    if (auto existing = spdlog::get(settings.name)) return existing;
    SPDLOG_INFO("{} logger name already doesn't exists!", settings.name);
    return details::configure(settings);
}

auto init_default_logger(const datatypes::LogConfig& settings) -> std::shared_ptr<spdlog::logger>
{
    auto logger = register_logger(settings);
    if (logger) {
        spdlog::set_default_logger(logger);
        SPDLOG_LOGGER_INFO(logger, "{} is a new name of default logger", settings.name);
    } else {
        SPDLOG_ERROR("{} logger cannot be created !", settings.name);
    }
    return logger;
}

const std::shared_ptr<spdlog::logger> default_logger = make_default_logger();
} // namespace redezevado::common::utils
