#include "kessal/util/storage/tree/Threads.hpp"

#include <stdexcept>

#include "kessal/identifier/Readers.hpp"
#include "kessal/protobuf/StorageBlockchainTransactions.pb.h"
#include "kessal/protobuf/StorageNymList.pb.h"
#include "kessal/protobuf/StorageThread.pb.h"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/storage/tree/Mailbox.hpp"
#include "kessal/util/storage/tree/Node.imp.hpp"
#include "kessal/util/storage/tree/Thread.hpp"

namespace kessal::util::storage::tree
{
Threads::Threads(const api::Crypto& crypto, const api::session::Factory& factory, const Plugin& storage,
                 const Key& hash, Mailbox& mailInbox, Mailbox& mailOutbox) noexcept(false)
    : Node(
          crypto, factory, storage, hash,
          "kessal::storage::tree::Threads::Threads(const api::Crypto &, const api::session::Factory &, const "
          "Plugin &, const Hash &, Mailbox &, Mailbox &)",
          current_version_)
    , mail_inbox_(mailInbox)
    , mail_outbox_(mailOutbox)
    , threads_()
    , index_lock_()
    , blockchain_()
{
    if (is_valid(hash)) {
        init(hash);
    } else {
        blank();
    }
}

auto Threads::init(const Key& hash) noexcept(false) -> void
{
    auto record = std::shared_ptr<protobuf::StorageNymList>{};

    if (false == LoadProto(hash, record, ErrorReporting::verbose) || (nullptr == record)) {
        throw std::runtime_error{"failed to load root object file in virtual void "
                                 "kessal::storage::tree::Threads::init(const Hash &)"};
    }

    root_ = hash;
    set_original_version(record->version());
    init_map(record->nym());
    auto lock = std::unique_lock{index_lock_};

    for (const auto& bytes : record->localnymid()) {
        const auto key = read(bytes);
        auto index = std::shared_ptr<protobuf::StorageBlockchainTransactions>{};

        if (false == LoadProto(key, index, ErrorReporting::verbose)) {
            throw std::runtime_error{"failed to load blockchain index object with hash " + to_string(key)};
        }

        if (index->txid().empty()) { throw std::runtime_error{"empty txid "}; }

        auto& set = blockchain_[index->txid()];

        for (const auto& thread : index->thread()) {
            set.emplace(identifier::IdentifierFromHash(thread));
        }
    }
}

auto Threads::AddIndex(std::string_view txid, const identifier::Generic& thread) noexcept -> bool
{
    auto lock = std::unique_lock{index_lock_};

    try {
        auto& set = blockchain_[std::string{txid}];

        if (thread.empty()) {
            set.clear();
        } else {
            std::erase_if(set, [](const auto& id) { return id.empty(); });
            set.emplace(thread);
        }
    } catch (...) {
        LogError()(std::source_location::current())(log_label_)(": out of memory").Flush();
    }

    return true;
}

auto Threads::RemoveIndex(std::string_view txid, const identifier::Generic& thread) noexcept -> void
{
    auto lock = std::unique_lock{index_lock_};

    try {
        const auto i = blockchain_.find(std::string{txid});

        if (blockchain_.end() == i) { return; }

        i->second.erase(thread);

        if (i->second.empty()) { blockchain_.erase(i); }
    } catch (...) {}
}

auto Threads::BlockchainThreadMap(std::string_view txid) const noexcept -> std::vector<identifier::Generic>
{
    auto lock = std::unique_lock{index_lock_};

    try {
        if (const auto i = blockchain_.find(std::string{txid}); blockchain_.end() != i) {
            return {i->second.begin(), i->second.end()};
        }
    } catch (...) {}

    return {};
}

auto Threads::BlockchainTransactionList() const noexcept -> std::vector<std::string>
{
    auto lock = std::unique_lock{index_lock_};
    auto out = std::vector<std::string>{};

    try {
        out.reserve(blockchain_.size());

        for (const auto& [txid, set] : blockchain_) {
            out.emplace_back(txid);
        }
    } catch (...) {
        out.clear();
    }

    return out;
}

auto Threads::thread(const Lock& lock, const identifier::Generic& id) const noexcept -> tree::Thread*
{
    require_write_lock(lock, "Lock failure");

    try {
        auto& [key, alias, revision, flag] = item_map_[id];
        auto& slot = threads_[id];

        if (nullptr == slot) {
            if (is_valid(key)) {
                slot = std::make_unique<tree::Thread>(crypto_, factory_, plugin_, id, key, alias, mail_inbox_,
                                                      mail_outbox_);
            } else {
                // A thread that is not stored yet: a thread record needs a participant, and an edit that
                // finds the thread missing creates it, so it starts with itself as its participant.
                slot = std::make_unique<tree::Thread>(crypto_, factory_, plugin_, id, ThreadSet{id},
                                                      mail_inbox_, mail_outbox_);

                if (false == alias.empty()) { (void)slot->SetAlias(alias); }
            }
        }

        return slot.get();
    } catch (const std::exception& e) {
        // A thread whose record cannot be loaded stays stored as it is; nothing replaces it.
        LogError()(std::source_location::current())(log_label_)(": failed to instantiate thread ")(
            id_text(id))(": ")(e.what())
            .Flush();
        threads_.erase(id);

        return nullptr;
    }
}

auto Threads::Create(const identifier::Generic& id, const ThreadSet& participants) noexcept
    -> identifier::Generic
{
    auto lock = Lock{write_lock_};

    try {
        auto& metadata = item_map_[id];

        if (threads_.contains(id) || is_valid(std::get<0>(metadata))) {
            LogError()(std::source_location::current())(log_label_)(": Thread already exists.").Flush();

            return id;
        }

        auto created = std::make_unique<tree::Thread>(crypto_, factory_, plugin_, id, participants,
                                                      mail_inbox_, mail_outbox_);

        // A new thread is written at once so that it is listed after a restart even without items.
        {
            auto thread_lock = Lock{created->write_lock_};

            if (false == created->save(thread_lock)) {
                LogError()(std::source_location::current())(log_label_)(": failed to save the new thread")
                    .Flush();
                std::get<0>(metadata) = Key{};

                return id;
            }
        }

        auto& slot = threads_[id];
        slot = std::move(created);
        std::get<0>(metadata) = slot->Root();

        if (false == save(lock)) {
            LogError()(std::source_location::current())(log_label_)(": failed to save the thread list")
                .Flush();
        }
    } catch (...) {
        LogError()(std::source_location::current())(log_label_)(": failed to create thread").Flush();
    }

    return id;
}

auto Threads::Exists(const identifier::Generic& id) const noexcept -> bool
{
    auto lock = Lock{write_lock_};

    return item_map_.contains(id);
}

auto Threads::FindAndDeleteItem(const identifier::Generic& item) noexcept -> bool
{
    auto lock = Lock{write_lock_};
    auto found = false;

    for (auto& [id, metadata] : item_map_) {
        auto* const current = thread(lock, id);

        if ((nullptr == current) || (false == current->Check(item))) { continue; }

        (void)current->Remove(item);
        std::get<0>(metadata) = current->Root();
        found = true;
    }

    if (found) { (void)save(lock); }

    return found;
}

auto Threads::List(bool unreadOnly) const noexcept -> ItemList
{
    if (false == unreadOnly) { return Node::List(); }

    auto lock = Lock{write_lock_};
    auto out = ItemList{};

    try {
        for (const auto& [id, metadata] : item_map_) {
            const auto* const current = thread(lock, id);

            if ((nullptr != current) && (0u < current->UnreadCount())) {
                out.emplace_back(id_text(id), std::get<1>(metadata));
            }
        }
    } catch (...) {
        out.clear();
    }

    return out;
}

auto Threads::Rename(const identifier::Generic& from, const identifier::Generic& to) noexcept -> bool
{
    auto lock = Lock{write_lock_};

    if (false == item_map_.contains(from)) {
        LogError()(std::source_location::current())(log_label_)(": Thread ")(id_text(from))(
            " does not exist.")
            .Flush();

        return false;
    }

    if (item_map_.contains(to)) {
        LogError()(std::source_location::current())(log_label_)(": Thread ")(id_text(to))(" already exists.")
            .Flush();

        return false;
    }

    auto* const current = thread(lock, from);

    if ((nullptr == current) || (false == current->Rename(to))) {
        LogError()(std::source_location::current())(log_label_)(": Failed to rename thread ")(id_text(from))(
            ".")
            .Flush();

        return false;
    }

    try {
        auto node = threads_.extract(from);
        node.key() = to;
        threads_.insert(std::move(node));
        auto alias = std::get<1>(item_map_.at(from));
        item_map_.erase(from);
        item_map_.try_emplace(to, current->Root(), alias, 0u, false);
    } catch (...) {
        return false;
    }

    return save(lock);
}

auto Threads::Thread(const identifier::Generic& id) const noexcept -> const tree::Thread*
{
    auto lock = Lock{write_lock_};

    return thread(lock, id);
}

auto Threads::mutable_Thread(const identifier::Generic& id) noexcept -> std::optional<Editor<tree::Thread>>
{
    auto* current = [&] {
        auto lock = Lock{write_lock_};

        return thread(lock, id);
    }();

    if (nullptr == current) { return std::nullopt; }

    return std::optional<Editor<tree::Thread>>{
        std::in_place, write_lock_, current,
        [this, id](tree::Thread* child, Lock& lock) { save_thread(child, lock, id); }};
}

auto Threads::save_thread(tree::Thread* child, const Lock& lock, const identifier::Generic& id) noexcept
    -> void
{
    require_write_lock(lock, "Lock failure");

    if (nullptr == child) { broken_invariant_stream()(log_label_)(": null target").Abort(); }

    try {
        auto& metadata = item_map_[id];
        std::get<0>(metadata) = child->Root();
        std::get<1>(metadata) = child->Alias();
    } catch (...) {
        broken_invariant_stream()(log_label_)(": out of memory").Abort();
    }

    if (false == save(lock)) {
        // The thread itself is stored; the list records it at its next successful save.
        LogError()(std::source_location::current())(log_label_)(": save error").Flush();
    }
}

auto Threads::save(const Lock& lock) const noexcept -> bool
{
    require_write_lock(lock, "Lock failure");

    try {
        auto record = item_list(protobuf::STORAGEHASH_PROTO);

        auto index_lock = std::unique_lock{index_lock_};

        for (const auto& [txid, set] : blockchain_) {
            if (set.empty()) { continue; }

            auto entry = protobuf::StorageBlockchainTransactions{};
            entry.set_version(1);
            entry.set_txid(txid);

            for (const auto& id : set) {
                if (false == id.empty()) { entry.add_thread(std::string{id.Bytes()}); }
            }

            auto key = Key{};

            if (false == StoreProto(entry, key)) {
                LogError()(std::source_location::current())(
                    log_label_)(": unable to store the blockchain index of a transaction")
                    .Flush();

                return false;
            }

            write(key, *record.add_localnymid());
        }

        return StoreProto(record, root_);
    } catch (...) {
        return false;
    }
}

auto Threads::dump(const Lock& lock, const Logger& log, Keys& out) const noexcept -> bool
{
    if (false == is_valid(root_)) { return true; }

    if (false == Node::dump(lock, log, out)) { return false; }

    for (const auto& [id, metadata] : item_map_) {
        const auto* const current = thread(lock, id);

        if (nullptr == current) { return false; }

        if (false == current->Dump(out)) { return false; }
    }

    auto record = std::shared_ptr<protobuf::StorageNymList>{};

    if (false == LoadProto(root_, record, ErrorReporting::verbose)) {
        LogError()(std::source_location::current())(log_label_)(": failed to load root object file ")(root_)
            .Flush();

        return false;
    }

    try {
        for (const auto& bytes : record->localnymid()) {
            const auto key = read(bytes);
            log(std::source_location::current())(log_label_)(": adding blockchain transaction index hash ")(
                key)
                .Flush();
            out.emplace_back(key);
        }
    } catch (...) {
        return false;
    }

    return true;
}

auto Threads::upgrade(const Lock& lock) noexcept -> bool
{
    auto changed = Node::upgrade(lock);

    for (auto& [id, metadata] : item_map_) {
        auto* const current = thread(lock, id);

        if ((nullptr != current) && current->Upgrade()) {
            std::get<0>(metadata) = current->Root();
            changed = true;
        }
    }

    return changed;
}

Threads::~Threads() = default;
} // namespace kessal::util::storage::tree
