#include "kessal/util/Logger.hpp"

#include "kessal/base/Secret.hpp"

namespace kessal::util
{
auto Logger::operator()(const base::Secret& secret) const noexcept -> const Logger&
{
    if (false == is_active()) { return *this; }

    // Key material never reaches a log line, whichever stream or level: only its size does.
    try {
        return append(
            std::string{"[redacted secret of "}.append(std::to_string(secret.size())).append(" bytes]"));
    } catch (...) {
        return *this;
    }
}
} // namespace kessal::util
