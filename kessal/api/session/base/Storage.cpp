#include "kessal/api/session/base/Storage.hpp"

#include <source_location>
#include <stdexcept>
#include <utility>

#include "kessal/api/Crypto.hpp"
#include "kessal/api/crypto/Seed.hpp"
#include "kessal/api/session/Crypto.factory.hpp"
#include "kessal/api/session/Crypto.internal.hpp"
#include "kessal/api/session/Factory.hpp"
#include "kessal/api/session/Factory.internal.hpp"
#include "kessal/api/session/Storage.factory.hpp"
#include "kessal/api/session/Storage.internal.hpp"
#include "kessal/api/session/Wallet.hpp"
#include "kessal/core/PasswordPrompt.hpp"
#include "kessal/identifier/Generic.hpp"
#include "kessal/identifier/HDSeed.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/storage/driver/Config.hpp"

namespace kessal::api::session::base
{
namespace
{
auto require_factory(const std::unique_ptr<api::session::internal::Factory>& factory) noexcept
    -> const api::session::Factory&
{
    if (nullptr == factory) { util::assertion_failure(); }

    return factory->SessionPublic();
}
} // namespace

Storage::Storage(api::Crypto& crypto, const api::internal::Session& session,
                 const api::internal::Paths& paths, const api::session::Endpoints& endpoints,
                 const kessal::network::zeromq::Context& zmq, api::Settings& settings, api::Options&& options,
                 const std::filesystem::path& dataFolder, bool newFolder,
                 std::unique_ptr<api::session::internal::Factory> factory) noexcept(false)
    : config_(settings)
    , options_(std::move(options))
    , data_folder_(dataFolder)
    , new_folder_(newFolder)
    , storage_config_(nullptr)
    , factory_p_(std::move(factory))
    , factory_(require_factory(factory_p_))
    , storage_([&] {
        auto config =
            std::make_unique<const util::storage::driver::Config>(paths, settings, options_, data_folder_);
        storage_config_ = config.get();

        return make_storage(crypto, factory_, std::move(config));
    }())
    , crypto_p_(factory::SessionCryptoAPI(crypto, session, endpoints, factory_, *storage_, zmq))
    , storage_encryption_key_()
    , wallet_()
{
    if (nullptr == crypto_p_) { util::assertion_failure(); }
}

auto Storage::make_storage(const api::Crypto& crypto, const api::session::Factory& factory,
                           std::unique_ptr<const util::storage::driver::Config> config) noexcept(false)
    -> std::shared_ptr<api::session::Storage>
{
    auto out = factory::StorageAPI(crypto, factory, std::move(config));

    // The facade said why.
    if (nullptr == out) { throw std::runtime_error{"the session has no storage"}; }

    return out;
}

auto Storage::init(const api::session::Factory& factory, const api::crypto::Seed& seeds) noexcept -> void
{
    if (false == storage_config_->fs_encrypted_backup_directory_.empty()) {
        // The seed is read from the storage, whose reads wait until its newest root has been found.
        storage_->Internal().start();
        const auto seed = seeds.DefaultSeed().first;

        if (seed.empty()) {
            util::LogError()(std::source_location::current())("No default seed.").Flush();
        } else {
            util::LogError()(std::source_location::current())("Default seed is: ")(
                seed, static_cast<const api::Crypto&>(*crypto_p_))(".")
                .Flush();
        }

        try {
            const auto reason = factory.PasswordPrompt("Initializaing storage encryption");
            storage_encryption_key_ = seeds.GetStorageKey(seed, reason);

            if (storage_encryption_key_.IsValid()) {
                util::LogDetail()(std::source_location::current())("Obtained storage key ")(
                    storage_encryption_key_.ID(reason), static_cast<const api::Crypto&>(*crypto_p_))
                    .Flush();
            } else {
                util::LogError()(std::source_location::current())("Failed to load storage key ")(
                    seed, static_cast<const api::Crypto&>(*crypto_p_))(".")
                    .Flush();
            }
        } catch (const std::exception& e) {
            util::LogError()(std::source_location::current())("Failed to load storage key ")(
                seed, static_cast<const api::Crypto&>(*crypto_p_))(": ")(e.what())
                .Flush();
        }
    }

    start();
}

auto Storage::start() noexcept -> void
{
    if (nullptr == storage_) { util::assertion_failure(); }

    const auto& storage = storage_->Internal();
    storage.InitBackup();

    if (storage_encryption_key_.IsValid()) { storage.InitEncryptedBackup(storage_encryption_key_); }

    storage.start();
    storage.Upgrade();
}

auto Storage::cleanup() noexcept -> void
{
    if (nullptr != crypto_p_) { crypto_p_->Cleanup(); }

    factory_p_.reset();
}

Storage::~Storage() = default;
} // namespace kessal::api::session::base
