#pragma once

#include <memory>

namespace kessal::api
{
class Settings;
} // namespace kessal::api

namespace kessal::api::internal
{
class Crypto;
} // namespace kessal::api::internal

namespace kessal::factory
{
/// The crypto facade of a library context, built from the context's settings (whose "crypto" section
/// it reads and completes). An exception while it is built ends the process.
[[nodiscard]] auto CryptoAPI(api::Settings& settings) noexcept -> std::unique_ptr<api::internal::Crypto>;
} // namespace kessal::factory
