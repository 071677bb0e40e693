#pragma once

#include <memory>

namespace kessal::api
{
class Settings;
} // namespace kessal::api

namespace kessal::api::crypto
{
class Config;
} // namespace kessal::api::crypto

namespace kessal::factory
{
/// Reads the eight settings of section "crypto", writes each missing one with its default and saves the
/// file. `settings` must outlive the result. An exception while reading ends the process.
[[nodiscard]] auto CryptoConfig(api::Settings& settings) noexcept -> std::unique_ptr<api::crypto::Config>;
} // namespace kessal::factory
