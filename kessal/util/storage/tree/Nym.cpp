#include "kessal/util/storage/tree/Nym.hpp"

#include <stdexcept>
#include <type_traits>

#include "kessal/identifier/Readers.hpp"
#include "kessal/identity/wot/claim/ContactTranslations.hpp"
#include "kessal/identity/wot/claim/Maps.hpp"
#include "kessal/protobuf/BlockchainEthereumAccountData.pb.h"
#include "kessal/protobuf/HDAccount.pb.h"
#include "kessal/protobuf/Nym.pb.h"
#include "kessal/protobuf/Purse.pb.h"
#include "kessal/protobuf/StorageBlockchainAccountList.pb.h"
#include "kessal/protobuf/StorageNym.pb.h"
#include "kessal/protobuf/StoragePurse.pb.h"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/storage/tree/Bip47Channels.hpp"
#include "kessal/util/storage/tree/Contexts.hpp"
#include "kessal/util/storage/tree/Issuers.hpp"
#include "kessal/util/storage/tree/Mailbox.hpp"
#include "kessal/util/storage/tree/Node.imp.hpp"
#include "kessal/util/storage/tree/PaymentWorkflows.hpp"
#include "kessal/util/storage/tree/PeerReplies.hpp"
#include "kessal/util/storage/tree/PeerRequests.hpp"
#include "kessal/util/storage/tree/Threads.hpp"

