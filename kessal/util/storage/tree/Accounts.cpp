#include "kessal/util/storage/tree/Accounts.hpp"

#include <stdexcept>

#include "kessal/identifier/Readers.hpp"
#include "kessal/identity/wot/claim/ContactTranslations.hpp"
#include "kessal/identity/wot/claim/Maps.hpp"
#include "kessal/protobuf/StorageAccountIndex.pb.h"
#include "kessal/protobuf/StorageAccounts.pb.h"
#include "kessal/protobuf/StorageIDList.pb.h"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/storage/tree/Node.imp.hpp"

namespace kessal::util::storage::tree
{
Accounts::Accounts(const api::Crypto& crypto, const api::session::Factory& factory, const Plugin& storage,
                   const Key& hash) noexcept(false)
    : Node(crypto, factory, storage, hash,
           "kessal::storage::tree::Accounts::Accounts(const api::Crypto &, const api::session::Factory &, "
           "const "
           "Plugin &, const Hash &)",
           current_version_)
{
    if (is_valid(hash)) {
        init(hash);
    } else {
        blank();
    }
}

auto Accounts::init(const Key& hash) noexcept(false) -> void
{
    auto record = std::shared_ptr<protobuf::StorageAccounts>{};

    if (false == LoadProto(hash, record, ErrorReporting::verbose) || (nullptr == record)) {
        throw std::runtime_error{"failed to load root object file in virtual void "
                                 "kessal::storage::tree::Accounts::init(const Hash &)"};
    }

    root_ = hash;
    set_original_version(record->version());
    init_map(record->account());
    auto lock = Lock{write_lock_};
    const auto load = [&](const auto& lists, auto& index, auto parse, auto slot) {
        for (const auto& list : lists) {
            const auto key = parse(list.id());
            auto& set = index[key];

            for (const auto& text : list.list()) {
                const auto account = identifier::AccountIDFromBase58(crypto_, text);
                set.emplace(account);
                slot(get_account_data(account)) = key;
            }
        }
    };
    const auto nym = [&](std::string_view text) { return identifier::NymIDFromBase58(crypto_, text); };
    load(
        record->owner(), owner_index_, nym, [](Data & d) -> auto& { return std::get<0>(d); });
    load(
        record->signer(), signer_index_, nym, [](Data & d) -> auto& { return std::get<1>(d); });
    load(
        record->issuer(), issuer_index_, nym, [](Data & d) -> auto& { return std::get<2>(d); });
    load(
        record->server(), server_index_,
        [&](std::string_view text) { return identifier::NotaryIDFromBase58(crypto_, text); },
        [](Data & d) -> auto& { return std::get<3>(d); });
    load(
        record->unit(), contract_index_,
        [&](std::string_view text) { return identifier::UnitIDFromBase58(crypto_, text); },
        [](Data & d) -> auto& { return std::get<4>(d); });

    for (const auto& entry : record->index()) {
        const auto unit = identity::wot::claim::ClaimToUnit(protobuf::translate(entry.type()));
        auto& set = unit_index_[unit];

        for (const auto& text : entry.account()) {
            const auto account = identifier::AccountIDFromBase58(crypto_, text);
            set.emplace(account);
            std::get<5>(get_account_data(account)) = unit;
        }
    }
}

auto Accounts::get_account_data(const identifier::Account& id) const noexcept -> Data&
{
    return account_data_
        .try_emplace(id, identifier::Nym{}, identifier::Nym{}, identifier::Nym{}, identifier::Notary{},
                     identifier::UnitDefinition{}, no_unit_)
        .first->second;
}

template <typename K>
auto Accounts::add_set_index(const identifier::Account& account, const K& given, K& recorded,
                             std::map<K, AccountSet>& index) noexcept -> bool
{
    if (recorded.empty()) {
        index[given].emplace(account);
        recorded = given;

        return true;
    }

    if (recorded == given) {
        if (false == index[given].contains(account)) {
            util::broken_invariant("an account's recorded index lists the account");
        }

        return true;
    }

    LogError()(std::source_location::current())(log_label_)(": Provided index id (")(id_text(given))(
        ") for account ")(id_text(account))(" does not match existing index id ")(id_text(recorded))
        .Flush();

    return false;
}

template <typename K>
auto Accounts::erase(const identifier::Account& account, const K& key,
                     std::map<K, AccountSet>& index) noexcept -> void
{
    const auto i = index.find(key);

    if (index.end() == i) { return; }

    i->second.erase(account);

    if (i->second.empty()) { index.erase(i); }
}

auto Accounts::check_update_account(const Lock& lock, const identifier::Account& id,
                                    const identifier::Nym& owner, const identifier::Nym& signer,
                                    const identifier::Nym& issuer, const identifier::Notary& server,
                                    const identifier::UnitDefinition& contract, UnitType unit) noexcept
    -> bool
{
    const auto refuse = [&](std::string_view text) {
        LogError()(std::source_location::current())(log_label_)(": ")(text).Flush();

        return false;
    };

    if (id.empty()) { return refuse("Invalid account ID."); }
    if (owner.empty()) { return refuse("Invalid owner nym ID."); }
    if (signer.empty()) { return refuse("Invalid signer nym ID."); }
    if (issuer.empty()) { return refuse("Invalid issuer nym ID."); }
    if (server.empty()) { return refuse("Invalid server ID."); }
    if (contract.empty()) { return refuse("Invalid unit ID."); }

    if (false == verify_write_lock(lock)) {
        util::broken_invariant("the caller holds the node's write lock");
    }

    try {
        auto& data = get_account_data(id);

        if (false == add_set_index(id, owner, std::get<0>(data), owner_index_)) { return false; }
        if (false == add_set_index(id, signer, std::get<1>(data), signer_index_)) { return false; }
        if (false == add_set_index(id, issuer, std::get<2>(data), issuer_index_)) { return false; }
        if (false == add_set_index(id, server, std::get<3>(data), server_index_)) { return false; }
        if (false == add_set_index(id, contract, std::get<4>(data), contract_index_)) { return false; }

        if (no_unit_ != unit) {
            std::get<5>(data) = unit;
            unit_index_[unit].emplace(id);
        }

        return true;
    } catch (...) {
        return false;
    }
}

auto Accounts::Store(const identifier::Account& id, const std::string& data, std::string_view alias,
                     const identifier::Nym& owner, const identifier::Nym& signer,
                     const identifier::Nym& issuer, const identifier::Notary& server,
                     const identifier::UnitDefinition& contract, UnitType unit) noexcept -> bool
{
    auto lock = Lock{write_lock_};

    if (false == check_update_account(lock, id, owner, signer, issuer, server, contract, unit)) {
        return false;
    }

    return store_raw(lock, data, id, alias);
}

auto Accounts::Delete(const identifier::Account& id) noexcept -> bool
{
    auto lock = Lock{write_lock_};

    if (const auto i = account_data_.find(id); account_data_.end() != i) {
        const auto& [owner, signer, issuer, server, contract, unit] = i->second;
        erase(id, owner, owner_index_);
        erase(id, signer, signer_index_);
        erase(id, issuer, issuer_index_);
        erase(id, server, server_index_);
        erase(id, contract, contract_index_);
        erase(id, unit, unit_index_);
        account_data_.erase(i);
    }

    return delete_item(lock, id);
}

template <typename K>
auto Accounts::lookup(const std::map<K, AccountSet>& index, const K& key) const noexcept -> AccountSet
{
    auto lock = Lock{write_lock_};

    try {
        if (const auto i = index.find(key); index.end() != i) { return i->second; }
    } catch (...) {}

    return {};
}

auto Accounts::AccountsByContract(const identifier::UnitDefinition& id) const noexcept -> AccountSet
{
    return lookup(contract_index_, id);
}

auto Accounts::AccountsByIssuer(const identifier::Nym& id) const noexcept -> AccountSet
{
    return lookup(issuer_index_, id);
}

auto Accounts::AccountsByOwner(const identifier::Nym& id) const noexcept -> AccountSet
{
    return lookup(owner_index_, id);
}

auto Accounts::AccountsByServer(const identifier::Notary& id) const noexcept -> AccountSet
{
    return lookup(server_index_, id);
}

auto Accounts::AccountsByUnit(UnitType unit) const noexcept -> AccountSet
{
    return lookup(unit_index_, unit);
}

auto Accounts::AccountContract(const identifier::Account& id) const noexcept -> identifier::UnitDefinition
{
    auto lock = Lock{write_lock_};

    return std::get<4>(get_account_data(id));
}

auto Accounts::AccountIssuer(const identifier::Account& id) const noexcept -> identifier::Nym
{
    auto lock = Lock{write_lock_};

    return std::get<2>(get_account_data(id));
}

auto Accounts::AccountOwner(const identifier::Account& id) const noexcept -> identifier::Nym
{
    auto lock = Lock{write_lock_};

    return std::get<0>(get_account_data(id));
}

auto Accounts::AccountServer(const identifier::Account& id) const noexcept -> identifier::Notary
{
    auto lock = Lock{write_lock_};

    return std::get<3>(get_account_data(id));
}

auto Accounts::AccountSigner(const identifier::Account& id) const noexcept -> identifier::Nym
{
    auto lock = Lock{write_lock_};

    return std::get<1>(get_account_data(id));
}

auto Accounts::AccountUnit(const identifier::Account& id) const noexcept -> UnitType
{
    auto lock = Lock{write_lock_};

    return std::get<5>(get_account_data(id));
}

auto Accounts::save(const Lock& lock) const noexcept -> bool
{
    if (false == verify_write_lock(lock)) {
        LogError()(std::source_location::current())(log_label_)(": Lock failure.").Flush();
        broken_invariant_stream()(log_label_)(": Lock failure.").Abort();
    }

    return StoreProto(serialize(), root_);
}

auto Accounts::serialize() const noexcept -> protobuf::StorageAccounts
{
    auto out = protobuf::StorageAccounts{};
    out.set_version(version_.load());

    for (const auto& [id, metadata] : item_map_) {
        if ((false == id.empty()) && is_valid(std::get<0>(metadata))) {
            serialize_index(id, metadata, *out.add_account(), protobuf::STORAGEHASH_RAW);
        }
    }

    const auto lists = [&](const auto& index, auto add) {
        for (const auto& [key, set] : index) {
            if (key.empty()) { continue; }

            auto entry = protobuf::StorageIDList{};
            entry.set_version(1);
            entry.set_id(id_text(key));

            for (const auto& account : set) {
                if (false == account.empty()) { entry.add_list(id_text(account)); }
            }

            if (0 < entry.list_size()) { *add() = std::move(entry); }
        }
    };
    lists(owner_index_, [&] { return out.add_owner(); });
    lists(signer_index_, [&] { return out.add_signer(); });
    lists(issuer_index_, [&] { return out.add_issuer(); });
    lists(server_index_, [&] { return out.add_server(); });
    lists(contract_index_, [&] { return out.add_unit(); });

    for (const auto& [unit, set] : unit_index_) {
        auto entry = protobuf::StorageAccountIndex{};
        entry.set_version(1);
        entry.set_type(identity::wot::claim::translate(UnitToClaim(unit)));

        for (const auto& account : set) {
            if (false == account.empty()) { entry.add_account(id_text(account)); }
        }

        if (0 < entry.account_size()) { *out.add_index() = std::move(entry); }
    }

    return out;
}

Accounts::~Accounts() = default;
} // namespace kessal::util::storage::tree
