#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "kessal/identifier/Generic.hpp"
#include "kessal/identifier/Nym.hpp"
#include "kessal/util/storage/tree/Node.hpp"

namespace kessal::protobuf
{
class Contact;
class StorageContacts;
} // namespace kessal::protobuf

namespace kessal::util::storage::tree
{
/// The session's contacts: one record per contact, which contact was merged into which, and the contact each
/// nym belongs to. A record replaces the stored one only when its revision is higher. Loads and alias changes
/// of a merged contact reach the contact it was merged into (one step).
class Contacts final : public Node
{
public:
    /// The identifier's own alias, merges not followed.
    [[nodiscard]] auto Alias(const identifier::Generic& id) const noexcept -> std::string;
    /// Removes the contact's item; the merge records and the nym index keep naming it.
    auto Delete(const identifier::Generic& id) noexcept -> bool;
    /// Every contact but those merged into another.
    [[nodiscard]] auto List() const noexcept -> ItemList final;
    auto Load(const identifier::Generic& id, std::shared_ptr<protobuf::Contact>& output, std::string& alias,
              ErrorReporting checking) const noexcept -> bool;
    /// The contact the nym belongs to; empty when none.
    [[nodiscard]] auto NymOwner(const identifier::Nym& nym) const noexcept -> identifier::Generic;
    auto Save() const noexcept -> bool;
    auto SetAlias(const identifier::Generic& id, std::string_view alias) noexcept -> bool;
    /// True also when the stored record is as new or newer (nothing is written then). An empty alias falls
    /// back to the record's label, then to the alias already held.
    auto Store(const protobuf::Contact& record, std::string_view alias) noexcept -> bool;

    Contacts(const api::Crypto& crypto, const api::session::Factory& factory, const Plugin& storage,
             const Key& hash) noexcept(false);
    ~Contacts() final;

private:
    static constexpr auto current_version_ = std::uint32_t{2};

    std::map<identifier::Generic, std::set<identifier::Generic>> merge_;
    std::map<identifier::Generic, identifier::Generic> merged_;
    std::map<identifier::Nym, identifier::Generic> nym_index_;

    [[nodiscard]] auto resolve(const identifier::Generic& id) const noexcept -> identifier::Generic;
    auto extract_nyms(const Lock& lock, const protobuf::Contact& record) noexcept(false) -> void;
    auto init(const Key& hash) noexcept(false) -> void final;
    auto reconcile_maps(const Lock& lock, const protobuf::Contact& record) noexcept(false) -> void;
    auto reverse_merged() noexcept(false) -> void;
    auto save(const Lock& lock) const noexcept -> bool final;
    [[nodiscard]] auto serialize() const noexcept(false) -> protobuf::StorageContacts;
};
} // namespace kessal::util::storage::tree
