#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What the library logs while a test runs, caught from the console.
namespace test
{
/// What standard output (the console log) and standard error (the error log) received, apart.
struct Printed
{
    std::string out;
    std::string err;
};

/// Runs `call` and returns what it wrote to standard output and to standard error.
template <typename F>
auto printed(F&& call) -> Printed
{
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    std::forward<F>(call)();
    auto out = ::testing::internal::GetCapturedStdout();
    auto err = ::testing::internal::GetCapturedStderr();

    return {std::move(out), std::move(err)};
}

/// Runs `call` and returns everything written meanwhile to standard output and then standard error.
template <typename F>
auto logged(F&& call) -> std::string
{
    auto [out, err] = printed(std::forward<F>(call));

    return out.append(err);
}

/// Runs `call` and returns what it wrote to standard error, where the error log goes.
template <typename F>
auto errors_of(F&& call) -> std::string
{
    ::testing::internal::CaptureStderr();
    std::forward<F>(call)();

    return ::testing::internal::GetCapturedStderr();
}

/// What a validator wrote to the error log while it ran, split into log entries. Each entry is the text of
/// one flush, without the console's "(thread) " head.
struct Captured
{
    bool result{};
    std::vector<std::string> entries;

    /// One line per entry: a failure report as its text after the location prefix ("verify version 1 ...
    /// failed: hash too long"), a dump as "input object:".
    [[nodiscard]] auto lines() const -> std::vector<std::string>
    {
        auto out = std::vector<std::string>{};

        for (const auto& entry : entries) {
            if (entry.starts_with("input object:\n")) {
                out.emplace_back("input object:");
            } else if (const auto at = entry.find("\n * "); std::string::npos != at) {
                out.emplace_back(entry.substr(at + 4u));
            } else {
                out.emplace_back(entry);
            }
        }

        return out;
    }
    /// The JSON of the dump entries, in order.
    [[nodiscard]] auto dumps() const -> std::vector<std::string>
    {
        auto out = std::vector<std::string>{};

        for (const auto& entry : entries) {
            if (entry.starts_with("input object:\n")) { out.emplace_back(entry.substr(14u)); }
        }

        return out;
    }
    /// Everything written, as one text.
    [[nodiscard]] auto all() const -> std::string
    {
        auto out = std::string{};

        for (const auto& entry : entries) {
            out.append(entry).append("\n");
        }

        return out;
    }
};

/// Runs `check` (returning bool) and collects what the console log received meanwhile.
template <typename Check>
auto capture(Check&& check) -> Captured
{
    testing::internal::CaptureStderr();
    auto out = Captured{};
    out.result = std::forward<Check>(check)();
    const auto text = testing::internal::GetCapturedStderr();
    // Entries start with "(<thread id>) " at the start of a line.

    for (auto i = std::size_t{}; i < text.size();) {
        const auto end = text.find('\n', i);
        const auto line =
            std::string_view{text}.substr(i, (std::string::npos == end ? text.size() : end) - i);
        const auto close = line.find(") ");
        const auto is_head =
            line.starts_with("(") && (std::string_view::npos != close) &&
            (line.substr(1, close - 1).find_first_not_of("0123456789") == std::string_view::npos);

        if (is_head) {
            out.entries.emplace_back(line.substr(close + 2u));
        } else if (false == out.entries.empty()) {
            out.entries.back().append("\n").append(line);
        }

        i = (std::string::npos == end) ? text.size() : end + 1u;
    }

    return out;
}
} // namespace test
