#pragma once

#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "kessal/util/storage/Driver.hpp"
#include "kessal/util/storage/Plugin.hpp"
#include "kessal/util/storage/driver/PendingWrite.hpp"

namespace kessal::api
{
class Crypto;
} // namespace kessal::api

namespace kessal::api::session
{
class Factory;
} // namespace kessal::api::session

namespace kessal::util::storage::driver
{
class Config;
} // namespace kessal::util::storage::driver

namespace kessal::util::storage
{
class PluginPrivate final : public Plugin
{
public:
    auto Load(const Key& key, ErrorReporting checking, Writer&& out,
              const Driver* driver = nullptr) const noexcept -> bool final;
    [[nodiscard]] auto LoadRoot() const noexcept -> Key final;
    [[nodiscard]] auto Primary() const noexcept -> const Driver& final { return *primary_; }
    auto Discard() const noexcept -> void final;
    auto DoGC(const tree::GCParams& params) noexcept -> bool final;
    auto EmptyBucket(Bucket bucket) const noexcept -> bool final;
    auto FindBestRoot() noexcept -> std::optional<Key> final;
    auto InitBackup() noexcept -> void final;
    auto InitEncryptedBackup(crypto::symmetric::Key& key) noexcept -> void final;
    [[nodiscard]] auto Primary() noexcept -> Driver& final { return *primary_; }
    auto Store(std::string_view bytes, Key& key) const noexcept -> bool final;
    auto StoreRoot(const Key& root) const noexcept -> bool final;
    [[nodiscard]] auto Stopped() const noexcept -> bool final;

    /// False when the configuration named no driver this build can open; such a plugin is never handed out.
    [[nodiscard]] auto IsValid() const noexcept -> bool { return nullptr != primary_; }

    PluginPrivate(const api::Crypto& crypto, const api::session::Factory& factory,
                  const std::atomic<Bucket>& bucket, const driver::Config& config) noexcept;
    ~PluginPrivate() final;

private:
    static constexpr auto copy_batch_ = std::size_t{100};

    const api::Crypto& crypto_;
    const api::session::Factory& factory_;
    const std::atomic<Bucket>& current_bucket_;
    const driver::Config& config_;
    std::unique_ptr<Driver> primary_;
    std::vector<std::unique_ptr<Driver>> backup_;
    std::vector<const Driver*> drivers_;
    mutable std::mutex root_lock_;
    mutable Key root_;
    mutable std::mutex queue_lock_;
    mutable driver::PendingWrite queue_;
    std::atomic<bool> stopped_;
    std::promise<void> searched_promise_;
    std::shared_future<void> searched_;

    /// Copies the objects the tree under `root` keeps alive, read from the drivers with `from` searched
    /// first, into the `to` bucket of `only` (every driver when null), in writes of at most 100 objects; the
    /// last write also commits `root` when `commit` is set.
    auto copy_tree(const Key& root, Bucket from, Bucket to, const Driver* only, bool commit) const noexcept
        -> bool;
    [[nodiscard]] auto digest(std::string_view bytes, kessal::Hash& out) const noexcept -> bool;
    [[nodiscard]] auto make_driver(std::string_view name) const noexcept -> std::unique_ptr<Driver>;
    auto load(const Driver& driver, const Key& key, Search order, Writer&& out) const noexcept -> bool;
    auto synchronize(const Key& best) const noexcept -> void;
    auto queued(const Key& key, Writer& out) const noexcept -> bool;
};
} // namespace kessal::util::storage
