#include "kessal/api/session/Storage.imp.hpp"

#include <exception>
#include <source_location>
#include <stdexcept>
#include <utility>

#include "kessal/api/session/Basic.hpp"
#include "kessal/api/session/Storage.factory.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/storage/Plugin.factory.hpp"
#include "kessal/util/storage/Plugin.hpp"
#include "kessal/util/storage/driver/Config.hpp"
#include "kessal/util/storage/tree/Nym.hpp"
#include "kessal/util/storage/tree/Nyms.hpp"
#include "kessal/util/storage/tree/Root.hpp"
#include "kessal/util/storage/tree/Trunk.hpp"

namespace kessal::factory
{
auto StorageAPI(const api::Crypto& crypto, const api::session::Factory& factory,
                std::unique_ptr<const util::storage::driver::Config> config) noexcept
    -> std::shared_ptr<api::session::Storage>
{
    if (nullptr == config) { util::broken_invariant("a storage facade is given its configuration"); }

    try {
        return std::make_shared<api::session::imp::Storage>(crypto, factory, std::move(config));
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return {};
    }
}
} // namespace kessal::factory

namespace kessal::api::session::imp
{
using util::LogError;
using util::storage::ErrorReporting;

Storage::Storage(const api::Crypto& crypto, const api::session::Factory& factory,
                 std::unique_ptr<const util::storage::driver::Config> config) noexcept(false)
    : crypto_(crypto)
    , factory_(factory)
    , config_(std::move(config))
    , gc_interval_(config_->gc_interval_)
    , write_lock_()
    , root_node_()
    , primary_bucket_(util::storage::Bucket::left)
    , plugin_(factory::StoragePlugin(crypto_, factory_, primary_bucket_, *config_))
{
    if (nullptr == plugin_) {
        throw std::runtime_error{config_->path_.empty()
                                     ? std::string{"the storage cannot be opened: it has no folder"}
                                     : "the storage in " + config_->path_.string() + " cannot be opened"};
    }
}

auto Storage::root() const noexcept -> std::shared_ptr<Root>
{
    // A damaged root was reported by the search: a blank tree must not take its place. The search is waited
    // for before the lock is taken.
    if (plugin_->Stopped()) { return nullptr; }

    auto lock = std::unique_lock{write_lock_};

    return root(lock);
}

auto Storage::root(const std::unique_lock<std::mutex>& lock) const noexcept -> std::shared_ptr<Root>
{
    if (false == verify_write_lock(lock)) {
        util::broken_invariant("the storage root is found under the facade's write lock");
    }

    if (nullptr == root_node_) {
        try {
            root_node_ =
                std::make_shared<Root>(crypto_, factory_, *plugin_, plugin_->LoadRoot(), primary_bucket_);
        } catch (const std::exception& e) {
            LogError()(std::source_location::current())("the storage root cannot be read: ")(e.what())
                .Flush();

            return nullptr;
        }
    }

    return root_node_;
}

auto Storage::visit(const std::function<void(const Root&)>& read) const noexcept -> bool
{
    // Held for the whole read: a failed change may replace the tree meanwhile.
    const auto root = this->root();

    if (nullptr == root) { return false; }

    try {
        read(*root);

        return true;
    } catch (const std::exception& e) {
        LogError()(std::source_location::current())("storage read failed: ")(e.what()).Flush();

        return false;
    }
}

auto Storage::edit(const Change& change) const noexcept -> bool
{
    if (plugin_->Stopped()) { return false; }

    auto lock = std::unique_lock{write_lock_};
    const auto root = this->root(lock);

    if (nullptr == root) { return false; }

    auto done = false;

    try {
        // A change that reports nothing done commits nothing.
        done = change(*root) && save(root.get(), lock);
    } catch (const std::exception& e) {
        LogError()(std::source_location::current())("storage change failed: ")(e.what()).Flush();
    }

    if (false == done) { discard(lock); }

    return done;
}

auto Storage::discard(const std::unique_lock<std::mutex>& lock) const noexcept -> void
{
    if (false == verify_write_lock(lock)) {
        util::broken_invariant("the storage tree is discarded under the facade's write lock");
    }

    // Whatever a failed change left in the tree and the queue must never reach a later commit: the next use
    // reads the tree again from the published root.
    plugin_->Discard();
    root_node_.reset();
}

auto Storage::nym_node(const Root& root, const identifier::Nym& nym) noexcept(false)
    -> const util::storage::tree::Nym&
{
    const auto* out = root.Trunk().Nyms().Nym(nym);

    if (nullptr == out) { throw std::runtime_error{"the nym's stored records cannot be read"}; }

    return *out;
}

auto Storage::nym_exists(const identifier::Nym& nym, std::string_view ending) const noexcept -> bool
{
    if (read([&](const Root& root) { return root.Trunk().Nyms().Exists(nym); }, false)) { return true; }

    LogError()(std::source_location::current())("Nym ")(nym, crypto_)(ending).Flush();

    return false;
}

auto Storage::edit_nym(const identifier::Nym& nym,
                       const std::function<bool(util::storage::tree::Nym&)>& change) const noexcept -> bool
{
    return edit([&](Root& root) {
        auto trunk = root.mutable_Trunk();
        auto nyms = trunk.get().mutable_Nyms();
        auto node = nyms.get().mutable_Nym(nym);

        return node.has_value() && change(node->get());
    });
}

auto Storage::save(Root* root, std::unique_lock<std::mutex>& lock) const noexcept -> bool
{
    if ((false == verify_write_lock(lock)) || (nullptr == root)) {
        util::broken_invariant("the storage root is committed under the facade's write lock");
    }

    if (plugin_->StoreRoot(root->util::storage::tree::Node::Root())) { return true; }

    LogError()(std::source_location::current())("the new storage root was not committed").Flush();

    return false;
}

auto Storage::verify_write_lock(const std::unique_lock<std::mutex>& lock) const noexcept -> bool
{
    if (lock.mutex() != &write_lock_) {
        LogError()(std::source_location::current())("Incorrect mutex.").Flush();

        return false;
    }

    if (false == lock.owns_lock()) {
        LogError()(std::source_location::current())("Lock not owned.").Flush();

        return false;
    }

    return true;
}

auto Storage::InitBackup() const noexcept -> void
{
    plugin_->InitBackup();
}

auto Storage::InitEncryptedBackup(kessal::crypto::symmetric::Key& key) const noexcept -> void
{
    plugin_->InitEncryptedBackup(key);
}

auto Storage::start() const noexcept -> void
{
    if (false == plugin_->FindBestRoot().has_value()) {
        LogError()(std::source_location::current())("the storage in ")(config_->path_.string())(
            " is stopped: its root record is damaged, and nothing will be read from or written to it")
            .Flush();
    }
}

auto Storage::Upgrade() const noexcept -> void
{
    // A start with nothing to raise commits nothing.
    (void)edit([](Root& root) { return root.Upgrade(); });
}

auto Storage::Start(std::shared_ptr<const api::session::Basic> session, std::string_view shutdown) const
    noexcept(false) -> void
{
    Start(std::move(session), shutdown, util::storage::tree::Schedule::FromInterval(gc_interval_));
}

auto Storage::Start(std::shared_ptr<const api::session::Basic> session, std::string_view shutdown,
                    const util::storage::tree::Schedule& schedule) const noexcept(false) -> void
{
    auto me = shared_from_this();

    if (nullptr == me) { util::broken_invariant("the storage facade is shared"); }

    util::storage::tree::Actor::Start(std::move(session), std::move(me), shutdown, schedule);
}

auto Storage::GCStatus() const noexcept -> util::storage::tree::GCParams
{
    return read([](const Root& root) { return root.GCStatus(); }, util::storage::tree::GCParams{});
}

auto Storage::StartGC() const noexcept -> std::optional<util::storage::tree::GCParams>
{
    auto out = std::optional<util::storage::tree::GCParams>{};
    const auto committed = edit([&](Root& root) {
        out = root.StartGC();

        return true;
    });

    if (false == committed) {
        // The root marked a collection that was never published: clear the mark, or every later check would
        // find a collection running.
        if (out.has_value()) { FinishGC(false); }

        return std::nullopt;
    }

    return out;
}

auto Storage::DoGC(const util::storage::tree::GCParams& params) const noexcept -> bool
{
    return plugin_->DoGC(params);
}

auto Storage::FinishGC(bool success) const noexcept -> void
{
    (void)edit([&](Root& root) {
        root.FinishGC(success);

        return true;
    });
}

Storage::~Storage() = default;
} // namespace kessal::api::session::imp
