#pragma once

#include <spdlog/logger.h>
#include <spdlog/sinks/ostream_sink.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>

namespace test::evm
{
/// Collects what a logger writes while it lives, one "<level> <message>" line per record.
class LogCapture
{
public:
    explicit LogCapture(std::shared_ptr<spdlog::logger> logger)
        : logger_(std::move(logger))
        , sink_(std::make_shared<spdlog::sinks::ostream_sink_mt>(stream_))
    {
        sink_->set_pattern("%l %v");
        logger_->sinks().push_back(sink_);
    }
    LogCapture(const LogCapture&) = delete;
    auto operator=(const LogCapture&) -> LogCapture& = delete;
    ~LogCapture()
    {
        auto& sinks = logger_->sinks();
        sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
    }

    [[nodiscard]] auto Text() const -> std::string
    {
        sink_->flush();
        return stream_.str();
    }
    [[nodiscard]] auto Contains(const std::string& part) const -> bool
    {
        return Text().find(part) != std::string::npos;
    }

private:
    std::shared_ptr<spdlog::logger> logger_;
    std::ostringstream stream_;
    std::shared_ptr<spdlog::sinks::ostream_sink_mt> sink_;
};
} // namespace test::evm
