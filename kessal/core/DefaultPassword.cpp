#include "kessal/core/DefaultPassword.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <deque>
#include <mutex>

namespace kessal
{
namespace
{
// The setting's default value. Changing it makes everything sealed with the old value unreadable.
constexpr auto default_value = "vqxpass";
constexpr auto password_length = std::size_t{7};

static_assert(password_length == std::char_traits<char>::length(default_value));

auto current() noexcept -> std::atomic<const char*>&
{
    static auto value = std::atomic<const char*>{default_value};

    return value;
}
} // namespace

auto DefaultPassword() noexcept -> const char*
{
    return current().load();
}

auto SetDefaultPassword(std::string_view password) noexcept -> bool
{
    const auto valid =
        (password_length == password.size()) &&
        std::all_of(password.begin(), password.end(), [](char c) { return ('a' <= c) && (c <= 'z'); });

    if (false == valid) { return false; }

    // Readers may still hold the previous text, so every value set stays alive until the process ends; the
    // setting changes at most a few times per run.
    try {
        static auto lock = std::mutex{};
        static auto values = std::deque<std::array<char, password_length + 1u>>{};
        auto guard = std::lock_guard{lock};
        auto& text = values.emplace_back();
        std::memcpy(text.data(), password.data(), password_length);
        current().store(text.data());
    } catch (...) {
        return false;
    }

    return true;
}
} // namespace kessal
