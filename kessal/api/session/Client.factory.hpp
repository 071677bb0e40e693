#pragma once

#include <atomic>
#include <filesystem>
#include <memory>

#include "kessal/api/Options.hpp"
#include "kessal/util/alloc/Strategy.hpp"

namespace kessal::api
{
class Context;
class Crypto;
class Settings;
} // namespace kessal::api

namespace kessal::api::session::internal
{
class Client;
} // namespace kessal::api::session::internal

namespace kessal::factory
{
/// Builds client session `instance` of the library context `parent`, keeping its data in `dataFolder` (new
/// when `newFolder`) and its settings in `config`; its services run while `running` holds. Empty, with an
/// error line, when the session cannot be built.
[[nodiscard]] auto ClientSession(const api::Context& parent, const std::atomic<bool>& running,
                                 api::Options args, api::Settings& config, api::Crypto& crypto,
                                 const std::filesystem::path& dataFolder, int instance, bool newFolder,
                                 util::alloc::Strategy alloc) noexcept
    -> std::shared_ptr<api::session::internal::Client>;
} // namespace kessal::factory
