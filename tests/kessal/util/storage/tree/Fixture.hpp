#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "kessal/api/Options.hpp"
#include "kessal/api/Paths.factory.hpp"
#include "kessal/api/Settings.factory.hpp"
#include "kessal/api/Settings.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/protobuf/StorageRoot.pb.h"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/storage/Plugin.factory.hpp"
#include "kessal/util/storage/Plugin.hpp"
#include "kessal/util/storage/driver/Config.hpp"
#include "tests/kessal/doubles/Identity.hpp"
#include "tests/support/TempDir.hpp"

namespace test
{
/// The shared identity session with a storage plugin over a fresh LMDB folder per test.
class StorageTree : public Identity
{
protected:
    TempDir temp_;
    kessal::api::internal::Paths paths_{kessal::factory::Paths(temp_.Path())};
    std::atomic<kessal::util::storage::Bucket> bucket_{kessal::util::storage::Bucket::left};
    std::unique_ptr<kessal::util::storage::driver::Config> config_;
    std::shared_ptr<kessal::util::storage::Plugin> plugin_;
    std::int64_t sequence_{0};

    auto crypto() const -> const kessal::api::Crypto& { return api().Crypto(); }
    auto factory() const -> const kessal::api::session::Factory& { return api().Factory(); }
    auto plugin() const -> const kessal::util::storage::Plugin& { return *plugin_; }

    /// (Re)opens the plugin, as a restarted session would.
    auto open() -> void
    {
        plugin_.reset();
        config_.reset();
        auto settings =
            kessal::api::Settings{kessal::factory::Settings(paths_, paths_.ClientConfigFilePath(0))};
        config_ = std::make_unique<kessal::util::storage::driver::Config>(
            paths_, settings, kessal::api::Options{}, paths_.ClientDataFolder(0));
        plugin_ = kessal::factory::StoragePlugin(crypto(), factory(), bucket_, *config_);
        (void)plugin_->FindBestRoot();
    }
    /// Commits every queued object under a root record that names `node` as its tree, so that a reopened
    /// plugin finds a sound root (a node's own record is no root record).
    auto commit(const kessal::util::storage::Key& node) -> bool
    {
        auto record = kessal::protobuf::StorageRoot{};
        record.set_version(3);
        kessal::util::storage::write(node, *record.mutable_items());
        record.set_sequence(++sequence_);
        auto root = kessal::util::storage::Key{};

        return plugin_->Store(record.SerializeAsString(), root) && plugin_->StoreRoot(root);
    }
    /// The stored bytes of a key.
    auto bytes(const kessal::util::storage::Key& key) const -> std::string
    {
        auto out = std::string{};
        return plugin_->Load(key, kessal::util::storage::ErrorReporting::silent, kessal::util::writer(out))
                   ? out
                   : std::string{};
    }

    auto SetUp() -> void override { open(); }
    auto TearDown() -> void override
    {
        plugin_.reset();
        config_.reset();
    }
};
} // namespace test