namespace kessal::util::storage::tree
{
Nym::Nym(const api::Crypto& crypto, const api::session::Factory& factory, const Plugin& storage,
         const identifier::Nym& id, const Key& hash, std::string_view alias) noexcept(false)
    : Node(crypto, factory, storage, hash,
           "kessal::storage::tree::Nym::Nym(const api::Crypto &, const api::session::Factory &, const Plugin "
           "&, const identifier::Nym &, const Hash &, std::string_view)",
           current_version_)
    , nym_id_(id)
    , alias_lock_()
    , alias_(alias)
    , credentials_()
    , checked_(false)
    , private_(false)
    , revision_(0)
    , hd_()
    , ethereum_()
    , purses_()
{
    if (is_valid(hash)) {
        init(hash);
    } else {
        blank();
    }
}

auto Nym::init(const Key& hash) noexcept(false) -> void
{
    auto record = std::shared_ptr<protobuf::StorageNym>{};

    if (false == LoadProto(hash, record, ErrorReporting::verbose) || (nullptr == record)) {
        throw std::runtime_error{
            "failed to load root object file in virtual void kessal::storage::tree::Nym::init(const Hash &)"};
    }

    // A record filed under another nym is refused rather than mixed into this one.
    if (identifier::IdentifierFromBase58(crypto_, record->nymid()).Bytes() != nym_id_.Bytes()) {
        throw std::runtime_error{"nym id mismatch"};
    }

    root_ = hash;
    const auto version = record->version();
    set_original_version(version);
    const auto item = [](const auto& field) { return read(field.hash()); };

    if ((2u <= version) && (version <= 10u)) {
        if (10u == version) { load_accounts(ethereum_, record->ethereum_hd_index(), record->ethereum_hd()); }
        if (8u <= version) {
            for (const auto& purse : record->purse()) {
                purses_.try_emplace({identifier::NotaryIDFromBase58(crypto_, purse.notary()),
                                     identifier::UnitIDFromBase58(crypto_, purse.unit())},
                                    read(purse.purse().hash()));
            }
        }
        if (7u <= version) { bip47_.root_ = read(record->bip47()); }
        if (6u <= version) { workflows_.root_ = read(record->paymentworkflow()); }
        if (5u <= version) { issuers_.root_ = read(record->issuers()); }
        if (4u <= version) { load_accounts(hd_, record->bitcoin_hd_index(), record->bitcoin_hd()); }
        if ((3u <= version) && record->has_contexts()) { contexts_.root_ = item(record->contexts()); }
        if (record->has_mailinbox()) { mail_inbox_.root_ = item(record->mailinbox()); }
        if (record->has_mailoutbox()) { mail_outbox_.root_ = item(record->mailoutbox()); }
        if (record->has_threads()) { threads_.root_ = item(record->threads()); }
    }

    if (record->has_credlist()) { credentials_ = item(record->credlist()); }

    sent_request_box_.root_ = item(record->sentpeerrequests());
    incoming_request_box_.root_ = item(record->incomingpeerrequests());
    sent_reply_box_.root_ = item(record->sentpeerreply());
    incoming_reply_box_.root_ = item(record->incomingpeerreply());
    finished_request_box_.root_ = item(record->finishedpeerrequest());
    finished_reply_box_.root_ = item(record->finishedpeerreply());
    processed_request_box_.root_ = item(record->processedpeerrequest());
    processed_reply_box_.root_ = item(record->processedpeerreply());
}

auto Nym::Alias() const noexcept -> std::string
{
    auto lock = std::unique_lock{alias_lock_};

    return alias_;
}

auto Nym::SetAlias(std::string_view alias) noexcept -> bool
{
    auto lock = Lock{write_lock_};
    auto alias_lock = std::unique_lock{alias_lock_};

    try {
        alias_ = alias;
    } catch (...) {
        return false;
    }

    return true;
}

auto Nym::Load(std::shared_ptr<protobuf::Nym>& output, std::string& alias,
               ErrorReporting checking) const noexcept -> bool
{
    auto lock = Lock{write_lock_};

    if (false == is_valid(credentials_)) {
        if (ErrorReporting::verbose == checking) {
            LogError()(std::source_location::current())(log_label_)(": Error: nym with id ")(
                id_text(nym_id_))(" has no credentials.")
                .Flush();
        }

        return false;
    }

    alias = Alias();
    const auto loaded = LoadProto(credentials_, output, ErrorReporting::verbose);
    checked_.store(loaded);

    if (false == loaded) { return false; }

    private_.store(protobuf::NYM_PRIVATE == output->mode());
    revision_.store(output->revision());

    return true;
}

auto Nym::Store(const protobuf::Nym& data, std::string_view alias, std::string& plaintext) noexcept -> bool
{
    auto lock = Lock{write_lock_};
    const auto incoming_public = (protobuf::NYM_PUBLIC == data.mode());
    const auto exists = is_valid(credentials_);

    if (exists && incoming_public && (false == checked_.load())) {
        auto stored = std::shared_ptr<protobuf::Nym>{};

        if (LoadProto(credentials_, stored, ErrorReporting::silent)) {
            checked_.store(true);
            private_.store(protobuf::NYM_PRIVATE == stored->mode());
            revision_.store(stored->revision());
        }
    }

    auto permitted = true;
    auto key_upgrade = false;

    if ((false == exists) || (false == incoming_public)) {
        key_upgrade = (false == incoming_public) && (false == private_.load());
    } else {
        // A public record never replaces a private one.
        permitted = (false == private_.load());
    }

    if (permitted && (key_upgrade || (data.revision() > revision_.load()))) {
        auto key = Key{};

        if (false == StoreProto(data, key, plaintext)) { return false; }

        credentials_ = std::move(key);
        revision_.store(data.revision());

        if (false == alias.empty()) {
            auto alias_lock = std::unique_lock{alias_lock_};
            alias_ = alias;
        }

        private_.store(false == incoming_public);
    }

    checked_.store(true);

    return save(lock);
}

template <typename T>
auto Nym::construct(const Slot<T>& slot) const noexcept -> T*
{
    auto lock = std::unique_lock{slot.lock_};

    if (nullptr == slot.node_) {
        try {
            if constexpr (std::is_same_v<T, tree::Threads>) {
                auto* inbox = construct(mail_inbox_);
                auto* outbox = construct(mail_outbox_);

                if ((nullptr == inbox) || (nullptr == outbox)) { return nullptr; }

                slot.node_ = std::make_unique<T>(crypto_, factory_, plugin_, slot.root_, *inbox, *outbox);
            } else {
                slot.node_ = std::make_unique<T>(crypto_, factory_, plugin_, slot.root_);
            }
        } catch (const std::exception& e) {
            // The stored child stays as it is; nothing replaces it.
            LogError()(std::source_location::current())(log_label_)(": Unable to instantiate. ")(e.what())
                .Flush();

            return nullptr;
        }
    }

    return slot.node_.get();
}

auto Nym::threads() const noexcept -> tree::Threads*
{
    return construct(threads_);
}

template <typename T>
auto Nym::editor(Slot<T>& slot) noexcept -> std::optional<Editor<T>>
{
    auto* child = construct(slot);

    if (nullptr == child) { return std::nullopt; }

    if constexpr (std::is_same_v<T, tree::Threads>) {
        return std::optional<Editor<T>>{std::in_place, write_lock_, child,
                                        [this](T* c, Lock& lock) { save_threads(c, lock); }};
    } else {
        return std::optional<Editor<T>>{std::in_place, write_lock_, child,
                                        [this, &slot](T* c, Lock& lock) { _save(c, lock, slot); }};
    }
}

template <typename T>
auto Nym::_save(T* child, const Lock& lock, Slot<T>& slot) noexcept -> void
{
    require_write_lock(lock, "Lock failure.");

    if (nullptr == child) { broken_invariant_stream()(log_label_)(": Null target.").Abort(); }

    {
        auto slot_lock = std::unique_lock{slot.lock_};
        slot.root_ = child->Root();
    }

    if (false == save(lock)) {
        // The child is stored; this node records it with its next successful save.
        LogError()(std::source_location::current())(log_label_)(": Save error.").Flush();
    }
}

auto Nym::save_threads(tree::Threads* child, const Lock& lock) noexcept -> void
{
    auto* inbox = construct(mail_inbox_);
    auto* outbox = construct(mail_outbox_);

    if ((nullptr == inbox) || (nullptr == outbox)) {
        util::broken_invariant("both mailboxes of the nym exist");
    }

    _save(inbox, lock, mail_inbox_);
    _save(outbox, lock, mail_outbox_);
    _save(child, lock, threads_);
}

template <typename F>
auto Nym::for_each_child(F&& f) const noexcept -> bool
{
    return f(bip47_) && f(sent_request_box_) && f(incoming_request_box_) && f(sent_reply_box_) &&
           f(incoming_reply_box_) && f(finished_request_box_) && f(finished_reply_box_) &&
           f(processed_request_box_) && f(processed_reply_box_) && f(mail_inbox_) && f(mail_outbox_) &&
           f(threads_) && f(contexts_) && f(issuers_) && f(workflows_);
}

auto Nym::Bip47Channels() const noexcept -> const tree::Bip47Channels*
{
    return construct(bip47_);
}
auto Nym::Contexts() const noexcept -> const tree::Contexts*
{
    return construct(contexts_);
}
auto Nym::FinishedReplyBox() const noexcept -> const PeerReplies*
{
    return construct(finished_reply_box_);
}
auto Nym::FinishedRequestBox() const noexcept -> const PeerRequests*
{
    return construct(finished_request_box_);
}
auto Nym::IncomingReplyBox() const noexcept -> const PeerReplies*
{
    return construct(incoming_reply_box_);
}
auto Nym::IncomingRequestBox() const noexcept -> const PeerRequests*
{
    return construct(incoming_request_box_);
}
auto Nym::Issuers() const noexcept -> const tree::Issuers*
{
    return construct(issuers_);
}
auto Nym::MailInbox() const noexcept -> const Mailbox*
{
    return construct(mail_inbox_);
}
auto Nym::MailOutbox() const noexcept -> const Mailbox*
{
    return construct(mail_outbox_);
}
auto Nym::PaymentWorkflows() const noexcept -> const tree::PaymentWorkflows*
{
    return construct(workflows_);
}
auto Nym::ProcessedReplyBox() const noexcept -> const PeerReplies*
{
    return construct(processed_reply_box_);
}
auto Nym::ProcessedRequestBox() const noexcept -> const PeerRequests*
{
    return construct(processed_request_box_);
}
auto Nym::SentReplyBox() const noexcept -> const PeerReplies*
{
    return construct(sent_reply_box_);
}
auto Nym::SentRequestBox() const noexcept -> const PeerRequests*
{
    return construct(sent_request_box_);
}
auto Nym::Threads() const noexcept -> const tree::Threads*
{
    return threads();
}

auto Nym::mutable_Bip47Channels() noexcept -> std::optional<Editor<tree::Bip47Channels>>
{
    return editor(bip47_);
}
auto Nym::mutable_Contexts() noexcept -> std::optional<Editor<tree::Contexts>>
{
    return editor(contexts_);
}
auto Nym::mutable_FinishedReplyBox() noexcept -> std::optional<Editor<PeerReplies>>
{
    return editor(finished_reply_box_);
}
auto Nym::mutable_FinishedRequestBox() noexcept -> std::optional<Editor<PeerRequests>>
{
    return editor(finished_request_box_);
}
auto Nym::mutable_IncomingReplyBox() noexcept -> std::optional<Editor<PeerReplies>>
{
    return editor(incoming_reply_box_);
}
auto Nym::mutable_IncomingRequestBox() noexcept -> std::optional<Editor<PeerRequests>>
{
    return editor(incoming_request_box_);
}
auto Nym::mutable_Issuers() noexcept -> std::optional<Editor<tree::Issuers>>
{
    return editor(issuers_);
}
auto Nym::mutable_MailInbox() noexcept -> std::optional<Editor<Mailbox>>
{
    return editor(mail_inbox_);
}
auto Nym::mutable_MailOutbox() noexcept -> std::optional<Editor<Mailbox>>
{
    return editor(mail_outbox_);
}
auto Nym::mutable_PaymentWorkflows() noexcept -> std::optional<Editor<tree::PaymentWorkflows>>
{
    return editor(workflows_);
}
auto Nym::mutable_ProcessedReplyBox() noexcept -> std::optional<Editor<PeerReplies>>
{
    return editor(processed_reply_box_);
}
auto Nym::mutable_ProcessedRequestBox() noexcept -> std::optional<Editor<PeerRequests>>
{
    return editor(processed_request_box_);
}
auto Nym::mutable_SentReplyBox() noexcept -> std::optional<Editor<PeerReplies>>
{
    return editor(sent_reply_box_);
}
auto Nym::mutable_SentRequestBox() noexcept -> std::optional<Editor<PeerRequests>>
{
    return editor(sent_request_box_);
}
auto Nym::mutable_Threads() noexcept -> std::optional<Editor<tree::Threads>>
{
    return editor(threads_);
}

auto Nym::mutable_Threads(std::string_view txid, const identifier::Generic& thread, bool add) noexcept
    -> std::optional<Editor<tree::Threads>>
{
    auto* child = threads();

    if (nullptr == child) { return std::nullopt; }

    if (add) {
        (void)child->AddIndex(txid, thread);
    } else {
        child->RemoveIndex(txid, thread);
    }

    return editor(threads_);
}

namespace
{
auto common(const protobuf::HDAccount& record) noexcept -> const protobuf::BlockchainAccountData&
{
    return record.deterministic().common();
}
auto common(const protobuf::BlockchainEthereumAccountData& record) noexcept
    -> const protobuf::BlockchainAccountData&
{
    return record.imported().common();
}
} // namespace

template <typename Record, typename Lists, typename Records>
auto Nym::load_accounts(AccountGroup<Record>& group, const Lists& lists,
                        const Records& records) noexcept(false) -> void
{
    auto lock = std::unique_lock{group.lock_};

    for (const auto& list : lists) {
        const auto unit = identity::wot::claim::ClaimToUnit(protobuf::translate(list.id()));
        auto& set = group.index_[unit];

        for (const auto& text : list.list()) {
            const auto account = identifier::AccountIDFromBase58(crypto_, text);
            set.emplace(account);
            group.chains_.try_emplace(account, unit);
        }
    }

    for (const auto& record : records) {
        group.records_.try_emplace(identifier::AccountIDFromBase58(crypto_, common(record).id()),
                                   std::make_shared<Record>(record));
    }
}

template <typename Record, typename Lists, typename Records>
auto Nym::serialize_accounts(const AccountGroup<Record>& group, Lists& lists, Records& records) const noexcept
    -> void
{
    auto lock = std::unique_lock{group.lock_};

    for (const auto& [unit, set] : group.index_) {
        auto& entry = *lists.Add();
        entry.set_version(1);
        entry.set_id(identity::wot::claim::translate(UnitToClaim(unit)));

        for (const auto& account : set) {
            entry.add_list(id_text(account));
        }
    }

    for (const auto& [id, record] : group.records_) {
        if (nullptr == record) { util::broken_invariant("every record of a group is set"); }

        *records.Add() = *record;
    }
}

template <typename Record>
auto Nym::store_account(AccountGroup<Record>& group, UnitType type, const Record& data) noexcept -> bool
{
    const auto id = identifier::AccountIDFromBase58(crypto_, common(data).id());

    if (id.empty()) {
        LogError()(std::source_location::current())(log_label_)(": Invalid account ID.").Flush();

        return false;
    }

    if (false == protobuf::syntax::check(LogError(), data)) {
        LogError()(std::source_location::current())(log_label_)(": Invalid account.").Flush();

        return false;
    }

    auto lock = Lock{write_lock_, std::defer_lock};
    auto group_lock = std::unique_lock{group.lock_, std::defer_lock};
    std::lock(lock, group_lock);

    try {
        auto& stored = group.records_[id];

        if ((nullptr != stored) && (common(*stored).revision() > common(data).revision())) {
            LogError()(std::source_location::current())(
                log_label_)(": Not saving object with older revision.")
                .Flush();
        } else {
            stored = std::make_shared<Record>(data);
        }

        group.index_[type].emplace(id);
        group.chains_.try_emplace(id, type);
    } catch (...) {
        return false;
    }

    group_lock.unlock();

    return save(lock);
}

template <typename Record>
auto Nym::load_account(const AccountGroup<Record>& group, const identifier::Account& id,
                       std::shared_ptr<Record>& output, ErrorReporting checking) const noexcept -> bool
{
    auto lock = std::unique_lock{group.lock_};

    if (const auto i = group.records_.find(id); group.records_.end() != i) {
        output = i->second;

        return nullptr != output;
    }

    if (ErrorReporting::verbose == checking) {
        LogError()(std::source_location::current())(log_label_)(": Account does not exist.").Flush();
    }

    return false;
}

template <typename Record>
auto Nym::account_list(const AccountGroup<Record>& group, UnitType type) const noexcept -> AccountList
{
    auto lock = std::unique_lock{group.lock_};

    try {
        if (const auto i = group.index_.find(type); group.index_.end() != i) {
            return {i->second.begin(), i->second.end()};
        }
    } catch (...) {}

    return {};
}

template <typename Record>
auto Nym::account_type(const AccountGroup<Record>& group, const identifier::Account& id) const noexcept
    -> UnitType
{
    auto lock = std::unique_lock{group.lock_};

    if (const auto i = group.chains_.find(id); group.chains_.end() != i) { return i->second; }

    return UnitType{};
}

auto Nym::BlockchainAccountList(UnitType type) const noexcept -> AccountList
{
    return account_list(hd_, type);
}

auto Nym::BlockchainAccountType(const identifier::Account& id) const noexcept -> UnitType
{
    return account_type(hd_, id);
}

auto Nym::BlockchainEthereumAccountList(UnitType type) const noexcept -> AccountList
{
    return account_list(ethereum_, type);
}

auto Nym::BlockchainEthereumAccountType(const identifier::Account& id) const noexcept -> UnitType
{
    return account_type(ethereum_, id);
}

auto Nym::Load(const identifier::Account& id, std::shared_ptr<protobuf::HDAccount>& output,
               ErrorReporting checking) const noexcept -> bool
{
    return load_account(hd_, id, output, checking);
}

auto Nym::Load(const identifier::Account& id,
               std::shared_ptr<protobuf::BlockchainEthereumAccountData>& output,
               ErrorReporting checking) const noexcept -> bool
{
    return load_account(ethereum_, id, output, checking);
}

auto Nym::Store(UnitType type, const protobuf::HDAccount& data) noexcept -> bool
{
    return store_account(hd_, type, data);
}

auto Nym::Store(UnitType type, const protobuf::BlockchainEthereumAccountData& data) noexcept -> bool
{
    return store_account(ethereum_, type, data);
}

auto Nym::Store(const protobuf::Purse& purse) noexcept -> bool
{
    auto lock = Lock{write_lock_};

    try {
        const auto notary = identifier::NotaryIDFromBase58(crypto_, purse.notary());
        const auto unit = identifier::UnitIDFromBase58(crypto_, purse.mint());
        auto key = Key{};

        if (false == StoreProto(purse, key)) { return false; }

        purses_[{notary, unit}] = std::move(key);
    } catch (...) {
        return false;
    }

    return save(lock);
}

auto Nym::Load(const identifier::Notary& notary, const identifier::UnitDefinition& unit,
               std::shared_ptr<protobuf::Purse>& output, ErrorReporting checking) const noexcept -> bool
{
    auto lock = Lock{write_lock_};

    try {
        const auto i = purses_.find({notary, unit});

        if (purses_.end() == i) {
            if (ErrorReporting::verbose == checking) {
                LogError()(std::source_location::current())(log_label_)(": Purse not found ").Flush();
            }

            return false;
        }

        return LoadProto(i->second, output, ErrorReporting::verbose);
    } catch (...) {
        return false;
    }
}

auto Nym::save(const Lock& lock) const noexcept -> bool
{
    require_write_lock(lock, "Lock failure.");

    return StoreProto(serialize(), root_);
}

auto Nym::serialize() const noexcept -> protobuf::StorageNym
{
    auto out = protobuf::StorageNym{};
    const auto version = version_.load();
    out.set_version(version);
    out.set_nymid(id_text(nym_id_));
    const auto hash = [&](const Key& key, protobuf::StorageItemHash* field) {
        set_hash(nym_id_, key, *field, protobuf::STORAGEHASH_PROTO);
    };
    const auto root = [](const auto& slot) {
        auto lock = std::unique_lock{slot.lock_};

        return slot.root_;
    };
    const auto bytes = [&](const auto& slot, std::string* field) { write(root(slot), *field); };

    // Each version holds only the fields it knows; an older node is written as it was until upgraded.
    hash(credentials_, out.mutable_credlist());
    hash(root(sent_request_box_), out.mutable_sentpeerrequests());
    hash(root(incoming_request_box_), out.mutable_incomingpeerrequests());
    hash(root(sent_reply_box_), out.mutable_sentpeerreply());
    hash(root(incoming_reply_box_), out.mutable_incomingpeerreply());
    hash(root(finished_request_box_), out.mutable_finishedpeerrequest());
    hash(root(finished_reply_box_), out.mutable_finishedpeerreply());
    hash(root(processed_request_box_), out.mutable_processedpeerrequest());
    hash(root(processed_reply_box_), out.mutable_processedpeerreply());

    if (2u <= version) {
        hash(root(mail_inbox_), out.mutable_mailinbox());
        hash(root(mail_outbox_), out.mutable_mailoutbox());
        hash(root(threads_), out.mutable_threads());
    }

    if (3u <= version) { hash(root(contexts_), out.mutable_contexts()); }

    if (4u <= version) {
        serialize_accounts(hd_, *out.mutable_bitcoin_hd_index(), *out.mutable_bitcoin_hd());
    }

    if (5u <= version) { bytes(issuers_, out.mutable_issuers()); }
    if (6u <= version) { bytes(workflows_, out.mutable_paymentworkflow()); }
    if (7u <= version) { bytes(bip47_, out.mutable_bip47()); }
    if (8u <= version) {
        for (const auto& [key, hash] : purses_) {
            const auto& [notary, unit] = key;
            auto& entry = *out.add_purse();
            entry.set_version(1);
            entry.set_notary(id_text(notary));
            entry.set_unit(id_text(unit));
            set_hash(unit, hash, *entry.mutable_purse(), protobuf::STORAGEHASH_PROTO);
        }
    }

    if (10u <= version) {
        serialize_accounts(ethereum_, *out.mutable_ethereum_hd_index(), *out.mutable_ethereum_hd());
    }

    return out;
}

auto Nym::upgrade(const Lock& lock) noexcept -> bool
{
    auto changed = Node::upgrade(lock);

    (void)for_each_child([&](const auto& slot) {
        if (false == is_valid(slot.root_)) { return true; }

        auto* child = construct(slot);

        if ((nullptr != child) && child->Upgrade()) {
            auto slot_lock = std::unique_lock{slot.lock_};
            slot.root_ = child->Root();
            changed = true;
        }

        return true;
    });

    return changed;
}

auto Nym::dump(const Lock& lock, const Logger& log, Keys& out) const noexcept -> bool
{
    if (false == is_valid(root_)) { return true; }

    if (false == Node::dump(lock, log, out)) { return false; }

    try {
        for (const auto& [pair, key] : purses_) {
            log(std::source_location::current())(log_label_)("adding purse hash ")(key).Flush();
            out.emplace_back(key);
        }

        if (is_valid(credentials_)) {
            log(std::source_location::current())(log_label_)("adding credential hash ")(credentials_).Flush();
            out.emplace_back(credentials_);
        }
    } catch (...) {
        return false;
    }

    return for_each_child([&](const auto& slot) {
        if (false == is_valid(slot.root_)) { return true; }

        const auto* child = construct(slot);

        return (nullptr != child) && child->Dump(out);
    });
}

Nym::~Nym() = default;
} // namespace kessal::util::storage::tree
