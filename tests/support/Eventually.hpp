#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>

#include "tests/support/TempDir.hpp"

namespace test
{
/// Polls `done` every ten milliseconds until it holds: true then, false once `limit` has passed without it
/// (`done` is asked one last time at the end).
template <typename F>
[[nodiscard]] auto eventually(F&& done, std::chrono::milliseconds limit = std::chrono::seconds{5}) -> bool
{
    const auto end = std::chrono::steady_clock::now() + limit;

    while (std::chrono::steady_clock::now() < end) {
        if (done()) { return true; }

        std::this_thread::sleep_for(std::chrono::milliseconds{10});
    }

    return done();
}

/// Whether `text` appears in `file` (a program's log, say) within `limit`.
[[nodiscard]] inline auto eventually_in_file(const std::filesystem::path& file, std::string_view text,
                                             std::chrono::milliseconds limit) -> bool
{
    return eventually([&] { return std::string::npos != ReadFile(file).find(text); }, limit);
}
} // namespace test
