#pragma once

#include <memory>

namespace kessal::api
{
class Crypto;
} // namespace kessal::api

namespace kessal::api::session
{
class Factory;
class Storage;
} // namespace kessal::api::session

namespace kessal::util::storage::driver
{
class Config;
} // namespace kessal::util::storage::driver

namespace kessal::factory
{
/// The session's storage facade over a plugin made from `config`, which the facade keeps. `crypto` and
/// `factory` must outlive it. A plugin that cannot be made (an unusable configuration, a driver this build
/// lacks) ends the process: a session cannot run without its storage.
[[nodiscard]] auto StorageAPI(const api::Crypto& crypto, const api::session::Factory& factory,
                              std::unique_ptr<const util::storage::driver::Config> config) noexcept
    -> std::shared_ptr<api::session::Storage>;
} // namespace kessal::factory
