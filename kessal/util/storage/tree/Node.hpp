#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <source_location>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "kessal/identifier/Generic.hpp"
#include "kessal/util/DeferredConstruction.hpp"
#include "kessal/util/storage/Types.hpp"

namespace google::protobuf
{
template <typename T>
class RepeatedPtrField;
} // namespace google::protobuf

namespace kessal::api
{
class Crypto;
} // namespace kessal::api

namespace kessal::api::session
{
class Factory;
} // namespace kessal::api::session

namespace kessal::protobuf
{
class StorageItemHash;
class StorageNymList;
enum StorageHashType : int;
} // namespace kessal::protobuf

namespace kessal::util
{
class Logger;
} // namespace kessal::util

namespace kessal::util::storage
{
class Plugin;
} // namespace kessal::util::storage

namespace kessal::util::storage::tree
{
/// The base of every node of the storage tree: one validated record stored by its digest, naming its items
/// (identifier, key of the item's record, alias) and the keys of its children. Every operation takes the
/// node's write lock, or checks that the caller holds it; any thread.
class Node
{
public:
    /// Key, alias, revision cache (0: unknown), flag of the subclass's own meaning.
    using Metadata = std::tuple<Key, std::string, std::uint64_t, bool>;
    using Index = std::map<identifier::Generic, Metadata>;
    /// Identifier text and alias of each item.
    using ItemList = std::vector<std::pair<std::string, std::string>>;
    using Keys = std::vector<Key>;

    [[nodiscard]] virtual auto List() const noexcept -> ItemList;
    /// Appends every key this node and its children keep alive.
    auto Dump(Keys& out) const noexcept -> bool;
    [[nodiscard]] auto Root() const noexcept -> Key;
    [[nodiscard]] auto UpgradeLevel() const noexcept -> std::uint32_t;
    /// Raises the node (and its children) to the current record versions and saves what changed; true when
    /// the node's record changed. A failed save is logged and the node goes on with what it holds in memory.
    auto Upgrade() noexcept -> bool;

    Node(const Node&) = delete;
    Node(Node&&) = delete;
    auto operator=(const Node&) -> Node& = delete;
    auto operator=(Node&&) -> Node& = delete;

    virtual ~Node();

protected:
    using Lock = std::unique_lock<std::mutex>;

    const api::Crypto& crypto_;
    const api::session::Factory& factory_;
    const Plugin& plugin_;
    const std::string log_label_;
    const std::uint32_t target_version_;
    DeferredConstruction<std::uint32_t> original_version_;
    std::atomic<std::uint32_t> version_;
    mutable Key root_;
    mutable std::mutex write_lock_;
    mutable Index item_map_;

    [[nodiscard]] auto get_alias(const identifier::Generic& id) const noexcept -> std::string;
    auto set_alias(const identifier::Generic& id, std::string_view alias) noexcept -> bool;
    auto delete_item(const identifier::Generic& id) noexcept -> bool;
    auto delete_item(const Lock& lock, const identifier::Generic& id) noexcept -> bool;
    auto load_raw(const identifier::Generic& id, std::string& output, std::string& alias,
                  ErrorReporting checking) const noexcept -> bool;
    auto store_raw(std::string_view data, const identifier::Generic& id, std::string_view alias) noexcept
        -> bool;
    auto store_raw(const Lock& lock, std::string_view data, const identifier::Generic& id,
                   std::string_view alias) noexcept -> bool;

    virtual auto blank() noexcept -> void;
    auto set_original_version(std::uint32_t version) noexcept -> void;
    auto init_map(const google::protobuf::RepeatedPtrField<protobuf::StorageItemHash>& items) noexcept
        -> void;
    auto init_map(const protobuf::StorageItemHash& item, Index& map) const noexcept -> void;
    auto serialize_index(const identifier::Generic& id, const Metadata& metadata,
                         protobuf::StorageItemHash& out, protobuf::StorageHashType type) const noexcept
        -> void;
    /// The node's list record at its version, holding every stored item of the index.
    auto item_list(protobuf::StorageHashType type) const noexcept(false) -> protobuf::StorageNymList;
    /// Stores `item_list(type)` as the node's record.
    auto save_item_list(const Lock& lock, protobuf::StorageHashType type) const noexcept -> bool;
    auto set_hash(const identifier::Generic& id, const Key& hash, protobuf::StorageItemHash& out,
                  protobuf::StorageHashType type) const noexcept -> void;
    auto copy(const Logger& log, const Index& map, Keys& out) const noexcept -> void;
    [[nodiscard]] auto verify_write_lock(const Lock& lock) const noexcept -> bool;
    /// Ends the process with the label and the text when the lock is not this node's, held.
    auto
    require_write_lock(const Lock& lock, std::string_view text,
                       const std::source_location& location = std::source_location::current()) const noexcept
        -> void;
    [[nodiscard]] auto id_text(const identifier::Generic& id) const noexcept -> std::string;

    /// Loads and validates a record. A missing object, bytes that fail to parse or a record that fails its
    /// checker give false with error lines: stored data never ends the process.
    template <typename Record>
    auto LoadProto(const Key& hash, std::shared_ptr<Record>& output, ErrorReporting checking) const noexcept
        -> bool;
    /// Validates the record, serialises it into `bytes` and queues it, setting `hash`.
    template <typename Record>
    auto StoreProto(const Record& record, Key& hash, std::string& bytes) const noexcept -> bool;
    template <typename Record>
    auto StoreProto(const Record& record, Key& hash) const noexcept -> bool;
    /// The item's record, when the item exists.
    template <typename Record>
    auto load_proto(const identifier::Generic& id, std::shared_ptr<Record>& output, std::string& alias,
                    ErrorReporting checking) const noexcept -> bool;
    /// Stores the record as the item's, replacing the alias unless `alias` is empty, and saves the node.
    template <typename Record>
    auto store_proto(const Lock& lock, const Record& record, const identifier::Generic& id,
                     std::string_view alias, std::string& bytes) noexcept -> bool;
    /// True when the item's stored record is older than `revision`. The stored revision is loaded once.
    template <typename Record>
    auto check_revision(std::uint64_t revision, Metadata& metadata,
                        const std::source_location& location = std::source_location::current()) const noexcept
        -> bool;

    virtual auto dump(const Lock& lock, const Logger& log, Keys& out) const noexcept -> bool;
    virtual auto save(const Lock& lock) const noexcept -> bool = 0;
    virtual auto init(const Key& hash) noexcept(false) -> void = 0;
    virtual auto upgrade(const Lock& lock) noexcept -> bool;

    Node(const api::Crypto& crypto, const api::session::Factory& factory, const Plugin& storage,
         const Key& key, std::string_view label, std::uint32_t version) noexcept;
};
} // namespace kessal::util::storage::tree
