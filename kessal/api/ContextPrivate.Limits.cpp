#include "kessal/api/ContextPrivate.hpp"

#include <sys/resource.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <source_location>
#include <stdexcept>
#include <string>

#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::api
{
namespace
{
auto error_text(int error) noexcept -> std::string
{
    auto buffer = std::array<char, 256>{};
    // The GNU variant returns the text, which may or may not be the buffer.
    return ::strerror_r(error, buffer.data(), buffer.size());
}

auto query(rlimit& out) noexcept(false) -> void
{
    if (0 != ::getrlimit(RLIMIT_NOFILE, &out)) {
        throw std::runtime_error{"failed to query file descriptor limit: " + error_text(errno)};
    }
}

// True when the soft limit now reads exactly as asked.
auto try_limit(const util::Logger& logger, const rlimit& original, rlim_t value) noexcept(false) -> bool
{
    auto wanted = rlimit{std::min(original.rlim_max, std::max(original.rlim_cur, value)), original.rlim_max};

    if (0 != ::setrlimit(RLIMIT_NOFILE, &wanted)) {
        logger(" * unable to set file descriptor limit to ")(static_cast<std::uint64_t>(value))(": ")(
            error_text(errno))
            .Flush();

        return false;
    }

    auto now = rlimit{};
    query(now);

    if (now.rlim_cur != wanted.rlim_cur) {
        logger(" * unable to set file descriptor limit to ")(static_cast<std::uint64_t>(value))(": ")(
            "the limit reads ")(static_cast<std::uint64_t>(now.rlim_cur))
            .Flush();

        return false;
    }

    logger(" * file descriptor limit set to: ")(static_cast<std::uint64_t>(now.rlim_cur))(" / ")(
        static_cast<std::uint64_t>(now.rlim_max))
        .Flush();

    return true;
}
} // namespace

auto ContextPrivate::set_rlimit(const util::Logger& logger, rlim_t target, bool stopAtFirst) noexcept -> void
{
    try {
        auto original = rlimit{};
        query(original);
        logger(" * original file descriptor limit: ")(static_cast<std::uint64_t>(original.rlim_cur))(" / ")(
            static_cast<std::uint64_t>(original.rlim_max))
            .Flush();
        auto done = false;

        for (auto v = std::min(original.rlim_max, target); 3u <= v; v /= 2u) {
            if (try_limit(logger, original, v)) {
                done = true;

                if ((false == stopAtFirst) && (v < original.rlim_max)) {
                    try_limit(logger, original, original.rlim_max);
                }

                break;
            }
        }

        if (false == done) { throw std::runtime_error{"failed to configure file descriptor limit"}; }
    } catch (const std::exception& e) {
        util::LogError()(" * ")(e.what()).Flush();
    }
}

auto ContextPrivate::configure_file_descriptor_limit(const util::Logger& logger) noexcept -> void
{
    set_rlimit(logger, 1048576u, true);
}

auto ContextPrivate::init_core_dump() noexcept -> void
{
    auto limit = rlimit{};
    ::getrlimit(RLIMIT_CORE, &limit);
    limit.rlim_cur = 0;
    limit.rlim_max = 0;

    if (0 != ::setrlimit(RLIMIT_CORE, &limit)) {
        util::broken_invariant_stream()("setrlimit (used for preventing core dumps) failed: ")(
            error_text(errno))
            .Abort();
    }
}
} // namespace kessal::api
