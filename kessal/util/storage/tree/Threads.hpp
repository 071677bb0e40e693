#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "kessal/util/Editor.hpp"
#include "kessal/util/storage/tree/Node.hpp"

namespace kessal::protobuf
{
class StorageNymList;
} // namespace kessal::protobuf

namespace kessal::util::storage::tree
{
class Mailbox;
class Thread;

/// A nym's activity threads, loaded on first use, and the index from blockchain transaction hashes (as
/// bytes) to the threads that hold them. The index is written with every save of the list.
class Threads final : public Node
{
public:
    using ThreadSet = std::set<identifier::Generic>;

    /// Always true. The null thread records that the transaction concerns no thread.
    auto AddIndex(std::string_view txid, const identifier::Generic& thread) noexcept -> bool;
    /// Threads of the transaction, in identifier order.
    [[nodiscard]] auto BlockchainThreadMap(std::string_view txid) const noexcept
        -> std::vector<identifier::Generic>;
    /// Every indexed transaction in byte order, also those with no thread.
    [[nodiscard]] auto BlockchainTransactionList() const noexcept -> std::vector<std::string>;
    /// A new empty thread; an existing one (loaded or only stored) is kept with its items.
    auto Create(const identifier::Generic& id, const ThreadSet& participants) noexcept -> identifier::Generic;
    [[nodiscard]] auto Exists(const identifier::Generic& id) const noexcept -> bool;
    /// Removes the item from every thread that holds it.
    auto FindAndDeleteItem(const identifier::Generic& item) noexcept -> bool;
    using Node::List;
    /// Every thread, or only those with an unread item.
    [[nodiscard]] auto List(bool unreadOnly) const noexcept -> ItemList;
    auto RemoveIndex(std::string_view txid, const identifier::Generic& thread) noexcept -> void;
    /// Refuses a new identifier that already names a thread: no thread's items are lost.
    auto Rename(const identifier::Generic& from, const identifier::Generic& to) noexcept -> bool;
    /// Null when the thread's stored record cannot be loaded.
    [[nodiscard]] auto Thread(const identifier::Generic& id) const noexcept -> const tree::Thread*;
    /// Empty when the thread's stored record cannot be loaded.
    auto mutable_Thread(const identifier::Generic& id) noexcept -> std::optional<Editor<tree::Thread>>;

    Threads(const api::Crypto& crypto, const api::session::Factory& factory, const Plugin& storage,
            const Key& hash, Mailbox& mailInbox, Mailbox& mailOutbox) noexcept(false);
    ~Threads() final;

private:
    static constexpr auto current_version_ = std::uint32_t{3};

    Mailbox& mail_inbox_;
    Mailbox& mail_outbox_;
    mutable std::map<identifier::Generic, std::unique_ptr<tree::Thread>> threads_;
    mutable std::mutex index_lock_;
    std::map<std::string, ThreadSet> blockchain_;

    auto dump(const Lock& lock, const Logger& log, Keys& out) const noexcept -> bool final;
    auto init(const Key& hash) noexcept(false) -> void final;
    auto save(const Lock& lock) const noexcept -> bool final;
    auto save_thread(tree::Thread* thread, const Lock& lock, const identifier::Generic& id) noexcept -> void;
    auto thread(const Lock& lock, const identifier::Generic& id) const noexcept -> tree::Thread*;
    auto upgrade(const Lock& lock) noexcept -> bool final;
};
} // namespace kessal::util::storage::tree
