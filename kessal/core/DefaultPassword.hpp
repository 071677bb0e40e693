#pragma once

#include <string_view>

namespace kessal
{
/// The library's default password: a setting of 7 lower-case letters, the same for the whole process. The
/// null password callback answers with it and the sealed-envelope code uses it when nobody can be asked.
/// Never log or show it. Any thread.
[[nodiscard]] auto DefaultPassword() noexcept -> const char*;
/// Replaces the default password for the rest of the process; call it at start, before anything is sealed or
/// unlocked. Refuses (false, nothing changed) a text that is not exactly 7 lower-case ASCII letters, since
/// data sealed with the default must stay readable by every build that keeps the same setting.
auto SetDefaultPassword(std::string_view password) noexcept -> bool;
} // namespace kessal
