#pragma once

// What every fuzz target shares: the fatal path without its grace delay (an abort is the finding) and one
// session over a real crypto facade, with an in-memory wallet for the nym readers, made on first use and
// kept for the whole run.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "kessal/api/Crypto.hpp"
#include "kessal/api/session/Crypto.hpp"
#include "kessal/util/log/backend/Console.hpp"
#include "tests/kessal/doubles/Wallet.hpp"
#include "tests/support/session/Session.hpp"

namespace fuzz
{
inline constexpr auto password_ = std::string_view{"fuzz password"};

inline auto session() -> test::Session&
{
    struct Kept
    {
        test::Session session_{};
        test::Wallet wallet_{session_.Self()};

        Kept()
        {
            kessal::util::log::backend::Console::SetFatalDelay(std::chrono::microseconds{0});
            session_.SetCallbackPassword(std::string{password_});
            session_.SetWallet(&wallet_);
        }
    };
    static Kept kept;

    return kept.session_;
}

inline auto crypto() -> const kessal::api::Crypto&
{
    return session().Crypto();
}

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
