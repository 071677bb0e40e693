#include "kessal/util/storage/tree/Seeds.hpp"

#include <stdexcept>
#include <utility>

#include "kessal/identifier/Readers.hpp"
#include "kessal/protobuf/Seed.pb.h"
#include "kessal/protobuf/StorageSeeds.pb.h"
#include "kessal/util/storage/tree/Node.imp.hpp"

namespace kessal::util::storage::tree
{
Seeds::Seeds(const api::Crypto& crypto, const api::session::Factory& factory, const Plugin& storage,
             const Key& hash) noexcept(false)
    : Node(crypto, factory, storage, hash,
           "kessal::storage::tree::Seeds::Seeds(const api::Crypto &, const api::session::Factory &, const "
           "Plugin "
           "&, const Hash &)",
           current_version_)
    , default_seed_()
    , legacy_default_()
{
    if (is_valid(hash)) {
        init(hash);
    } else {
        blank();
    }
}

auto Seeds::init(const Key& hash) noexcept(false) -> void
{
    auto record = std::shared_ptr<protobuf::StorageSeeds>{};

    if (false == LoadProto(hash, record, ErrorReporting::verbose) || (nullptr == record)) {
        throw std::runtime_error{"failed to load root object file in virtual void "
                                 "kessal::storage::tree::Seeds::init(const Hash &)"};
    }

    root_ = hash;
    set_original_version(record->version());

    const auto named = identifier::SeedIDFromBase58(crypto_, record->defaultseed());

    if (2u == record->version()) {
        default_seed_ = named;
    } else {
        legacy_default_ = named;
    }

    init_map(record->seed());
}

auto Seeds::Default() const noexcept -> identifier::HDSeed
{
    auto lock = Lock{write_lock_};

    return default_seed_;
}

auto Seeds::Load(const identifier::HDSeed& id, std::shared_ptr<protobuf::Seed>& output, std::string& alias,
                 ErrorReporting checking) const noexcept -> bool
{
    return load_proto<protobuf::Seed>(id, output, alias, checking);
}

auto Seeds::SetAlias(const identifier::HDSeed& id, std::string_view alias) noexcept -> bool
{
    return set_alias(id, alias);
}

auto Seeds::SetDefault(const identifier::HDSeed& id) noexcept -> bool
{
    auto lock = Lock{write_lock_};
    require_write_lock(lock, "Lock failure");
    // A default the node refuses to save (an empty identifier) must not stay behind in memory.
    auto previous = std::exchange(default_seed_, id);

    if (save(lock)) { return true; }

    default_seed_ = std::move(previous);

    return false;
}

auto Seeds::Store(const identifier::HDSeed& id, const protobuf::Seed& record) noexcept -> bool
{
    auto lock = Lock{write_lock_};

    try {
        const auto existing = item_map_.find(id);

        if ((item_map_.end() != existing) &&
            (false == check_revision<protobuf::Seed>(record.index(), existing->second))) {
            return true;
        }

        auto key = Key{};

        if (false == StoreProto(record, key)) { return false; }

        auto& metadata = item_map_[id];
        std::get<0>(metadata) = std::move(key);
        std::get<2>(metadata) = record.index();

        if (default_seed_.empty()) {
            require_write_lock(lock, "Lock failure");
            default_seed_ = id;
        }

        return save(lock);
    } catch (...) {
        return false;
    }
}

auto Seeds::upgrade(const Lock& lock) noexcept -> bool
{
    const auto changed = Node::upgrade(lock);

    // Every record version needs a default seed: an upgraded record keeps the one it named.
    if (changed && default_seed_.empty()) { default_seed_ = legacy_default_; }

    return changed;
}

auto Seeds::save(const Lock& lock) const noexcept -> bool
{
    require_write_lock(lock, "Lock failure");
    const auto record = serialize();

    if (false == protobuf::syntax::check(LogError(), record)) { return false; }

    return StoreProto(record, root_);
}

auto Seeds::serialize() const noexcept -> protobuf::StorageSeeds
{
    auto out = protobuf::StorageSeeds{};
    out.set_version(version_.load());
    out.set_defaultseed(default_seed_.empty() ? std::string{} : id_text(default_seed_));

    for (const auto& [id, metadata] : item_map_) {
        if ((false == id.empty()) && is_valid(std::get<0>(metadata))) {
            serialize_index(id, metadata, *out.add_seed(), protobuf::STORAGEHASH_PROTO);
        }
    }

    return out;
}

Seeds::~Seeds() = default;
} // namespace kessal::util::storage::tree
