#pragma once

#include <memory>

namespace kessal::api
{
class Crypto;
} // namespace kessal::api

namespace kessal::util::storage
{
class Driver;
} // namespace kessal::util::storage

namespace kessal::util::storage::driver
{
class Config;
} // namespace kessal::util::storage::driver

namespace kessal::factory
{
/// The LMDB driver over the configured folder, which must exist; null when the database cannot be opened.
[[nodiscard]] auto StorageLMDB(const api::Crypto& crypto,
                               const util::storage::driver::Config& config) noexcept
    -> std::unique_ptr<util::storage::Driver>;
/// The in-memory driver: empty at every start.
[[nodiscard]] auto StorageMemDB(const api::Crypto& crypto,
                                const util::storage::driver::Config& config) noexcept
    -> std::unique_ptr<util::storage::Driver>;
} // namespace kessal::factory
