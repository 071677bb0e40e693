#include "kessal/util/storage/tree/Root.hpp"

#include <chrono>
#include <optional>
#include <source_location>
#include <stdexcept>
#include <string>

#include "kessal/protobuf/StorageRoot.pb.h"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/storage/Driver.hpp"
#include "kessal/util/storage/tree/Node.imp.hpp"
#include "kessal/util/storage/tree/Trunk.hpp"

namespace kessal::util::storage::tree
{
namespace
{
auto now() noexcept -> Time
{
    return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}
} // namespace

Root::Root(const api::Crypto& crypto, const api::session::Factory& factory, const Plugin& storage,
           const Key& hash, std::atomic<Bucket>& bucket) noexcept(false)
    : Node(crypto, factory, storage, hash,
           "kessal::storage::tree::Root::Root(const api::Crypto &, const api::session::Factory &, const "
           "Plugin "
           "&, const Hash &, std::atomic<Bucket> &)",
           current_version_)
    , current_bucket_(bucket)
    , sequence_(0)
    , gc_()
    , trunk_lock_()
    , trunk_hash_()
    , trunk_()
{
    if (is_valid(hash)) {
        init(hash);
    } else {
        blank();
    }
}

auto Root::CheckSequence(const Plugin& plugin, const Key& hash, const Driver& driver) noexcept
    -> std::optional<std::int64_t>
{
    auto bytes = std::string{};

    // The plugin refuses bytes that no longer hash to their key.
    if (false == plugin.Load(hash, ErrorReporting::verbose, writer(bytes), &driver)) {
        LogError()(std::source_location::current())("the root record ")(hash)(" cannot be read from the ")(
            driver.Description())(" driver")
            .Flush();

        return std::nullopt;
    }

    const auto record = protobuf::Factory<protobuf::StorageRoot>(bytes.data(), bytes.size());

    if (false == protobuf::syntax::check(LogError(), record)) {
        LogError()(std::source_location::current())("the root record ")(hash)(" held by the ")(
            driver.Description())(" driver fails its checks")
            .Flush();

        return std::nullopt;
    }

    if (0 > record.sequence()) {
        LogError()(std::source_location::current())("the root record ")(hash)(" held by the ")(
            driver.Description())(" driver has a negative sequence")
            .Flush();

        return std::nullopt;
    }

    return record.sequence();
}

auto Root::init(const Key& hash) noexcept(false) -> void
{
    auto record = std::shared_ptr<protobuf::StorageRoot>{};

    if (false == LoadProto(hash, record, ErrorReporting::verbose) || (nullptr == record)) {
        throw std::runtime_error{"failed to load root object file in virtual void "
                                 "kessal::storage::tree::Root::init(const Hash &)"};
    }

    if (0 > record->lastgc()) {
        throw std::runtime_error{"the root record's last collection time is negative"};
    }

    if (0 > record->sequence()) { throw std::runtime_error{"the root record's sequence is negative"}; }

    root_ = hash;
    set_original_version(record->version());
    current_bucket_.store(record->altlocation() ? Bucket::right : Bucket::left);
    sequence_.store(record->sequence());
    trunk_hash_ = read(record->items());
    gc_.running_ = record->gc();
    gc_.last_ = Time{std::chrono::seconds{record->lastgc()}};
    gc_.root_ = read(record->gcroot());
    gc_.from_ = next(current_bucket_.load());
}

auto Root::blank() noexcept -> void
{
    Node::blank();
    current_bucket_.store(Bucket::left);
    gc_.last_ = now();
    gc_.from_ = next(current_bucket_.load());
}

auto Root::trunk() const noexcept(false) -> tree::Trunk&
{
    auto lock = std::lock_guard{trunk_lock_};

    if (nullptr == trunk_) {
        trunk_ = std::make_unique<tree::Trunk>(crypto_, factory_, plugin_, trunk_hash_);
    }

    return *trunk_;
}

auto Root::Trunk() const noexcept(false) -> const tree::Trunk&
{
    return trunk();
}

auto Root::mutable_Trunk() noexcept(false) -> Editor<tree::Trunk>
{
    return Editor<tree::Trunk>{write_lock_, &trunk(),
                               [this](tree::Trunk* trunk, Lock& lock) { save_trunk(trunk, lock); }};
}

auto Root::save_trunk(tree::Trunk* trunk, const Lock& lock) noexcept -> void
{
    if ((false == verify_write_lock(lock)) || (nullptr == trunk)) {
        util::broken_invariant("the caller holds the root's write lock and a trunk");
    }

    {
        auto trunk_lock = std::lock_guard{trunk_lock_};
        trunk_hash_ = trunk->Root();
    }

    if (false == save(lock)) {
        // The trunk is stored; the root records it with its next successful save.
        LogError()(std::source_location::current())(log_label_)(": failed to save root").Flush();
    }
}

auto Root::GCStatus() const noexcept -> GCParams
{
    auto lock = Lock{write_lock_};

    return gc_;
}

auto Root::StartGC() noexcept -> std::optional<GCParams>
{
    auto lock = Lock{write_lock_};
    const auto kept = gc_;

    if (std::exchange(gc_.running_, true)) { return std::nullopt; }

    gc_.root_ = plugin_.LoadRoot();
    gc_.from_ = current_bucket_.load();
    current_bucket_.store(next(gc_.from_));

    if (save(lock)) { return gc_; }

    gc_ = kept;

    return std::nullopt;
}

auto Root::FinishGC(bool success) noexcept -> void
{
    auto lock = Lock{write_lock_};
    gc_.running_ = false;

    if (success) { gc_.last_ = now(); }

    if (false == save(lock)) {
        LogError()(std::source_location::current())(log_label_)(": unable to save the end of a collection")
            .Flush();
    }
}

auto Root::dump(const Lock& lock, const Logger& log, Keys& out) const noexcept -> bool
{
    if (false == is_valid(root_)) { return true; }

    if (false == Node::dump(lock, log, out)) { return false; }

    try {
        auto hash = Key{};
        {
            auto trunk_lock = std::lock_guard{trunk_lock_};
            hash = trunk_hash_;
        }

        if (false == is_valid(hash)) { return true; }

        return trunk().Dump(out);
    } catch (const std::exception& e) {
        LogError()(std::source_location::current())(log_label_)(": ")(e.what()).Flush();

        return false;
    }
}

auto Root::upgrade(const Lock& lock) noexcept -> bool
{
    const auto changed = Node::upgrade(lock);

    try {
        auto hash = Key{};
        {
            auto trunk_lock = std::lock_guard{trunk_lock_};
            hash = trunk_hash_;
        }

        if (is_valid(hash) && trunk().Upgrade()) {
            auto trunk_lock = std::lock_guard{trunk_lock_};
            trunk_hash_ = trunk_->Root();

            return true;
        }
    } catch (const std::exception& e) {
        LogError()(std::source_location::current())(log_label_)(": ")(e.what()).Flush();
    }

    return changed;
}

auto Root::save(const Lock& lock) const noexcept -> bool
{
    if (false == verify_write_lock(lock)) {
        broken_invariant_stream()(log_label_)(": Lock failure.").Abort();
    }

    ++sequence_;
    const auto record = serialize();

    if (false == protobuf::syntax::check(LogError(), record)) { return false; }

    return StoreProto(record, root_);
}

auto Root::serialize() const noexcept -> protobuf::StorageRoot
{
    auto out = protobuf::StorageRoot{};
    out.set_version(version_.load());
    {
        auto lock = std::lock_guard{trunk_lock_};
        write(trunk_hash_, *out.mutable_items());
    }
    out.set_altlocation(Bucket::right == current_bucket_.load());
    out.set_lastgc(std::chrono::duration_cast<std::chrono::seconds>(gc_.last_.time_since_epoch()).count());
    out.set_gc(gc_.running_);
    write(gc_.root_, *out.mutable_gcroot());
    out.set_sequence(sequence_.load());

    return out;
}

Root::~Root() = default;
} // namespace kessal::util::storage::tree
