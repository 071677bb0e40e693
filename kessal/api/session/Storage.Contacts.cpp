#include <memory>
#include <string>

#include "kessal/api/session/Storage.imp.hpp"
#include "kessal/protobuf/Contact.pb.h"
#include "kessal/util/Editor.hpp"
#include "kessal/util/storage/tree/Contacts.hpp"
#include "kessal/util/storage/tree/Root.hpp"
#include "kessal/util/storage/tree/Trunk.hpp"

// The session's contacts.
namespace kessal::api::session::imp
{
using util::storage::ErrorReporting;

auto Storage::ContactAlias(const identifier::Generic& id) const noexcept -> std::string
{
    return read([&](const Root& root) { return root.Trunk().Contacts().Alias(id); }, std::string{});
}

auto Storage::ContactList() const noexcept -> ObjectList
{
    return read([](const Root& root) { return root.Trunk().Contacts().List(); }, ObjectList{});
}

auto Storage::ContactOwnerNym(const identifier::Nym& nym) const noexcept -> identifier::Generic
{
    return read([&](const Root& root) { return root.Trunk().Contacts().NymOwner(nym); },
                identifier::Generic{});
}

auto Storage::ContactSaveIndices() const noexcept -> void
{
    (void)edit([](Root& root) {
        auto trunk = root.mutable_Trunk();
        auto contacts = trunk.get().mutable_Contacts();

        return contacts.get().Save();
    });
}

auto Storage::ContactUpgradeLevel() const noexcept -> std::uint32_t
{
    return read([](const Root& root) { return root.Trunk().Contacts().UpgradeLevel(); }, std::uint32_t{0});
}

auto Storage::DeleteContact(const identifier::Generic& id) const noexcept -> bool
{
    return edit([&](Root& root) {
        auto trunk = root.mutable_Trunk();
        auto contacts = trunk.get().mutable_Contacts();

        return contacts.get().Delete(id);
    });
}

auto Storage::Load(const identifier::Generic& id, protobuf::Contact& output, std::string& alias,
                   ErrorReporting checking) const noexcept -> bool
{
    return read(
        [&](const Root& root) {
            auto shared = std::make_shared<protobuf::Contact>(output);
            const auto found = root.Trunk().Contacts().Load(id, shared, alias, checking);

            if (found && (nullptr != shared)) { output = *shared; }

            return found;
        },
        false);
}

auto Storage::Load(const identifier::Generic& id, protobuf::Contact& output,
                   ErrorReporting checking) const noexcept -> bool
{
    auto alias = std::string{};

    return Load(id, output, alias, checking);
}

auto Storage::SetContactAlias(const identifier::Generic& id, std::string_view alias) const noexcept -> bool
{
    return edit([&](Root& root) {
        auto trunk = root.mutable_Trunk();
        auto contacts = trunk.get().mutable_Contacts();

        return contacts.get().SetAlias(id, alias);
    });
}

auto Storage::Store(const protobuf::Contact& record) const noexcept -> bool
{
    return edit([&](Root& root) {
        auto trunk = root.mutable_Trunk();
        auto contacts = trunk.get().mutable_Contacts();

        return contacts.get().Store(record, record.label());
    });
}
} // namespace kessal::api::session::imp
