#include "kessal/util/storage/PluginPrivate.hpp"

#include <algorithm>
#include <atomic>
#include <optional>
#include <source_location>
#include <stdexcept>
#include <string>

#include "kessal/api/Crypto.hpp"
#include "kessal/api/crypto/Hash.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/crypto/Types.hpp"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/storage/Plugin.factory.hpp"
#include "kessal/util/storage/driver/Config.hpp"
#include "kessal/util/storage/driver/Factory.hpp"
#include "kessal/util/storage/tree/Root.hpp"

namespace kessal::util::storage
{
namespace
{
/// True for the plugins this build has; logs why any other name cannot be used.
auto compiled_in(std::string_view name) noexcept -> bool
{
    if ((driver::Config::memory_plugin_ == name) || (driver::Config::default_plugin_ == name)) {
        return true;
    }

    if ("sqlite" == name) {
        LogError()(std::source_location::current())("Sqlite3 driver not compiled in.").Flush();
    } else if ("fs" == name) {
        LogError()(std::source_location::current())("Filesystem driver not compiled in.").Flush();
    } else {
        LogError()(std::source_location::current())("unknown storage plugin \"")(name)("\"").Flush();
    }

    return false;
}

auto level(ErrorReporting checking) noexcept -> const Logger&
{
    return (ErrorReporting::verbose == checking) ? LogError() : LogTrace();
}
} // namespace

PluginPrivate::PluginPrivate(const api::Crypto& crypto, const api::session::Factory& factory,
                             const std::atomic<Bucket>& bucket, const driver::Config& config) noexcept
    : crypto_(crypto)
    , factory_(factory)
    , current_bucket_(bucket)
    , config_(config)
    , primary_()
    , backup_()
    , drivers_()
    , root_lock_()
    , root_()
    , queue_lock_()
    , queue_()
    , stopped_(false)
    , searched_promise_()
    , searched_(searched_promise_.get_future().share())
{
    if (false == crypto_.Hash().HasherBasic(kessal::crypto::HashType::Sha256).IsValid()) {
        broken_invariant_stream()("unable to obtain a valid hasher for ")(
            kessal::crypto::print(kessal::crypto::HashType::Sha256))
            .Abort();
    }

    if (false == config_.usable_) {
        LogError()(std::source_location::current())("the storage configuration is unusable").Flush();

        return;
    }

    if (config_.migrate_plugin_) {
        // The LMDB driver is the only persistent one and the configuration never asks to move a tree into or
        // out of memory, so a requested move always involves a driver this build lacks. Starting on an empty
        // tree would hide the stored one: storage stays unavailable instead.
        (void)compiled_in(config_.previous_primary_plugin_);
        (void)compiled_in(config_.primary_plugin_);
        LogError()(std::source_location::current())("Failed to migrate from primary driver ")(
            config_.previous_primary_plugin_)(" to ")(config_.primary_plugin_)
            .Flush();

        return;
    }

    primary_ = make_driver(config_.primary_plugin_);

    if (nullptr == primary_) {
        LogError()(std::source_location::current())("no usable primary storage driver ")(
            config_.primary_plugin_)
            .Flush();

        return;
    }

    drivers_.emplace_back(primary_.get());

    for (const auto& backup : backup_) {
        drivers_.emplace_back(backup.get());
    }
}

auto PluginPrivate::make_driver(std::string_view name) const noexcept -> std::unique_ptr<Driver>
{
    if (driver::Config::memory_plugin_ == name) {
        LogVerbose()(std::source_location::current())("Initializing primary MemDB plugin.").Flush();

        return factory::StorageMemDB(crypto_, config_);
    } else if (driver::Config::default_plugin_ == name) {
        LogVerbose()(std::source_location::current())("Initializing primary LMDB plugin.").Flush();

        return factory::StorageLMDB(crypto_, config_);
    }

    (void)compiled_in(name);

    return {};
}

auto PluginPrivate::digest(std::string_view bytes, kessal::Hash& out) const noexcept -> bool
{
    auto hasher = crypto_.Hash().HasherBasic(kessal::crypto::HashType::Sha256);

    return hasher(bytes, out.WriteInto());
}

auto PluginPrivate::load(const Driver& driver, const Key& key, Search order, Writer&& out) const noexcept
    -> bool
{
    const auto* hash = std::get_if<kessal::Hash>(&key);

    if (nullptr == hash) { return driver.Load(LogTrace(), key, order, std::move(out)); }

    // Objects are named by their digest: bytes that no longer hash to their name are damaged and refused.
    auto bytes = std::string{};

    if (false == driver.Load(LogTrace(), key, order, writer(bytes))) { return false; }

    auto check = kessal::Hash{};

    if ((false == digest(bytes, check)) || (check != *hash)) {
        LogError()(std::source_location::current())("object ")(key)(" held by ")(driver.Description())(
            " driver does not match its hash and is refused")
            .Flush();

        return false;
    }

    return copy(bytes, std::move(out));
}

auto PluginPrivate::Load(const Key& key, ErrorReporting checking, Writer&& out,
                         const Driver* driver) const noexcept -> bool
{
    const auto order = get_search_order(current_bucket_.load());
    const auto& log = level(checking);

    if (nullptr != driver) {
        if (load(*driver, key, order, std::move(out))) { return true; }

        log(std::source_location::current())("key ")(key)(" not found by ")(driver->Description())(" driver")
            .Flush();

        return false;
    }

    if (queued(key, out)) { return true; }

    for (const auto* d : drivers_) {
        if (load(*d, key, order, std::move(out))) { return true; }

        log(std::source_location::current())("key ")(key)(" not found by ")(d->Description())(" driver")
            .Flush();
    }

    log(std::source_location::current())("key ")(key)(" not found by any driver").Flush();

    return false;
}

auto PluginPrivate::queued(const Key& key, Writer& out) const noexcept -> bool
{
    // Objects stored since the last commit are already named by the nodes that stored them.
    auto lock = std::lock_guard{queue_lock_};
    const auto keys = queue_.Keys();

    for (auto i = keys.size(); i > 0u; --i) {
        if (keys[i - 1u] == key) {
            queue_.RecalculateViews();

            return copy(queue_.Data()[i - 1u], std::move(out));
        }
    }

    return false;
}

auto PluginPrivate::LoadRoot() const noexcept -> Key
{
    searched_.wait();
    auto lock = std::lock_guard{root_lock_};

    return root_;
}

auto PluginPrivate::EmptyBucket(Bucket bucket) const noexcept -> bool
{
    auto output = false;

    if (stopped_.load()) {
        LogError()(std::source_location::current())("the storage is stopped: no bucket is emptied").Flush();

        return output;
    }

    for (const auto* d : drivers_) {
        if (d->EmptyBucket(bucket)) {
            output = true;
        } else {
            LogError()(std::source_location::current())("error emptying bucket in ")(d->Description())(
                " driver")
                .Flush();
        }
    }

    return output;
}

auto PluginPrivate::copy_tree(const Key& root, Bucket from, Bucket to, const Driver* only,
                              bool commit) const noexcept -> bool
{
    try {
        auto keys = tree::Node::Keys{};
        {
            // A root of its own, so that reading the record moves no bucket the session uses.
            auto bucket = std::atomic<Bucket>{from};

            if (false == tree::Root{crypto_, factory_, *this, root, bucket}.Dump(keys)) {
                throw std::runtime_error{"failed to query hash list"};
            }
        }

        std::erase_if(keys, [](const auto& key) { return false == is_valid(key); });
        LogTrace()(std::source_location::current())("copying ")(keys.size())(" objects").Flush();
        const auto order = get_search_order(from);
        const auto write = [&](const driver::PendingWrite& batch, bool last) {
            auto output = false;

            for (const auto* d : drivers_) {
                if ((nullptr != only) && (only != d)) { continue; }

                const auto done =
                    (last && commit) ? d->Commit(root, batch.Get(), to) : d->Store(batch.Get(), to);

                if (done) {
                    output = true;
                } else {
                    LogError()(std::source_location::current())("error storing to ")(d->Description())(
                        " driver")
                        .Flush();
                }
            }

            if (false == output) { throw std::runtime_error{"failed to save batch"}; }
        };
        auto batch = driver::PendingWrite{};
        auto i = std::size_t{0};

        do {
            batch.Reset();
            const auto end = std::min(keys.size(), i + copy_batch_);

            for (; i < end; ++i) {
                const auto& key = keys[i];
                auto out = batch.Add(key);
                auto loaded = false;

                // A failed load leaves the writer untouched, so the next driver fills the same slot.
                for (const auto* d : drivers_) {
                    if (load(*d, key, order, std::move(out))) {
                        loaded = true;

                        break;
                    }
                }

                if (false == loaded) { throw std::runtime_error{"failed to load item " + to_string(key)}; }
            }

            batch.RecalculateViews();
            write(batch, i == keys.size());
        } while (i < keys.size());

        return true;
    } catch (const std::exception& e) {
        LogError()(std::source_location::current())(e.what()).Flush();

        return false;
    }
}

auto PluginPrivate::synchronize(const Key& best) const noexcept -> void
{
    auto bucket = std::atomic<Bucket>{Bucket::left};

    try {
        // Only the bucket the best root record names is wanted from it.
        (void)tree::Root{crypto_, factory_, *this, best, bucket};
    } catch (const std::exception& e) {
        LogError()(std::source_location::current())(e.what()).Flush();

        return;
    }

    for (const auto* d : drivers_) {
        if (d->LoadRoot() == best) { continue; }

        LogConsole()(std::source_location::current())("synchronizing ")(d->Description())(
            " driver which is uninitialized or out of date")
            .Flush();

        if (copy_tree(best, bucket.load(), bucket.load(), d, true)) {
            LogConsole()(std::source_location::current())("successfully synchronised ")(d->Description())(
                " driver leaf nodes")
                .Flush();
        } else {
            LogError()(std::source_location::current())("failed to synchronize ")(d->Description())(
                " driver leaf nodes")
                .Flush();
        }
    }
}

auto PluginPrivate::Discard() const noexcept -> void
{
    auto lock = std::lock_guard{queue_lock_};
    queue_.Reset();
}

auto PluginPrivate::DoGC(const tree::GCParams& params) noexcept -> bool
{
    if (stopped_.load()) {
        LogError()(std::source_location::current())("the storage is stopped: nothing is collected").Flush();

        return false;
    }

    const auto retired = params.from_;
    const auto destination = next(retired);
    LogTrace()(std::source_location::current())("migrating all active objects from ")(print(retired))(" to ")(
        print(destination))
        .Flush();

    if (false == copy_tree(params.root_, retired, destination, nullptr, false)) { return false; }

    LogTrace()(std::source_location::current())("purging stale bucket ")(print(retired)).Flush();

    return EmptyBucket(retired);
}

auto PluginPrivate::FindBestRoot() noexcept -> std::optional<Key>
{
    auto output = std::optional<Key>{Key{}};

    if (drivers_.empty()) {
        LogError()(std::source_location::current())(" no storage drivers instantiated").Flush();
    } else {
        LogTrace()(std::source_location::current())("searching ")(drivers_.size())(
            " drivers for best root hash")
            .Flush();
        auto best = std::optional<std::size_t>{};
        auto best_revision = std::int64_t{0};

        for (auto i = std::size_t{0}; i < drivers_.size(); ++i) {
            const auto& d = *drivers_[i];
            const auto key = d.LoadRoot();

            if (false == is_valid(key)) { continue; }

            const auto revision = tree::Root::CheckSequence(*this, key, d);

            if (false == revision.has_value()) {
                // Taking the folder for an empty one would let the next commit replace the tree and the next
                // collection delete it.
                LogError()(std::source_location::current())("the storage root ")(key)(" held by the ")(
                    d.Description())(" driver in ")(config_.path_.string())(
                    " is damaged: the storage is stopped and nothing will be written to it")
                    .Flush();
                stopped_.store(true);
                output.reset();

                break;
            }

            LogTrace()(std::source_location::current())(d.Description())(" driver has root hash ")(
                key)(" and revision ")(*revision)
                .Flush();

            // A version 1 root has no sequence: it still names a tree.
            if ((false == best.has_value()) || (*revision > best_revision)) {
                best = i;
                best_revision = *revision;
            }
        }

        if (false == output.has_value()) {
            // Stopped: nothing is published.
        } else if (false == best.has_value()) {
            LogTrace()(std::source_location::current())("initializing empty database").Flush();
        } else {
            LogTrace()(std::source_location::current())(drivers_[best.value()]->Description())(" at index ")(
                best.value())(" has best root hash")
                .Flush();
            output = drivers_[best.value()]->LoadRoot();
            {
                auto lock = std::lock_guard{root_lock_};
                root_ = *output;
            }
            if (1u < drivers_.size()) { synchronize(*output); }

            LogTrace()(std::source_location::current())("best root hash is ")(*output).Flush();
        }
    }

    try {
        searched_promise_.set_value();
    } catch (...) {
        // Only a second search gets here; the first one already released the waiters.
    }

    return output;
}

auto PluginPrivate::InitBackup() noexcept -> void
{
    if (config_.fs_backup_directory_.empty()) { return; }

    LogError()(std::source_location::current())("Filesystem driver not compiled in.").Flush();
}

auto PluginPrivate::InitEncryptedBackup(crypto::symmetric::Key&) noexcept -> void
{
    if (config_.fs_encrypted_backup_directory_.empty()) { return; }

    LogError()(std::source_location::current())("Filesystem driver not compiled in.").Flush();
}

auto PluginPrivate::Store(std::string_view bytes, Key& key) const noexcept -> bool
{
    auto hash = kessal::Hash{};

    if (false == digest(bytes, hash)) {
        key = std::monostate{};
        LogError()(std::source_location::current())("failed to calculate hash for item").Flush();

        return false;
    }

    key = hash;
    LogTrace()(std::source_location::current())("queueing hash ")(key)(" for next save").Flush();

    try {
        auto lock = std::lock_guard{queue_lock_};
        queue_.Add(key, bytes);

        return true;
    } catch (...) {
        LogError()(std::source_location::current())("unable to queue item").Flush();

        return false;
    }
}

auto PluginPrivate::Stopped() const noexcept -> bool
{
    searched_.wait();

    return stopped_.load();
}

auto PluginPrivate::StoreRoot(const Key& root) const noexcept -> bool
{
    LogTrace()(std::source_location::current())("committing queue and updating root hash to ")(root).Flush();
    // The queue is committed where it is: emptied after a commit, it keeps the buffers of its values for the
    // objects of the next one.
    auto lock = std::lock_guard{queue_lock_};
    auto output = false;

    if (stopped_.load()) {
        LogError()(std::source_location::current())("the storage is stopped: nothing is committed").Flush();
    } else if (false == is_valid(root)) {
        // Every tree has a root record: a blank key would hide the stored tree.
        LogError()(std::source_location::current())("a blank storage root is never committed").Flush();
    } else {
        queue_.RecalculateViews();
        const auto bucket = current_bucket_.load();

        for (const auto* d : drivers_) {
            if (d->Commit(root, queue_.Get(), bucket)) {
                output = true;
            } else {
                LogError()(std::source_location::current())("error committing to ")(d->Description())(
                    " driver")
                    .Flush();
            }
        }
    }

    // A failed commit leaves nothing queued: its objects belong to a change that is reported as failed, and
    // must not reach the drivers with a later one. The published root still names a tree the drivers hold.
    queue_.Reset();

    if (output) {
        auto rlock = std::lock_guard{root_lock_};
        root_ = root;
    }

    return output;
}

PluginPrivate::~PluginPrivate()
{
    drivers_.clear();
    backup_.clear();
    primary_.reset();
}
} // namespace kessal::util::storage

namespace kessal::factory
{
auto StoragePlugin(const api::Crypto& crypto, const api::session::Factory& factory,
                   const std::atomic<util::storage::Bucket>& bucket,
                   const util::storage::driver::Config& config) noexcept
    -> std::shared_ptr<util::storage::Plugin>
{
    auto out = std::make_shared<util::storage::PluginPrivate>(crypto, factory, bucket, config);

    if (false == out->IsValid()) { return {}; }

    return out;
}
} // namespace kessal::factory
