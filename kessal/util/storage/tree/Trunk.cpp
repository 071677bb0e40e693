#include "kessal/util/storage/tree/Trunk.hpp"

#include <stdexcept>

#include "kessal/protobuf/Ciphertext.pb.h"
#include "kessal/protobuf/StorageItems.pb.h"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/storage/tree/Accounts.hpp"
#include "kessal/util/storage/tree/Contacts.hpp"
#include "kessal/util/storage/tree/Credentials.hpp"
#include "kessal/util/storage/tree/Node.imp.hpp"
#include "kessal/util/storage/tree/Notary.hpp"
#include "kessal/util/storage/tree/Nyms.hpp"
#include "kessal/util/storage/tree/Seeds.hpp"
#include "kessal/util/storage/tree/Servers.hpp"
#include "kessal/util/storage/tree/Units.hpp"

namespace kessal::util::storage::tree
{
Trunk::Trunk(const api::Crypto& crypto, const api::session::Factory& factory, const Plugin& storage,
             const Key& hash) noexcept(false)
    : Node(crypto, factory, storage, hash,
           "kessal::storage::tree::Trunk::Trunk(const api::Crypto &, const api::session::Factory &, const "
           "Plugin &, const Hash &)",
           current_version_)
    , accounts_()
    , contacts_()
    , credentials_()
    , notary_()
    , nyms_()
    , seeds_()
    , servers_()
    , units_()
    , master_key_lock_()
    , master_key_()
{
    if (is_valid(hash)) {
        init(hash);
    } else {
        blank();
    }
}

auto Trunk::init(const Key& hash) noexcept(false) -> void
{
    auto record = std::shared_ptr<protobuf::StorageItems>{};

    if (false == LoadProto(hash, record, ErrorReporting::verbose) || (nullptr == record)) {
        throw std::runtime_error{"failed to load root object file in virtual void "
                                 "kessal::storage::tree::Trunk::init(const Hash &)"};
    }

    root_ = hash;
    set_original_version(record->version());
    accounts_.hash_ = read(record->accounts());
    contacts_.hash_ = read(record->contacts());
    credentials_.hash_ = read(record->creds());
    notary_.hash_ = read(record->notary());
    nyms_.hash_ = read(record->nyms());
    seeds_.hash_ = read(record->seeds());
    servers_.hash_ = read(record->servers());
    units_.hash_ = read(record->units());

    if (record->has_master_secret()) {
        master_key_ = std::make_shared<protobuf::Ciphertext>(record->master_secret());
    }
}

template <typename Child, typename... Args>
auto Trunk::get_child(const Slot<Child>& slot, const Args&... args) const noexcept(false) -> Child&
{
    auto lock = std::lock_guard{slot.lock_};

    if (nullptr == slot.child_) {
        // A child whose record cannot be loaded throws here; its key is kept, so nothing stored is lost.
        slot.child_ = std::make_unique<Child>(crypto_, factory_, plugin_, slot.hash_, args...);
    }

    return *slot.child_;
}

template <typename Child, typename... Args>
auto Trunk::get_editor(Slot<Child>& slot, const Args&... args) noexcept(false) -> Editor<Child>
{
    auto& child = get_child(slot, args...);

    return Editor<Child>{write_lock_, &child,
                         [this, &slot](Child* changed, Lock& lock) { save_child(changed, lock, slot); }};
}

template <typename Child>
auto Trunk::save_child(Child* child, const Lock& lock, Slot<Child>& slot) const noexcept -> void
{
    if (false == verify_write_lock(lock)) {
        broken_invariant_stream()(log_label_)(": Lock failure.").Abort();
    }

    if (nullptr == child) { broken_invariant_stream()(log_label_)(": Null target.").Abort(); }

    {
        auto slot_lock = std::lock_guard{slot.lock_};
        slot.hash_ = child->Root();
    }

    if (false == save(lock)) {
        // The child is stored; the trunk records it with its next successful save.
        LogError()(std::source_location::current())(log_label_)(": failed to save the trunk").Flush();
    }
}

template <typename Child>
auto Trunk::hash_of(const Slot<Child>& slot) const noexcept -> Key
{
    auto lock = std::lock_guard{slot.lock_};

    return slot.hash_;
}

auto Trunk::Accounts() const noexcept(false) -> const tree::Accounts&
{
    return get_child(accounts_);
}

auto Trunk::Contacts() const noexcept(false) -> const tree::Contacts&
{
    return get_child(contacts_);
}

auto Trunk::Credentials() const noexcept(false) -> const tree::Credentials&
{
    return get_child(credentials_);
}

auto Trunk::Notary(const identifier::Notary& id) const noexcept(false) -> const tree::Notary&
{
    return get_child(notary_, id);
}

auto Trunk::Nyms() const noexcept(false) -> const tree::Nyms&
{
    return get_child(nyms_);
}

auto Trunk::Seeds() const noexcept(false) -> const tree::Seeds&
{
    return get_child(seeds_);
}

auto Trunk::Servers() const noexcept(false) -> const tree::Servers&
{
    return get_child(servers_);
}

auto Trunk::Units() const noexcept(false) -> const tree::Units&
{
    return get_child(units_);
}

auto Trunk::mutable_Accounts() noexcept(false) -> Editor<tree::Accounts>
{
    return get_editor(accounts_);
}

auto Trunk::mutable_Contacts() noexcept(false) -> Editor<tree::Contacts>
{
    return get_editor(contacts_);
}

auto Trunk::mutable_Credentials() noexcept(false) -> Editor<tree::Credentials>
{
    return get_editor(credentials_);
}

auto Trunk::mutable_Notary(const identifier::Notary& id) noexcept(false) -> Editor<tree::Notary>
{
    return get_editor(notary_, id);
}

auto Trunk::mutable_Nyms() noexcept(false) -> Editor<tree::Nyms>
{
    return get_editor(nyms_);
}

auto Trunk::mutable_Seeds() noexcept(false) -> Editor<tree::Seeds>
{
    return get_editor(seeds_);
}

auto Trunk::mutable_Servers() noexcept(false) -> Editor<tree::Servers>
{
    return get_editor(servers_);
}

auto Trunk::mutable_Units() noexcept(false) -> Editor<tree::Units>
{
    return get_editor(units_);
}

auto Trunk::Load(std::shared_ptr<protobuf::Ciphertext>& output, ErrorReporting checking) const noexcept
    -> bool
{
    auto lock = std::lock_guard{master_key_lock_};

    if (nullptr != master_key_) {
        output = master_key_;

        return true;
    }

    if (ErrorReporting::verbose == checking) {
        LogError()(std::source_location::current())(log_label_)(": Master key does not exist.").Flush();
    }

    return false;
}

auto Trunk::Store(const protobuf::Ciphertext& key) noexcept -> bool
{
    auto lock = Lock{write_lock_, std::defer_lock};
    auto key_lock = std::unique_lock{master_key_lock_, std::defer_lock};
    std::lock(lock, key_lock);

    try {
        master_key_ = std::make_shared<protobuf::Ciphertext>(key);
    } catch (...) {
        return false;
    }

    key_lock.unlock();

    return save(lock);
}

auto Trunk::dump(const Lock& lock, const Logger& log, Keys& out) const noexcept -> bool
{
    if (false == is_valid(root_)) { return true; }

    if (false == Node::dump(lock, log, out)) { return false; }

    try {
        const auto walk = [&](const auto& slot, const auto&... args) {
            if (is_valid(hash_of(slot))) { return get_child(slot, args...).Dump(out); }

            return true;
        };

        if (false == walk(accounts_)) { return false; }
        if (false == walk(contacts_)) { return false; }
        if (false == walk(credentials_)) { return false; }
        if (false == walk(notary_, identifier::Notary{})) { return false; }

        if (false == walk(nyms_)) { return false; }
        if (false == walk(seeds_)) { return false; }
        if (false == walk(servers_)) { return false; }

        return walk(units_);
    } catch (const std::exception& e) {
        LogError()(std::source_location::current())(log_label_)(": ")(e.what()).Flush();

        return false;
    }
}

auto Trunk::upgrade(const Lock& lock) noexcept -> bool
{
    auto changed = Node::upgrade(lock);

    try {
        const auto raise = [&](auto& slot, const auto&... args) {
            if (false == is_valid(hash_of(slot))) { return; }

            auto& child = get_child(slot, args...);

            if (child.Upgrade()) {
                auto slot_lock = std::lock_guard{slot.lock_};
                slot.hash_ = child.Root();
                changed = true;
            }
        };
        raise(accounts_);
        raise(contacts_);
        raise(credentials_);
        raise(notary_, identifier::Notary{});
        raise(nyms_);
        raise(seeds_);
        raise(servers_);
        raise(units_);
    } catch (const std::exception& e) {
        LogError()(std::source_location::current())(log_label_)(": ")(e.what()).Flush();
    }

    return changed;
}

auto Trunk::save(const Lock& lock) const noexcept -> bool
{
    if (false == verify_write_lock(lock)) {
        broken_invariant_stream()(log_label_)(": Lock failure.").Abort();
    }

    const auto record = serialize();

    if (false == protobuf::syntax::check(LogError(), record)) { return false; }

    auto bytes = std::string{};

    return StoreProto(record, root_, bytes);
}

auto Trunk::serialize() const noexcept -> protobuf::StorageItems
{
    auto out = protobuf::StorageItems{};
    out.set_version(version_.load());
    const auto field = [](const Key& hash, std::string* into) { write(hash, *into); };
    field(hash_of(accounts_), out.mutable_accounts());
    field(hash_of(contacts_), out.mutable_contacts());
    field(hash_of(credentials_), out.mutable_creds());
    field(hash_of(notary_), out.mutable_notary());
    field(hash_of(nyms_), out.mutable_nyms());
    field(hash_of(seeds_), out.mutable_seeds());
    field(hash_of(servers_), out.mutable_servers());
    field(hash_of(units_), out.mutable_units());

    {
        auto lock = std::lock_guard{master_key_lock_};

        if (nullptr != master_key_) { *out.mutable_master_secret() = *master_key_; }
    }

    return out;
}

Trunk::~Trunk() = default;
} // namespace kessal::util::storage::tree
