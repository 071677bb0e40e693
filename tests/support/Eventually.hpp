#pragma once

#include <chrono>
#include <thread>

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
} // namespace test
