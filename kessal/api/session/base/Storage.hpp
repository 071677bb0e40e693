#pragma once

#include <filesystem>
#include <memory>

#include "kessal/api/Options.hpp"
#include "kessal/crypto/symmetric/Key.hpp"

namespace kessal::api
{
class Crypto;
class Settings;
namespace crypto
{
class Seed;
} // namespace crypto
namespace internal
{
class Paths;
class Session;
} // namespace internal
} // namespace kessal::api

namespace kessal::api::session
{
class Endpoints;
class Factory;
class Storage;
class Wallet;
namespace internal
{
class Crypto;
class Factory;
} // namespace internal
} // namespace kessal::api::session

namespace kessal::network::zeromq
{
class Context;
} // namespace kessal::network::zeromq

namespace kessal::util::storage::driver
{
class Config;
} // namespace kessal::util::storage::driver

namespace kessal::api::session::base
{
/// What a session keeps on disk and the services made over it: its settings, options and data folder, the
/// storage configuration and facade, the session factory, the session's crypto services, the key of the
/// encrypted backup and the wallet, which the session class fills in.
class Storage
{
public:
    Storage(const Storage&) = delete;
    Storage(Storage&&) = delete;
    auto operator=(const Storage&) -> Storage& = delete;
    auto operator=(Storage&&) -> Storage& = delete;

protected:
    api::Settings& config_;
    const api::Options options_;
    const std::filesystem::path data_folder_;
    /// True when the data folder was new.
    const bool new_folder_;
    /// Kept by the storage facade, which owns it.
    const util::storage::driver::Config* storage_config_;
    std::unique_ptr<api::session::internal::Factory> factory_p_;
    const api::session::Factory& factory_;
    std::shared_ptr<api::session::Storage> storage_;
    std::unique_ptr<api::session::internal::Crypto> crypto_p_;
    /// Valid once `init` obtained it from the default seed.
    kessal::crypto::symmetric::Key storage_encryption_key_;
    std::unique_ptr<api::session::Wallet> wallet_;

    /// Derives the key of the encrypted backup from the default seed when the configuration names an
    /// encrypted backup folder, then starts the storage (`start`).
    auto init(const api::session::Factory& factory, const api::crypto::Seed& seeds) noexcept -> void;
    /// Prepares the backups (the encrypted one only with a valid key), finds the newest root and upgrades
    /// the stored nodes.
    auto start() noexcept -> void;
    /// Destroys the seed manager, then the session factory.
    auto cleanup() noexcept -> void;

    /// The storage configuration is read from `settings` for `dataFolder`; `factory` is the session
    /// factory, made for `session`. Every reference must outlive the object. The process ends when there is
    /// no factory or no storage facade.
    Storage(api::Crypto& crypto, const api::internal::Session& session, const api::internal::Paths& paths,
            const api::session::Endpoints& endpoints, const kessal::network::zeromq::Context& zmq,
            api::Settings& settings, api::Options&& options, const std::filesystem::path& dataFolder,
            bool newFolder, std::unique_ptr<api::session::internal::Factory> factory) noexcept(false);

    ~Storage();

private:
    static auto make_storage(const api::Crypto& crypto, const api::session::Factory& factory,
                             std::unique_ptr<const util::storage::driver::Config> config) noexcept(false)
        -> std::shared_ptr<api::session::Storage>;
};
} // namespace kessal::api::session::base
