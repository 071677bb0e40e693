#pragma once

// What every fuzz target shares: the fatal path without its grace delay (an abort is the finding) and one
// session over a real crypto facade, with an in-memory wallet for the nym readers, made on first use and
// kept for the whole run. The session is built in Common.cpp, once for every target: a target that uses more
// of it than its crypto facade includes tests/support/session/Session.hpp itself.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "kessal/api/Crypto.hpp"

namespace test
{
class Session;
} // namespace test

namespace fuzz
{
inline constexpr auto password_ = std::string_view{"fuzz password"};

auto session() -> test::Session&;

auto crypto() -> const kessal::api::Crypto&;

inline auto text(const std::uint8_t* data, std::size_t size) noexcept -> std::string_view
{
    return {reinterpret_cast<const char*>(data), size};
}

/// A broken property of the reader under test: a finding, like a crash.
inline auto require(bool condition) noexcept -> void
{
    if (false == condition) { __builtin_trap(); }
}
} // namespace fuzz
