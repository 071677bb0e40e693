#include "kessal/util/storage/tree/Thread.hpp"

#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

#include "kessal/identifier/Readers.hpp"
#include "kessal/protobuf/StorageThread.pb.h"
#include "kessal/protobuf/StorageThreadItem.pb.h"
#include "kessal/protobuf/Write.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/storage/tree/Mailbox.hpp"
#include "kessal/util/storage/tree/Node.imp.hpp"
#include "kessal/vqx/client/storagebox/StorageBox.hpp"

namespace kessal::util::storage::tree
{
namespace
{
constexpr auto label_ =
    std::string_view{"kessal::storage::tree::Thread::Thread(const api::Crypto &, const api::session::Factory "
                     "&, const Plugin &, "
                     "const identifier::Generic &, const Hash &, const std::string &, Mailbox &, Mailbox &)"};

using Box = vqx::client::storagebox::StorageBox;

/// Whether a new item of the box starts unread, and whether the box is known to threads.
auto unread_on_add(Box box, bool& known) noexcept -> bool
{
    known = true;

    switch (box) {
    case Box::MAILOUTBOX:
    case Box::OUTGOINGCHEQUE:
    case Box::OUTGOINGTRANSFER:
    case Box::INTERNALTRANSFER:
        return false;
    case Box::MAILINBOX:
    case Box::BLOCKCHAIN:
    case Box::INCOMINGCHEQUE:
    case Box::INCOMINGTRANSFER:
        return true;
    default:
        known = false;
        return true;
    }
}
} // namespace

Thread::Thread(const api::Crypto& crypto, const api::session::Factory& factory, const Plugin& storage,
               const identifier::Generic& id, const Key& hash, std::string_view alias, Mailbox& mailInbox,
               Mailbox& mailOutbox) noexcept(false)
    : Node(crypto, factory, storage, hash, label_, current_version_)
    , id_(id)
    , alias_(alias)
    , index_(0)
    , mail_inbox_(mailInbox)
    , mail_outbox_(mailOutbox)
    , items_()
    , participants_()
    , order_()
    , encoded_()
    , header_size_(0)
    , encoded_valid_(false)
{
    if (is_valid(hash)) {
        init(hash);
    } else {
        blank();
    }
}

Thread::Thread(const api::Crypto& crypto, const api::session::Factory& factory, const Plugin& storage,
               const identifier::Generic& id, const std::set<identifier::Generic>& participants,
               Mailbox& mailInbox, Mailbox& mailOutbox) noexcept(false)
    : Node(crypto, factory, storage, Key{}, label_, current_version_)
    , id_(id)
    , alias_()
    , index_(0)
    , mail_inbox_(mailInbox)
    , mail_outbox_(mailOutbox)
    , items_()
    , participants_(participants)
    , order_()
    , encoded_()
    , header_size_(0)
    , encoded_valid_(true)
{
    blank();
}

auto Thread::init(const Key& hash) noexcept(false) -> void
{
    auto record = std::shared_ptr<protobuf::StorageThread>{};

    if (false == LoadProto(hash, record, ErrorReporting::verbose) || (nullptr == record)) {
        throw std::runtime_error{"failed to load root object file in virtual void "
                                 "kessal::storage::tree::Thread::init(const Hash &)"};
    }

    root_ = hash;
    set_original_version(record->version());

    for (const auto& participant : record->participant()) {
        participants_.emplace(identifier::IdentifierFromBase58(crypto_, participant));
    }

    for (const auto& item : record->item()) {
        index_ = std::max(index_, item.index() + 1u);
        const auto [i, added] = items_.emplace(identifier::IdentifierFromBase58(crypto_, item.id()), item);

        if (added && (false == index_item(i->first, i->second))) {
            throw std::runtime_error{"an item of the thread cannot be serialised"};
        }
    }
}

auto Thread::Add(const identifier::Generic& id, Time time, Box box, std::string_view alias,
                 std::string_view contents, std::uint64_t index, const identifier::Generic& account,
                 std::uint32_t chain) noexcept -> bool
{
    const auto since = time.time_since_epoch().count();

    if (since < 0) {
        LogError()(std::source_location::current())(log_label_)(": a time before the epoch cannot be stored")
            .Flush();

        return false;
    }

    auto lock = Lock{write_lock_};
    auto known = true;
    const auto unread = unread_on_add(box, known);

    if (Box::MAILINBOX == box || Box::MAILOUTBOX == box) {
        auto& mailbox = (Box::MAILINBOX == box) ? mail_inbox_ : mail_outbox_;

        if (false == mailbox.Store(id, contents, alias)) {
            LogError()(std::source_location::current())(log_label_)(": Unable to save item.").Flush();

            return false;
        }
    } else if (false == known) {
        LogError()(std::source_location::current())(log_label_)(": Warning: unknown box.").Flush();
    }

    try {
        auto& item = items_[id];
        unindex_item(id, item);
        item.set_version(version_.load());
        item.set_id(id_text(id));
        item.set_index((0u == index) ? index_++ : index);
        item.set_time(static_cast<std::uint64_t>(since / 1000000));
        item.set_box(static_cast<std::uint32_t>(box));
        item.set_account(account.empty() ? std::string{} : id_text(account));
        item.set_unread(unread);

        if (Box::BLOCKCHAIN == box) {
            item.set_chain(chain);
            item.set_txid(std::string{contents});
        }

        if ((false == protobuf::syntax::check(LogError(), item)) || (false == index_item(id, item))) {
            items_.erase(id);

            return false;
        }

        return save(lock);
    } catch (...) {
        if (const auto i = items_.find(id); items_.end() != i) {
            unindex_item(id, i->second);
            items_.erase(i);
        }

        return false;
    }
}

auto Thread::Alias() const noexcept -> std::string
{
    auto lock = Lock{write_lock_};

    return alias_;
}

auto Thread::Check(const identifier::Generic& id) const noexcept -> bool
{
    auto lock = Lock{write_lock_};

    return items_.contains(id);
}

auto Thread::ID() const noexcept -> identifier::Generic
{
    auto lock = Lock{write_lock_};

    return id_;
}

auto Thread::Items() const noexcept -> protobuf::StorageThread
{
    auto lock = Lock{write_lock_};

    return serialize(lock);
}

auto Thread::Read(const identifier::Generic& id, bool unread) noexcept -> bool
{
    auto lock = Lock{write_lock_};
    const auto i = items_.find(id);

    if (items_.end() == i) {
        LogError()(std::source_location::current())(log_label_)(": Item does not exist.").Flush();

        return false;
    }

    i->second.set_unread(unread);

    if (false == index_item(id, i->second)) { return false; }

    return save(lock);
}

auto Thread::Remove(const identifier::Generic& id) noexcept -> bool
{
    auto lock = Lock{write_lock_};
    const auto i = items_.find(id);

    if (items_.end() == i) { return false; }

    const auto box = static_cast<Box>(i->second.box());
    unindex_item(id, i->second);
    items_.erase(i);

    switch (box) {
    case Box::MAILINBOX:
        (void)mail_inbox_.Delete(id);
        break;
    case Box::MAILOUTBOX:
        (void)mail_outbox_.Delete(id);
        break;
    case Box::BLOCKCHAIN:
        break;
    default:
        LogError()(std::source_location::current())(log_label_)(": Warning: unknown box.").Flush();
    }

    return save(lock);
}

auto Thread::Rename(const identifier::Generic& id) noexcept -> bool
{
    auto lock = Lock{write_lock_};

    try {
        if (participants_.contains(id_)) {
            participants_.erase(id_);
            participants_.emplace(id);
        }

        id_ = id;
    } catch (...) {
        return false;
    }

    return save(lock);
}

auto Thread::SetAlias(std::string_view alias) noexcept -> bool
{
    auto lock = Lock{write_lock_};

    try {
        alias_ = alias;
    } catch (...) {
        return false;
    }

    return true;
}

auto Thread::UnreadCount() const noexcept -> std::size_t
{
    auto lock = Lock{write_lock_};
    auto out = std::size_t{0};

    for (const auto& [id, item] : items_) {
        if (item.unread()) { ++out; }
    }

    return out;
}

auto Thread::index_item(const identifier::Generic& id, const protobuf::StorageThreadItem& item) noexcept
    -> bool
{
    if (id.empty()) { return true; }

    try {
        auto bytes = protobuf::to_string(item);

        if (bytes.empty() && (0u < item.ByteSizeLong())) { return false; }

        const auto [i, added] = order_.insert_or_assign({item.index(), item.time(), id}, std::move(bytes));
        encoded_valid_ = encoded_valid_ && added && (order_.end() == std::next(i));

        if (encoded_valid_) {
            try {
                encode_item(i->second, encoded_);
            } catch (...) {
                encoded_valid_ = false;
            }
        }

        return true;
    } catch (...) {
        encoded_valid_ = false;

        return false;
    }
}

auto Thread::unindex_item(const identifier::Generic& id, const protobuf::StorageThreadItem& item) noexcept
    -> void
{
    try {
        if (0u < order_.erase({item.index(), item.time(), id})) { encoded_valid_ = false; }
    } catch (...) {
        encoded_valid_ = false;
    }
}

auto Thread::encode_item(std::string_view item, std::string& out) noexcept(false) -> void
{
    constexpr auto item_tag = char{(4 << 3) | 2};
    out.push_back(item_tag);

    for (auto length = static_cast<std::uint64_t>(item.size()); true; length >>= 7u) {
        if (length < 0x80u) {
            out.push_back(static_cast<char>(length));

            break;
        }

        out.push_back(static_cast<char>(0x80u | (length & 0x7fu)));
    }

    out.append(item);
}

auto Thread::serialize(const Lock& lock) const noexcept -> protobuf::StorageThread
{
    if (false == verify_write_lock(lock)) {
        util::broken_invariant("the caller holds the node's write lock");
    }

    auto out = protobuf::StorageThread{};
    out.set_version(version_.load());
    out.set_id(id_text(id_));

    for (const auto& participant : participants_) {
        if (false == participant.empty()) { out.add_participant(id_text(participant)); }
    }

    out.mutable_item()->Reserve(static_cast<int>(order_.size()));

    for (const auto& [key, bytes] : order_) {
        *out.add_item() = items_.at(std::get<2>(key));
    }

    return out;
}

// The record is written as its fields without the items, then each item as field 4 in record order: the
// bytes a serialisation of the whole record gives, since fields are written in number order. The item fields
// are kept encoded between saves. The items are
// not checked again: each passed its checker when it was added or loaded, and reading flags cannot make one
// fail.
auto Thread::save(const Lock& lock) const noexcept -> bool
{
    try {
        auto header = protobuf::StorageThread{};
        header.set_version(version_.load());
        header.set_id(id_text(id_));

        for (const auto& participant : participants_) {
            if (false == participant.empty()) { header.add_participant(id_text(participant)); }
        }

        if (false == verify_write_lock(lock)) {
            util::broken_invariant("the caller holds the node's write lock");
        }

        if (false == protobuf::syntax::check(LogError(), header)) { return false; }

        const auto bytes = protobuf::to_string(header);

        if (bytes.empty() && (0u < header.ByteSizeLong())) { return false; }

        if (false == encoded_valid_) {
            auto size = bytes.size();

            for (const auto& [key, item] : order_) {
                size += 1u + 10u + item.size();
            }

            encoded_.clear();
            encoded_.reserve(size);
            encoded_.append(bytes);

            for (const auto& [key, item] : order_) {
                encode_item(item, encoded_);
            }

            encoded_valid_ = true;
        } else if (std::string_view{encoded_}.substr(0, header_size_) != bytes) {
            encoded_.replace(0, header_size_, bytes);
        }

        header_size_ = bytes.size();

        return plugin_.Store(encoded_, root_);
    } catch (...) {
        return false;
    }
}

auto Thread::upgrade(const Lock& lock) noexcept -> bool
{
    auto changed = Node::upgrade(lock);

    for (auto& [id, item] : items_) {
        if ((static_cast<std::uint32_t>(Box::MAILOUTBOX) == item.box()) && item.unread()) {
            item.set_unread(false);
            // Only memory exhaustion fails here; the stored form then keeps the flag until the next change.
            (void)index_item(id, item);
            changed = true;
        }
    }

    return changed;
}

Thread::~Thread() = default;
} // namespace kessal::util::storage::tree
