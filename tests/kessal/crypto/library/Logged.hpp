#pragma once

#include <gtest/gtest.h>

#include <string>

namespace kessal::test
{
/// Runs `call` while capturing the error log; returns what was logged.
template <typename F>
auto logged(F&& call) -> std::string
{
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    call();
    auto out = ::testing::internal::GetCapturedStdout();

    return out.append(::testing::internal::GetCapturedStderr());
}
} // namespace kessal::test
