#include "kessal/util/storage/tree/Node.hpp"

#include "kessal/api/Crypto.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/identifier/Identifier.internal.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/protobuf/StorageItemHash.pb.h"
#include "kessal/protobuf/StorageNymList.pb.h"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/storage/Plugin.hpp"
#include "kessal/util/storage/tree/Node.imp.hpp"

namespace kessal::util::storage::tree
{
Node::Node(const api::Crypto& crypto, const api::session::Factory& factory, const Plugin& storage, const Key&,
           std::string_view label, std::uint32_t version) noexcept
    : crypto_(crypto)
    , factory_(factory)
    , plugin_(storage)
    , log_label_(label)
    , target_version_(version)
    , original_version_()
    , version_(0)
    , root_()
    , write_lock_()
    , item_map_()
{}

auto Node::id_text(const identifier::Generic& id) const noexcept -> std::string
{
    try {
        return id.asBase58(crypto_);
    } catch (...) {
        return {};
    }
}

auto Node::List() const noexcept -> ItemList
{
    auto out = ItemList{};
    auto lock = Lock{write_lock_};

    try {
        for (const auto& [id, metadata] : item_map_) {
            out.emplace_back(id_text(id), std::get<1>(metadata));
        }
    } catch (...) {
        out.clear();
    }

    return out;
}

auto Node::Dump(Keys& out) const noexcept -> bool
{
    auto lock = Lock{write_lock_};

    return dump(lock, LogTrace(), out);
}

auto Node::Root() const noexcept -> Key
{
    auto lock = Lock{write_lock_};

    return root_;
}

auto Node::UpgradeLevel() const noexcept -> std::uint32_t
{
    return original_version_.get();
}

auto Node::Upgrade() noexcept -> bool
{
    auto lock = Lock{write_lock_};

    if (false == upgrade(lock)) { return false; }

    if (save(lock)) { return true; }

    // Stored data never ends the process: the stored record stays as it is, and the node goes on with what
    // it holds in memory.
    LogError()(std::source_location::current())(
        log_label_)(": the upgraded record cannot be saved; the stored one is kept")
        .Flush();

    return false;
}

auto Node::get_alias(const identifier::Generic& id) const noexcept -> std::string
{
    auto lock = Lock{write_lock_};

    if (const auto i = item_map_.find(id); item_map_.end() != i) { return std::get<1>(i->second); }

    return {};
}

auto Node::set_alias(const identifier::Generic& id, std::string_view alias) noexcept -> bool
{
    auto lock = Lock{write_lock_};
    const auto i = item_map_.find(id);

    if (item_map_.end() == i) {
        LogError()(std::source_location::current())(log_label_)(": item ")(id_text(id))(" does not exist")
            .Flush();

        return false;
    }

    auto& current = std::get<1>(i->second);
    auto old = std::exchange(current, std::string{alias});

    if (false == save(lock)) {
        current = std::move(old);
        LogError()(std::source_location::current())(log_label_)(": Failed to save node").Flush();

        return false;
    }

    return true;
}

auto Node::delete_item(const identifier::Generic& id) noexcept -> bool
{
    auto lock = Lock{write_lock_};

    return delete_item(lock, id);
}

auto Node::delete_item(const Lock& lock, const identifier::Generic& id) noexcept -> bool
{
    require_write_lock(lock, "Lock failure");
    const auto i = item_map_.find(id);

    if (item_map_.end() == i) { return false; }

    item_map_.erase(i);

    return save(lock);
}

auto Node::load_raw(const identifier::Generic& id, std::string& output, std::string& alias,
                    ErrorReporting checking) const noexcept -> bool
{
    auto lock = Lock{write_lock_};
    const auto i = item_map_.find(id);

    if (item_map_.end() == i) {
        if (ErrorReporting::verbose == checking) {
            LogError()(std::source_location::current())(log_label_)(": Error: item with id ")(id_text(id))(
                " does not exist.")
                .Flush();
        }

        return false;
    }

    alias = std::get<1>(i->second);

    return plugin_.Load(std::get<0>(i->second), checking, writer(output));
}

auto Node::store_raw(std::string_view data, const identifier::Generic& id, std::string_view alias) noexcept
    -> bool
{
    auto lock = Lock{write_lock_};

    return store_raw(lock, data, id, alias);
}

auto Node::store_raw(const Lock& lock, std::string_view data, const identifier::Generic& id,
                     std::string_view alias) noexcept -> bool
{
    require_write_lock(lock, "Lock failure");

    try {
        auto key = Key{};

        // A refused store leaves no item behind for a new identifier.
        if (false == plugin_.Store(data, key)) { return false; }

        auto& metadata = item_map_[id];
        std::get<0>(metadata) = std::move(key);

        if (false == alias.empty()) { std::get<1>(metadata) = alias; }

        return save(lock);
    } catch (...) {
        return false;
    }
}

auto Node::blank() noexcept -> void
{
    set_original_version(target_version_);
    root_ = std::monostate{};
}

auto Node::set_original_version(std::uint32_t version) noexcept -> void
{
    try {
        original_version_.set_value(version);
    } catch (...) {
        util::broken_invariant("a node's original version is set once");
    }

    version_.store(version);
}

auto Node::init_map(const google::protobuf::RepeatedPtrField<protobuf::StorageItemHash>& items) noexcept
    -> void
{
    auto lock = Lock{write_lock_};

    for (const auto& item : items) {
        init_map(item, item_map_);
    }
}

auto Node::init_map(const protobuf::StorageItemHash& item, Index& map) const noexcept -> void
{
    try {
        auto id = item.has_id() ? identifier::IdentifierFromProtobuf(item.id())
                                : identifier::IdentifierFromBase58(crypto_, item.item_id_base58());
        map.try_emplace(std::move(id), read(item.hash()), item.alias(), 0u, false);
    } catch (...) {
        LogError()(std::source_location::current())(log_label_)(": unable to read an item").Flush();
    }
}

auto Node::set_hash(const identifier::Generic& id, const Key& hash, protobuf::StorageItemHash& out,
                    protobuf::StorageHashType type) const noexcept -> void
{
    out.set_version(2);

    if (false == id.empty()) { id.Internal().Serialize(*out.mutable_id()); }

    auto bytes = std::string{};
    write(is_valid(hash) ? hash : Key{}, bytes);
    out.set_hash(bytes);
    out.set_type(type);
}

auto Node::serialize_index(const identifier::Generic& id, const Metadata& metadata,
                           protobuf::StorageItemHash& out, protobuf::StorageHashType type) const noexcept
    -> void
{
    set_hash(id, std::get<0>(metadata), out, type);
    out.set_alias(std::get<1>(metadata));
}

auto Node::item_list(protobuf::StorageHashType type) const noexcept(false) -> protobuf::StorageNymList
{
    auto record = protobuf::StorageNymList{};
    record.set_version(version_.load());

    for (const auto& [id, metadata] : item_map_) {
        if ((false == id.empty()) && is_valid(std::get<0>(metadata))) {
            serialize_index(id, metadata, *record.add_nym(), type);
        }
    }

    return record;
}

auto Node::save_item_list(const Lock& lock, protobuf::StorageHashType type) const noexcept -> bool
{
    require_write_lock(lock, "Lock failure");

    try {
        return StoreProto(item_list(type), root_);
    } catch (...) {
        return false;
    }
}

auto Node::copy(const Logger& log, const Index& map, Keys& out) const noexcept -> void
{
    try {
        out.reserve(out.size() + map.size());

        for (const auto& [id, metadata] : map) {
            const auto& hash = std::get<0>(metadata);
            log(std::source_location::current())(log_label_)(": adding item hash ")(hash).Flush();
            out.emplace_back(hash);
        }
    } catch (...) {
        LogError()(std::source_location::current())(log_label_)(": out of memory").Flush();
    }
}

auto Node::verify_write_lock(const Lock& lock) const noexcept -> bool
{
    if (lock.mutex() != &write_lock_) {
        LogError()(std::source_location::current())(log_label_)(": Incorrect mutex.").Flush();

        return false;
    }

    if (false == lock.owns_lock()) {
        LogError()(std::source_location::current())(log_label_)(": Lock not owned.").Flush();

        return false;
    }

    return true;
}

auto Node::require_write_lock(const Lock& lock, std::string_view text,
                              const std::source_location& location) const noexcept -> void
{
    if (false == verify_write_lock(lock)) {
        broken_invariant_stream(location)(log_label_)(": ")(text).Abort();
    }
}

auto Node::dump(const Lock&, const Logger& log, Keys& out) const noexcept -> bool
{
    if (false == is_valid(root_)) {
        log(std::source_location::current())(log_label_)(": skipping object due to blank root hash").Flush();

        return true;
    }

    log(std::source_location::current())(log_label_)(": copying root hash ")(root_).Flush();

    try {
        out.emplace_back(root_);
    } catch (...) {
        return false;
    }

    copy(log, item_map_, out);

    return true;
}

auto Node::upgrade(const Lock&) noexcept -> bool
{
    version_.store(target_version_);

    return original_version_.get() != target_version_;
}

Node::~Node() = default;
} // namespace kessal::util::storage::tree
