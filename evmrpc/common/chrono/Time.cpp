#include "evmrpc/common/chrono/Time.hpp"

#include <ctime>

namespace redezevado::common::chrono
{
auto convert_epoch_to_timestamp(std::uint32_t seconds) -> std::string
{
    const auto time = static_cast<std::time_t>(seconds);
    auto calendar = std::tm{};
    gmtime_r(&time, &calendar);
    char buffer[32];
    const auto size = std::strftime(buffer, sizeof(buffer), "%Y-%m-%dT%H:%M:%S.000Z", &calendar);
    return std::string(buffer, size);
}
} // namespace redezevado::common::chrono
