#pragma once

namespace kessal::api
{
class Context;
class Options;
} // namespace kessal::api

namespace kessal::util
{
class Logger;
class PasswordCaller;
} // namespace kessal::util

namespace kessal
{
/// Starts the library on the options' data folder and returns its context, which lives until shutdown().
/// `caller` (may be null: no password is ever asked) must outlive the library. Throws std::runtime_error
/// with "Context is already initialized" when the library already runs, with "startup interrupted" when a
/// shutdown overtook the start, and with the reason when the library refused to start (its data folder is
/// held by another process, for one); nothing is left running then. Progress goes to `logger`.
auto start(const util::Logger& logger, const api::Options& options, util::PasswordCaller* caller = nullptr)
    -> const api::Context&;
auto start(const api::Options& options, util::PasswordCaller* caller = nullptr) -> const api::Context&;
/// Stops the library and returns once it has stopped; returns at once, quietly, when it does not run.
auto shutdown() noexcept -> void;
} // namespace kessal
