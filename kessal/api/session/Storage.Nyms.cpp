#include <exception>
#include <memory>
#include <source_location>
#include <string>

#include "kessal/api/session/Storage.imp.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/protobuf/Ciphertext.pb.h"
#include "kessal/protobuf/Context.pb.h"
#include "kessal/protobuf/Credential.pb.h"
#include "kessal/protobuf/Factory.hpp"
#include "kessal/protobuf/Nym.pb.h"
#include "kessal/protobuf/Seed.pb.h"
#include "kessal/protobuf/ServerContract.pb.h"
#include "kessal/protobuf/UnitDefinition.pb.h"
#include "kessal/protobuf/Write.hpp"
#include "kessal/util/Editor.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/storage/tree/Contexts.hpp"
#include "kessal/util/storage/tree/Credentials.hpp"
#include "kessal/util/storage/tree/Nym.hpp"
#include "kessal/util/storage/tree/Nyms.hpp"
#include "kessal/util/storage/tree/Root.hpp"
#include "kessal/util/storage/tree/Seeds.hpp"
#include "kessal/util/storage/tree/Servers.hpp"
#include "kessal/util/storage/tree/Trunk.hpp"
#include "kessal/util/storage/tree/Units.hpp"

// The session's identity records: nyms, seeds, credentials, notary and unit contracts, contexts and the
// master key.
namespace kessal::api::session::imp
{
using util::LogError;
using util::storage::ErrorReporting;

auto Storage::DefaultSeed() const noexcept -> identifier::HDSeed
{
    return read([](const Root& root) { return root.Trunk().Seeds().Default(); }, identifier::HDSeed{});
}

auto Storage::SeedList() const noexcept -> ObjectList
{
    return read([](const Root& root) { return root.Trunk().Seeds().List(); }, ObjectList{});
}

auto Storage::Load(protobuf::Ciphertext& output, ErrorReporting checking) const noexcept -> bool
{
    return read(
        [&](const Root& root) {
            return load_into(output, [&](auto& shared) { return root.Trunk().Load(shared, checking); });
        },
        false);
}

auto Storage::Load(const identifier::HDSeed& id, protobuf::Seed& output) const noexcept -> bool
{
    auto alias = std::string{};

    return Load(id, output, alias, ErrorReporting::silent);
}

auto Storage::Load(const identifier::HDSeed& id, protobuf::Seed& output, std::string& alias,
                   ErrorReporting checking) const noexcept -> bool
{
    return read(
        [&](const Root& root) {
            return load_into(
                output, [&](auto& shared) { return root.Trunk().Seeds().Load(id, shared, alias, checking); });
        },
        false);
}

auto Storage::SetDefaultSeed(const identifier::HDSeed& id) const noexcept -> bool
{
    return edit([&](Root& root) {
        auto trunk = root.mutable_Trunk();
        auto seeds = trunk.get().mutable_Seeds();

        return seeds.get().SetDefault(id);
    });
}

auto Storage::SetSeedAlias(const identifier::HDSeed& id, std::string_view alias) const noexcept -> bool
{
    return edit([&](Root& root) {
        auto trunk = root.mutable_Trunk();
        auto seeds = trunk.get().mutable_Seeds();

        return seeds.get().SetAlias(id, alias);
    });
}

auto Storage::Store(const protobuf::Ciphertext& key) const noexcept -> bool
{
    return edit([&](Root& root) {
        auto trunk = root.mutable_Trunk();

        return trunk.get().Store(key);
    });
}

auto Storage::Store(const identifier::HDSeed& id, const protobuf::Seed& record) const noexcept -> bool
{
    return edit([&](Root& root) {
        auto trunk = root.mutable_Trunk();
        auto seeds = trunk.get().mutable_Seeds();

        return seeds.get().Store(id, record);
    });
}

auto Storage::DefaultNym() const noexcept -> identifier::Nym
{
    return read([](const Root& root) { return root.Trunk().Nyms().Default(); }, identifier::Nym{});
}

auto Storage::LocalNyms() const noexcept -> std::set<identifier::Nym>
{
    return read([](const Root& root) { return root.Trunk().Nyms().LocalNyms(); },
                std::set<identifier::Nym>{});
}

auto Storage::NymList() const noexcept -> ObjectList
{
    return read([](const Root& root) { return root.Trunk().Nyms().List(); }, ObjectList{});
}

auto Storage::Load(const identifier::Nym& id, protobuf::Nym& output, ErrorReporting checking) const noexcept
    -> bool
{
    auto alias = std::string{};

    return Load(id, output, alias, checking);
}

auto Storage::Load(const identifier::Nym& id, protobuf::Nym& output, std::string& alias,
                   ErrorReporting checking) const noexcept -> bool
{
    return read(
        [&](const Root& root) {
            const auto* nym = root.Trunk().Nyms().Nym(id);

            if (nullptr == nym) { throw std::runtime_error{"the nym's stored records cannot be read"}; }

            return load_into(output, [&](auto& shared) { return nym->Load(shared, alias, checking); });
        },
        false);
}

auto Storage::LoadNym(const identifier::Nym& id, Writer&& output, ErrorReporting checking) const noexcept
    -> bool
{
    auto record = protobuf::Nym{};
    auto alias = std::string{};

    if (Load(id, record, alias, checking)) { return protobuf::write(record, std::move(output)); }

    LogError()(std::source_location::current())("Failed to load nym ")(id, crypto_).Flush();

    return false;
}

auto Storage::SetDefaultNym(const identifier::Nym& id) const noexcept -> bool
{
    return edit([&](Root& root) {
        auto trunk = root.mutable_Trunk();
        auto nyms = trunk.get().mutable_Nyms();

        return nyms.get().SetDefault(id);
    });
}

auto Storage::SetNymAlias(const identifier::Nym& id, std::string_view alias) const noexcept -> bool
{
    return edit([&](Root& root) {
        auto trunk = root.mutable_Trunk();
        auto nyms = trunk.get().mutable_Nyms();
        auto nym = nyms.get().mutable_Nym(id);

        return nym.has_value() && nym->get().SetAlias(alias);
    });
}

auto Storage::Store(const protobuf::Nym& record, std::string_view alias) const noexcept -> bool
{
    const auto id = identifier::NymIDFromProtobuf(record.id());

    if (id.empty()) {
        LogError()(std::source_location::current())("the nym record names no nym").Flush();

        return false;
    }

    return edit([&](Root& root) {
        auto trunk = root.mutable_Trunk();
        auto nyms = trunk.get().mutable_Nyms();
        auto nym = nyms.get().mutable_Nym(id);
        auto plaintext = std::string{};

        return nym.has_value() && nym->get().Store(record, alias, plaintext);
    });
}

auto Storage::Store(std::string_view record, std::string_view alias) const noexcept -> bool
{
    return Store(protobuf::Factory<protobuf::Nym>(record.data(), record.size()), alias);
}

auto Storage::Load(const identifier::Generic& id, protobuf::Credential& output,
                   ErrorReporting checking) const noexcept -> bool
{
    return read(
        [&](const Root& root) {
            return load_into(
                output, [&](auto& shared) { return root.Trunk().Credentials().Load(id, shared, checking); });
        },
        false);
}

auto Storage::Store(const protobuf::Credential& record) const noexcept -> bool
{
    return edit([&](Root& root) {
        auto trunk = root.mutable_Trunk();
        auto credentials = trunk.get().mutable_Credentials();

        return credentials.get().Store(record, "");
    });
}

auto Storage::ServerAlias(const identifier::Notary& id) const noexcept -> std::string
{
    return read([&](const Root& root) { return root.Trunk().Servers().Alias(id); }, std::string{});
}

auto Storage::ServerList() const noexcept -> ObjectList
{
    return read([](const Root& root) { return root.Trunk().Servers().List(); }, ObjectList{});
}

auto Storage::Load(const identifier::Notary& id, protobuf::ServerContract& output, std::string& alias,
                   ErrorReporting checking) const noexcept -> bool
{
    return read(
        [&](const Root& root) {
            return load_into(output, [&](auto& shared) {
                return root.Trunk().Servers().Load(id, shared, alias, checking);
            });
        },
        false);
}

auto Storage::RemoveServer(const identifier::Notary& id) const noexcept -> bool
{
    return edit([&](Root& root) {
        auto trunk = root.mutable_Trunk();
        auto servers = trunk.get().mutable_Servers();

        return servers.get().Delete(id);
    });
}

auto Storage::SetServerAlias(const identifier::Notary& id, std::string_view alias) const noexcept -> bool
{
    return edit([&](Root& root) {
        auto trunk = root.mutable_Trunk();
        auto servers = trunk.get().mutable_Servers();

        return servers.get().SetAlias(id, alias);
    });
}

auto Storage::Store(const protobuf::ServerContract& record, std::string_view alias) const noexcept -> bool
{
    return edit([&](Root& root) {
        auto trunk = root.mutable_Trunk();
        auto servers = trunk.get().mutable_Servers();
        auto bytes = std::string{};

        return servers.get().Store(record, alias, bytes);
    });
}

auto Storage::UnitDefinitionAlias(const identifier::UnitDefinition& id) const noexcept -> std::string
{
    return read([&](const Root& root) { return root.Trunk().Units().Alias(id); }, std::string{});
}

auto Storage::UnitDefinitionList() const noexcept -> ObjectList
{
    return read([](const Root& root) { return root.Trunk().Units().List(); }, ObjectList{});
}

auto Storage::Load(const identifier::UnitDefinition& id, protobuf::UnitDefinition& output, std::string& alias,
                   ErrorReporting checking) const noexcept -> bool
{
    return read(
        [&](const Root& root) {
            return load_into(
                output, [&](auto& shared) { return root.Trunk().Units().Load(id, shared, alias, checking); });
        },
        false);
}

auto Storage::RemoveUnitDefinition(const identifier::UnitDefinition& id) const noexcept -> bool
{
    return edit([&](Root& root) {
        auto trunk = root.mutable_Trunk();
        auto units = trunk.get().mutable_Units();

        return units.get().Delete(id);
    });
}

auto Storage::SetUnitDefinitionAlias(const identifier::UnitDefinition& id,
                                     std::string_view alias) const noexcept -> bool
{
    return edit([&](Root& root) {
        auto trunk = root.mutable_Trunk();
        auto units = trunk.get().mutable_Units();

        return units.get().SetAlias(id, alias);
    });
}

auto Storage::Store(const protobuf::UnitDefinition& record, std::string_view alias) const noexcept -> bool
{
    return edit([&](Root& root) {
        auto trunk = root.mutable_Trunk();
        auto units = trunk.get().mutable_Units();
        auto bytes = std::string{};

        return units.get().Store(record, alias, bytes);
    });
}

auto Storage::ContextList(const identifier::Nym& nym) const noexcept -> ObjectList
{
    return read(
        [&](const Root& root) {
            const auto* node = root.Trunk().Nyms().Nym(nym);
            const auto* contexts = (nullptr == node) ? nullptr : node->Contexts();

            if (nullptr == contexts) { throw std::runtime_error{"the nym's contexts cannot be read"}; }

            return contexts->List();
        },
        ObjectList{});
}

auto Storage::Load(const identifier::Nym& local, const identifier::Nym& remote, protobuf::Context& output,
                   ErrorReporting checking) const noexcept -> bool
{
    return read(
        [&](const Root& root) {
            const auto* node = root.Trunk().Nyms().Nym(local);
            const auto* contexts = (nullptr == node) ? nullptr : node->Contexts();

            if (nullptr == contexts) { throw std::runtime_error{"the nym's contexts cannot be read"}; }

            auto alias = std::string{};

            return load_into(output,
                             [&](auto& shared) { return contexts->Load(remote, shared, alias, checking); });
        },
        false);
}

auto Storage::Store(const protobuf::Context& record) const noexcept -> bool
{
    const auto local = identifier::NymIDFromProtobuf(record.localnym());

    if (local.empty()) {
        LogError()(std::source_location::current())("the context record names no local nym").Flush();

        return false;
    }

    return edit([&](Root& root) {
        auto trunk = root.mutable_Trunk();
        auto nyms = trunk.get().mutable_Nyms();
        auto nym = nyms.get().mutable_Nym(local);

        if (false == nym.has_value()) { return false; }

        auto contexts = nym->get().mutable_Contexts();

        return contexts.has_value() && contexts->get().Store(record, "");
    });
}
} // namespace kessal::api::session::imp
