#include "kessal/util/storage/tree/Contacts.hpp"

#include <stdexcept>

#include "kessal/identifier/Readers.hpp"
#include "kessal/protobuf/Contact.pb.h"
#include "kessal/protobuf/ContactData.pb.h"
#include "kessal/protobuf/ContactItem.pb.h"
#include "kessal/protobuf/ContactSection.pb.h"
#include "kessal/protobuf/StorageContacts.pb.h"
#include "kessal/util/storage/tree/Node.imp.hpp"

namespace kessal::util::storage::tree
{
Contacts::Contacts(const api::Crypto& crypto, const api::session::Factory& factory, const Plugin& storage,
                   const Key& hash) noexcept(false)
    : Node(crypto, factory, storage, hash,
           "kessal::storage::tree::Contacts::Contacts(const api::Crypto &, const api::session::Factory &, "
           "const Plugin &, const Hash &)",
           current_version_)
    , merge_()
    , merged_()
    , nym_index_()
{
    if (is_valid(hash)) {
        init(hash);
    } else {
        blank();
    }
}

auto Contacts::init(const Key& hash) noexcept(false) -> void
{
    auto record = std::shared_ptr<protobuf::StorageContacts>{};

    if (false == LoadProto(hash, record, ErrorReporting::verbose) || (nullptr == record)) {
        throw std::runtime_error{"failed to load root object file in virtual void "
                                 "kessal::storage::tree::Contacts::init(const Hash &)"};
    }

    root_ = hash;
    set_original_version(record->version());
    init_map(record->contact());
    auto lock = Lock{write_lock_};

    for (const auto& entry : record->merge()) {
        auto& children = merge_[identifier::IdentifierFromBase58(crypto_, entry.id())];

        for (const auto& child : entry.list()) {
            children.emplace(identifier::IdentifierFromBase58(crypto_, child));
        }
    }

    reverse_merged();

    for (const auto& entry : record->nym()) {
        const auto contact = identifier::IdentifierFromBase58(crypto_, entry.contact());

        for (const auto& nym : entry.nym()) {
            nym_index_.insert_or_assign(identifier::NymIDFromBase58(crypto_, nym), contact);
        }
    }
}

auto Contacts::resolve(const identifier::Generic& id) const noexcept -> identifier::Generic
{
    auto lock = Lock{write_lock_};

    if (const auto i = merged_.find(id); merged_.end() != i) { return i->second; }

    return id;
}

auto Contacts::Alias(const identifier::Generic& id) const noexcept -> std::string
{
    return get_alias(id);
}

auto Contacts::Delete(const identifier::Generic& id) noexcept -> bool
{
    return delete_item(id);
}

auto Contacts::List() const noexcept -> ItemList
{
    auto out = Node::List();
    auto lock = Lock{write_lock_};

    try {
        auto hidden = std::set<std::string, std::less<>>{};

        for (const auto& [child, parent] : merged_) {
            hidden.emplace(id_text(child));
        }

        std::erase_if(out, [&](const auto& item) { return hidden.contains(item.first); });
    } catch (...) {
        out.clear();
    }

    return out;
}

auto Contacts::Load(const identifier::Generic& id, std::shared_ptr<protobuf::Contact>& output,
                    std::string& alias, ErrorReporting checking) const noexcept -> bool
{
    return load_proto<protobuf::Contact>(resolve(id), output, alias, checking);
}

auto Contacts::NymOwner(const identifier::Nym& nym) const noexcept -> identifier::Generic
{
    auto lock = Lock{write_lock_};

    if (const auto i = nym_index_.find(nym); nym_index_.end() != i) { return i->second; }

    return {};
}

auto Contacts::Save() const noexcept -> bool
{
    auto lock = Lock{write_lock_};

    return save(lock);
}

auto Contacts::SetAlias(const identifier::Generic& id, std::string_view alias) noexcept -> bool
{
    return set_alias(resolve(id), alias);
}

auto Contacts::Store(const protobuf::Contact& record, std::string_view alias) noexcept -> bool
{
    if (false == protobuf::syntax::check(LogError(), record)) { return false; }

    auto lock = Lock{write_lock_};

    try {
        const auto id = identifier::IdentifierFromBase58(crypto_, record.id());

        if (id.empty()) {
            LogError()(std::source_location::current())(log_label_)(": invalid contact id ")(record.id())
                .Flush();

            return false;
        }

        if (const auto existing = item_map_.find(id);
            (item_map_.end() != existing) &&
            (false == check_revision<protobuf::Contact>(record.revision(), existing->second))) {
            return true;
        }

        auto key = Key{};

        // A refused record leaves no item behind for a new identifier.
        if (false == StoreProto(record, key)) { return false; }

        auto& metadata = item_map_[id];
        std::get<0>(metadata) = std::move(key);
        std::get<2>(metadata) = record.revision();

        if (false == alias.empty()) {
            std::get<1>(metadata) = alias;
        } else if (false == record.label().empty()) {
            std::get<1>(metadata) = record.label();
        }

        reconcile_maps(lock, record);
        extract_nyms(lock, record);

        return save(lock);
    } catch (const std::exception& e) {
        LogError()(std::source_location::current())(log_label_)(": ")(e.what()).Flush();

        return false;
    }
}

auto Contacts::reconcile_maps(const Lock& lock, const protobuf::Contact& record) noexcept(false) -> void
{
    require_write_lock(lock, "Lock failure.");
    const auto contact = identifier::IdentifierFromBase58(crypto_, record.id());

    for (const auto& text : record.merged()) {
        const auto child = identifier::IdentifierFromBase58(crypto_, text);
        merge_[contact].emplace(child);
        merged_.insert_or_assign(child, contact);
    }

    if (false == record.mergedto().empty()) {
        if (const auto i = merged_.find(contact); merged_.end() != i) { merge_[i->second].erase(contact); }

        merge_[identifier::IdentifierFromBase58(crypto_, record.mergedto())].emplace(contact);
    }

    reverse_merged();
}

auto Contacts::extract_nyms(const Lock& lock, const protobuf::Contact& record) noexcept(false) -> void
{
    require_write_lock(lock, "Lock failure.");

    if (false == record.has_contactdata()) { return; }

    const auto contact = identifier::IdentifierFromBase58(crypto_, record.id());

    // Every contact item of every relationship section names a nym of this contact, wherever it sits in the
    // record.
    for (const auto& section : record.contactdata().section()) {
        if (protobuf::CONTACTSECTION_RELATIONSHIP != section.name()) { continue; }

        for (const auto& item : section.item()) {
            if (protobuf::CITEMTYPE_CONTACT != item.type()) { continue; }

            const auto nym = identifier::NymIDFromBase58(crypto_, item.has_value() ? item.value() : "");

            if (nym.empty()) { continue; }

            nym_index_.insert_or_assign(nym, contact);
        }
    }
}

auto Contacts::reverse_merged() noexcept(false) -> void
{
    for (const auto& [parent, children] : merge_) {
        for (const auto& child : children) {
            merged_.insert_or_assign(child, parent);
        }
    }
}

auto Contacts::save(const Lock& lock) const noexcept -> bool
{
    require_write_lock(lock, "Lock failure.");

    try {
        const auto record = serialize();

        if (false == protobuf::syntax::check(LogError(), record)) { return false; }

        return StoreProto(record, root_);
    } catch (...) {
        return false;
    }
}

auto Contacts::serialize() const noexcept(false) -> protobuf::StorageContacts
{
    auto out = protobuf::StorageContacts{};
    out.set_version(version_.load());

    for (const auto& [parent, children] : merge_) {
        auto& entry = *out.add_merge();
        entry.set_version(1);
        entry.set_id(id_text(parent));

        for (const auto& child : children) {
            entry.add_list(id_text(child));
        }
    }

    for (const auto& [id, metadata] : item_map_) {
        if ((false == id.empty()) && is_valid(std::get<0>(metadata))) {
            serialize_index(id, metadata, *out.add_contact(), protobuf::STORAGEHASH_PROTO);
        }
    }

    // Grouped by contact, both ordered by their text forms.
    auto grouped = std::map<std::string, std::set<std::string>>{};

    for (const auto& [nym, contact] : nym_index_) {
        grouped[id_text(contact)].emplace(nym.asBase58(crypto_));
    }

    for (const auto& [contact, nyms] : grouped) {
        auto& entry = *out.add_nym();
        entry.set_version(1);
        entry.set_contact(contact);

        for (const auto& nym : nyms) {
            entry.add_nym(nym);
        }
    }

    return out;
}

Contacts::~Contacts() = default;
} // namespace kessal::util::storage::tree
