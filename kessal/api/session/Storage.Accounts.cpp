#include <stdexcept>
#include <string>

#include "kessal/api/session/Storage.imp.hpp"
#include "kessal/protobuf/Issuer.pb.h"
#include "kessal/protobuf/Purse.pb.h"
#include "kessal/util/Editor.hpp"
#include "kessal/util/storage/tree/Accounts.hpp"
#include "kessal/util/storage/tree/Issuers.hpp"
#include "kessal/util/storage/tree/Notary.hpp"
#include "kessal/util/storage/tree/Nym.hpp"
#include "kessal/util/storage/tree/Root.hpp"
#include "kessal/util/storage/tree/Trunk.hpp"

// Custodial accounts, the issuers and purses of a nym, and the tokens a notary has seen spent.
namespace kessal::api::session::imp
{
using util::storage::ErrorReporting;
using util::storage::tree::Accounts;

namespace
{

auto issuers_of(const util::storage::tree::Nym& nym) noexcept(false) -> const util::storage::tree::Issuers&
{
    const auto* out = nym.Issuers();

    if (nullptr == out) { throw std::runtime_error{"the nym's issuers cannot be read"}; }

    return *out;
}
} // namespace

auto Storage::AccountAlias(const identifier::Account& id) const noexcept -> std::string
{
    return read([&](const Root& root) { return root.Trunk().Accounts().Alias(id); }, std::string{});
}

auto Storage::AccountList() const noexcept -> ObjectList
{
    return read([](const Root& root) { return root.Trunk().Accounts().List(); }, ObjectList{});
}

auto Storage::AccountContract(const identifier::Account& id) const noexcept -> identifier::UnitDefinition
{
    return read([&](const Root& root) { return root.Trunk().Accounts().AccountContract(id); },
                identifier::UnitDefinition{});
}

auto Storage::AccountIssuer(const identifier::Account& id) const noexcept -> identifier::Nym
{
    return read([&](const Root& root) { return root.Trunk().Accounts().AccountIssuer(id); },
                identifier::Nym{});
}

auto Storage::AccountOwner(const identifier::Account& id) const noexcept -> identifier::Nym
{
    return read([&](const Root& root) { return root.Trunk().Accounts().AccountOwner(id); },
                identifier::Nym{});
}

auto Storage::AccountServer(const identifier::Account& id) const noexcept -> identifier::Notary
{
    return read([&](const Root& root) { return root.Trunk().Accounts().AccountServer(id); },
                identifier::Notary{});
}

auto Storage::AccountSigner(const identifier::Account& id) const noexcept -> identifier::Nym
{
    return read([&](const Root& root) { return root.Trunk().Accounts().AccountSigner(id); },
                identifier::Nym{});
}

auto Storage::AccountUnit(const identifier::Account& id) const noexcept -> UnitType
{
    return read([&](const Root& root) { return root.Trunk().Accounts().AccountUnit(id); },
                Accounts::no_unit_);
}

auto Storage::AccountsByContract(const identifier::UnitDefinition& id) const noexcept -> AccountSet
{
    return read([&](const Root& root) { return root.Trunk().Accounts().AccountsByContract(id); },
                AccountSet{});
}

auto Storage::AccountsByIssuer(const identifier::Nym& id) const noexcept -> AccountSet
{
    return read([&](const Root& root) { return root.Trunk().Accounts().AccountsByIssuer(id); }, AccountSet{});
}

auto Storage::AccountsByOwner(const identifier::Nym& id) const noexcept -> AccountSet
{
    return read([&](const Root& root) { return root.Trunk().Accounts().AccountsByOwner(id); }, AccountSet{});
}

auto Storage::AccountsByServer(const identifier::Notary& id) const noexcept -> AccountSet
{
    return read([&](const Root& root) { return root.Trunk().Accounts().AccountsByServer(id); }, AccountSet{});
}

auto Storage::AccountsByUnit(UnitType unit) const noexcept -> AccountSet
{
    return read([&](const Root& root) { return root.Trunk().Accounts().AccountsByUnit(unit); }, AccountSet{});
}

auto Storage::Load(const identifier::Account& id, std::string& output, std::string& alias,
                   ErrorReporting checking) const noexcept -> bool
{
    return read([&](const Root& root) { return root.Trunk().Accounts().Load(id, output, alias, checking); },
                false);
}

auto Storage::Store(const identifier::Account& id, const std::string& data, std::string_view alias,
                    const identifier::Nym& owner, const identifier::Nym& signer,
                    const identifier::Nym& issuer, const identifier::Notary& server,
                    const identifier::UnitDefinition& contract, UnitType unit) const noexcept -> bool
{
    return edit([&](Root& root) {
        auto trunk = root.mutable_Trunk();
        auto accounts = trunk.get().mutable_Accounts();

        return accounts.get().Store(id, data, alias, owner, signer, issuer, server, contract, unit);
    });
}

auto Storage::SetAccountAlias(const identifier::Account& id, std::string_view alias) const noexcept -> bool
{
    return edit([&](Root& root) {
        auto trunk = root.mutable_Trunk();
        auto accounts = trunk.get().mutable_Accounts();

        return accounts.get().SetAlias(id, alias);
    });
}

auto Storage::DeleteAccount(const identifier::Account& id) const noexcept -> bool
{
    return edit([&](Root& root) {
        auto trunk = root.mutable_Trunk();
        auto accounts = trunk.get().mutable_Accounts();

        return accounts.get().Delete(id);
    });
}

auto Storage::IssuerList(const identifier::Nym& nym) const noexcept -> ObjectList
{
    if (false == nym_exists(nym, doesnt_exist_)) { return {}; }

    return read([&](const Root& root) { return issuers_of(nym_node(root, nym)).List(); }, ObjectList{});
}

auto Storage::Load(const identifier::Nym& nym, const identifier::Nym& issuer, protobuf::Issuer& output,
                   ErrorReporting checking) const noexcept -> bool
{
    if (false == nym_exists(nym, doesnt_exist_)) { return false; }

    return read(
        [&](const Root& root) {
            const auto& node = issuers_of(nym_node(root, nym));
            auto alias = std::string{};

            return load_into(output,
                             [&](auto& shared) { return node.Load(issuer, shared, alias, checking); });
        },
        false);
}

auto Storage::Store(const identifier::Nym& nym, const protobuf::Issuer& record) const noexcept -> bool
{
    if (false == nym_exists(nym, doesnt_exist_)) { return false; }

    return edit_nym(nym, [&](util::storage::tree::Nym& node) {
        auto editor = node.mutable_Issuers();

        return editor.has_value() && editor->get().Store(record, "");
    });
}

auto Storage::Load(const identifier::Nym& nym, const identifier::Notary& notary,
                   const identifier::UnitDefinition& unit, protobuf::Purse& output,
                   ErrorReporting checking) const noexcept -> bool
{
    if (false == nym_exists(nym, doesnt_exist_)) { return false; }

    return read(
        [&](const Root& root) {
            const auto& node = nym_node(root, nym);

            return load_into(output, [&](auto& shared) { return node.Load(notary, unit, shared, checking); });
        },
        false);
}

auto Storage::Store(const identifier::Nym& nym, const protobuf::Purse& record) const noexcept -> bool
{
    if (false == nym_exists(nym, doesnt_exist_)) { return false; }

    return edit_nym(nym, [&](util::storage::tree::Nym& node) { return node.Store(record); });
}

auto Storage::CheckTokenSpent(const identifier::Notary& notary, const identifier::UnitDefinition& unit,
                              std::uint64_t series, std::string_view key) const noexcept -> bool
{
    return read([&](const Root& root) { return root.Trunk().Notary(notary).CheckSpent(unit, series, key); },
                false);
}

auto Storage::MarkTokenSpent(const identifier::Notary& notary, const identifier::UnitDefinition& unit,
                             std::uint64_t series, std::string_view key) const noexcept -> bool
{
    return edit([&](Root& root) {
        auto trunk = root.mutable_Trunk();
        auto spent = trunk.get().mutable_Notary(notary);

        return spent.get().MarkSpent(unit, series, key);
    });
}
} // namespace kessal::api::session::imp
