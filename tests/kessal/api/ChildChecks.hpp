#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "kessal/api/Options.hpp"
#include "tests/support/TempDir.hpp"

namespace test
{
/// Options for a library started in test mode with its home in `dir`.
inline auto options_in(const test::TempDir& dir) -> kessal::api::Options
{
    auto out = kessal::api::Options{};
    out.SetHome(dir.Path() / "home");
    out.SetTestMode(true);

    return out;
}

/// What went wrong in a child process that started the library, printed at its end.
class Checks
{
public:
    auto operator()(bool holds, const std::string& what) -> void
    {
        if (false == holds) { failed_.append(what).append("; "); }
    }
    /// Ends the process: 0 and "all checks passed", or 1 and the failures.
    [[noreturn]] auto Exit() const -> void
    {
        std::fprintf(stderr, "%s\n", failed_.empty() ? "all checks passed" : ("failed: " + failed_).c_str());
        std::fflush(stderr);
        std::_Exit(failed_.empty() ? 0 : 1);
    }

private:
    std::string failed_{};
};
} // namespace test
