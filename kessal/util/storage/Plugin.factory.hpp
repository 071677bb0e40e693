#pragma once

#include <atomic>
#include <memory>

#include "kessal/util/storage/Types.hpp"

namespace kessal::api
{
class Crypto;
} // namespace kessal::api

namespace kessal::api::session
{
class Factory;
} // namespace kessal::api::session

namespace kessal::util::storage
{
class Plugin;
} // namespace kessal::util::storage

namespace kessal::util::storage::driver
{
class Config;
} // namespace kessal::util::storage::driver

namespace kessal::factory
{
/// The session's storage plugin over the configured primary driver; null, with an error line, when the
/// configuration is unusable, names a driver this build lacks or asks to move the tree out of one. The
/// arguments must outlive the plugin.
[[nodiscard]] auto StoragePlugin(const api::Crypto& crypto, const api::session::Factory& factory,
                                 const std::atomic<util::storage::Bucket>& bucket,
                                 const util::storage::driver::Config& config) noexcept
    -> std::shared_ptr<util::storage::Plugin>;
} // namespace kessal::factory
