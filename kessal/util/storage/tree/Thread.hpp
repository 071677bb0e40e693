#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "kessal/util/storage/tree/Node.hpp"

namespace kessal::protobuf
{
class StorageThread;
class StorageThreadItem;
} // namespace kessal::protobuf

namespace kessal::vqx::client::storagebox
{
enum class StorageBox : std::uint8_t;
} // namespace kessal::vqx::client::storagebox

namespace kessal::util::storage::tree
{
class Mailbox;

/// One conversation: its participants and its items. Mail texts live in the nym's inbox and outbox; the
/// thread writes and deletes them with their items.
class Thread final : public Node
{
public:
    using Time = std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds>;
    using Box = vqx::client::storagebox::StorageBox;

    /// Index 0 takes the thread's next index. `contents` is the mail text, or the transaction hash for
    /// blockchain items. A time before the epoch is refused.
    auto Add(const identifier::Generic& id, Time time, Box box, std::string_view alias,
             std::string_view contents, std::uint64_t index, const identifier::Generic& account,
             std::uint32_t chain) noexcept -> bool;
    [[nodiscard]] auto Alias() const noexcept -> std::string;
    [[nodiscard]] auto Check(const identifier::Generic& id) const noexcept -> bool;
    [[nodiscard]] auto ID() const noexcept -> identifier::Generic;
    /// The thread as a record, built as for saving.
    [[nodiscard]] auto Items() const noexcept -> protobuf::StorageThread;
    auto Read(const identifier::Generic& id, bool unread) noexcept -> bool;
    auto Remove(const identifier::Generic& id) noexcept -> bool;
    auto Rename(const identifier::Generic& id) noexcept -> bool;
    /// In memory only: the thread list records it.
    auto SetAlias(std::string_view alias) noexcept -> bool;
    [[nodiscard]] auto UnreadCount() const noexcept -> std::size_t;

    /// Loads the thread stored under `hash`, or starts a blank one when the key is not valid.
    Thread(const api::Crypto& crypto, const api::session::Factory& factory, const Plugin& storage,
           const identifier::Generic& id, const Key& hash, std::string_view alias, Mailbox& mailInbox,
           Mailbox& mailOutbox) noexcept(false);
    /// A new thread with these participants.
    Thread(const api::Crypto& crypto, const api::session::Factory& factory, const Plugin& storage,
           const identifier::Generic& id, const std::set<identifier::Generic>& participants,
           Mailbox& mailInbox, Mailbox& mailOutbox) noexcept(false);
    ~Thread() final;

private:
    friend class Threads;

    static constexpr auto current_version_ = std::uint32_t{1};

    identifier::Generic id_;
    std::string alias_;
    std::uint64_t index_;
    Mailbox& mail_inbox_;
    Mailbox& mail_outbox_;
    std::map<identifier::Generic, protobuf::StorageThreadItem> items_;
    std::set<identifier::Generic> participants_;
    /// The items in record order (index, time in seconds, identifier), each as its serialised bytes, so
    /// that saving a thread copies bytes instead of rebuilding, sorting and checking every item again. Holds
    /// every item of `items_` whose identifier is not empty; each passed its checker when it was added or
    /// loaded.
    std::map<std::tuple<std::uint64_t, std::uint64_t, identifier::Generic>, std::string> order_;
    /// The record as the last save wrote it: its first `header_size_` bytes are the fields before the items,
    /// the rest the items of `order_` as the record's item fields, valid while `encoded_valid_`. An item that
    /// sorts last (each new item of a growing thread) is appended, so that an add neither walks every item
    /// again nor builds the record anew; any other change of the items rebuilds it at the next save.
    mutable std::string encoded_;
    mutable std::size_t header_size_;
    mutable bool encoded_valid_;

    /// Enters the item, as it is now, into `order_`. False when it cannot be serialised.
    auto index_item(const identifier::Generic& id, const protobuf::StorageThreadItem& item) noexcept -> bool;
    auto unindex_item(const identifier::Generic& id, const protobuf::StorageThreadItem& item) noexcept
        -> void;
    /// Appends one item's bytes as a record item field.
    static auto encode_item(std::string_view item, std::string& out) noexcept(false) -> void;
    [[nodiscard]] auto serialize(const Lock& lock) const noexcept -> protobuf::StorageThread;
    auto init(const Key& hash) noexcept(false) -> void final;
    auto save(const Lock& lock) const noexcept -> bool final;
    auto upgrade(const Lock& lock) noexcept -> bool final;
};
} // namespace kessal::util::storage::tree
