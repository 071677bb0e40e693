#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "kessal/api/session/Storage.internal.hpp"
#include "kessal/util/storage/Types.hpp"
#include "kessal/util/storage/tree/Actor.hpp"
#include "kessal/util/storage/tree/Types.hpp"

namespace kessal::api
{
class Crypto;
} // namespace kessal::api

namespace kessal::api::session
{
class Factory;
} // namespace kessal::api::session

namespace kessal::util::storage
{
class Plugin;
} // namespace kessal::util::storage

namespace kessal::util::storage::driver
{
class Config;
} // namespace kessal::util::storage::driver

namespace kessal::util::storage::tree
{
class Root;
} // namespace kessal::util::storage::tree

namespace kessal::api::session::imp
{
/// The storage facade: owns the plugin and the tree's root, and turns every call into a walk down the tree.
/// Reads take the write lock only while the root is found; every change holds it from the opening of the
/// root's editor until the new root is committed, so changes never overlap. A node that cannot be read is
/// logged and the operation answers false or empty.
class Storage final : public internal::Storage,
                      public util::storage::tree::Collectable,
                      public std::enable_shared_from_this<Storage>
{
public:
    [[nodiscard]] auto DefaultNym() const noexcept -> identifier::Nym final;
    [[nodiscard]] auto DefaultSeed() const noexcept -> identifier::HDSeed final;
    [[nodiscard]] auto LocalNyms() const noexcept -> std::set<identifier::Nym> final;
    [[nodiscard]] auto NymList() const noexcept -> ObjectList final;
    [[nodiscard]] auto ServerAlias(const identifier::Notary& id) const noexcept -> std::string final;
    [[nodiscard]] auto ServerList() const noexcept -> ObjectList final;
    [[nodiscard]] auto SeedList() const noexcept -> ObjectList final;
    [[nodiscard]] auto UnitDefinitionAlias(const identifier::UnitDefinition& id) const noexcept
        -> std::string final;
    [[nodiscard]] auto UnitDefinitionList() const noexcept -> ObjectList final;

    [[nodiscard]] auto ContactAlias(const identifier::Generic& id) const noexcept -> std::string final;
    [[nodiscard]] auto ContactList() const noexcept -> ObjectList final;
    [[nodiscard]] auto ContactOwnerNym(const identifier::Nym& nym) const noexcept
        -> identifier::Generic final;
    auto ContactSaveIndices() const noexcept -> void final;
    [[nodiscard]] auto ContactUpgradeLevel() const noexcept -> std::uint32_t final;
    [[nodiscard]] auto ContextList(const identifier::Nym& nym) const noexcept -> ObjectList final;
    [[nodiscard]] auto DeleteContact(const identifier::Generic& id) const noexcept -> bool final;
    auto InitBackup() const noexcept -> void final;
    auto InitEncryptedBackup(kessal::crypto::symmetric::Key& key) const noexcept -> void final;
    [[nodiscard]] auto Load(protobuf::Ciphertext& output,
                            util::storage::ErrorReporting checking) const noexcept -> bool final;
    [[nodiscard]] auto Load(const identifier::Generic& id, protobuf::Contact& output, std::string& alias,
                            util::storage::ErrorReporting checking) const noexcept -> bool final;
    [[nodiscard]] auto Load(const identifier::Generic& id, protobuf::Contact& output,
                            util::storage::ErrorReporting checking) const noexcept -> bool final;
    [[nodiscard]] auto Load(const identifier::Nym& local, const identifier::Nym& remote,
                            protobuf::Context& output, util::storage::ErrorReporting checking) const noexcept
        -> bool final;
    [[nodiscard]] auto Load(const identifier::Generic& id, protobuf::Credential& output,
                            util::storage::ErrorReporting checking) const noexcept -> bool final;
    [[nodiscard]] auto Load(const identifier::Nym& id, protobuf::Nym& output,
                            util::storage::ErrorReporting checking) const noexcept -> bool final;
    [[nodiscard]] auto Load(const identifier::Nym& id, protobuf::Nym& output, std::string& alias,
                            util::storage::ErrorReporting checking) const noexcept -> bool final;
    [[nodiscard]] auto Load(const identifier::HDSeed& id, protobuf::Seed& output) const noexcept
        -> bool final;
    [[nodiscard]] auto Load(const identifier::HDSeed& id, protobuf::Seed& output, std::string& alias,
                            util::storage::ErrorReporting checking) const noexcept -> bool final;
    [[nodiscard]] auto Load(const identifier::Notary& id, protobuf::ServerContract& output,
                            std::string& alias, util::storage::ErrorReporting checking) const noexcept
        -> bool final;
    [[nodiscard]] auto Load(const identifier::UnitDefinition& id, protobuf::UnitDefinition& output,
                            std::string& alias, util::storage::ErrorReporting checking) const noexcept
        -> bool final;
    [[nodiscard]] auto LoadNym(const identifier::Nym& id, Writer&& output,
                               util::storage::ErrorReporting checking) const noexcept -> bool final;
    [[nodiscard]] auto RemoveServer(const identifier::Notary& id) const noexcept -> bool final;
    [[nodiscard]] auto RemoveUnitDefinition(const identifier::UnitDefinition& id) const noexcept
        -> bool final;
    [[nodiscard]] auto SetContactAlias(const identifier::Generic& id, std::string_view alias) const noexcept
        -> bool final;
    [[nodiscard]] auto SetDefaultNym(const identifier::Nym& id) const noexcept -> bool final;
    [[nodiscard]] auto SetDefaultSeed(const identifier::HDSeed& id) const noexcept -> bool final;
    [[nodiscard]] auto SetNymAlias(const identifier::Nym& id, std::string_view alias) const noexcept
        -> bool final;
    [[nodiscard]] auto SetSeedAlias(const identifier::HDSeed& id, std::string_view alias) const noexcept
        -> bool final;
    [[nodiscard]] auto SetServerAlias(const identifier::Notary& id, std::string_view alias) const noexcept
        -> bool final;
    [[nodiscard]] auto SetUnitDefinitionAlias(const identifier::UnitDefinition& id,
                                              std::string_view alias) const noexcept -> bool final;
    auto start() const noexcept -> void final;
    auto Start(std::shared_ptr<const api::session::Basic> session, std::string_view shutdown) const
        noexcept(false) -> void final;
    /// Start with a schedule of the caller's own, in place of the configured interval.
    auto Start(std::shared_ptr<const api::session::Basic> session, std::string_view shutdown,
               const util::storage::tree::Schedule& schedule) const noexcept(false) -> void;
    [[nodiscard]] auto Store(const protobuf::Ciphertext& key) const noexcept -> bool final;
    [[nodiscard]] auto Store(const protobuf::Contact& record) const noexcept -> bool final;
    [[nodiscard]] auto Store(const protobuf::Context& record) const noexcept -> bool final;
    [[nodiscard]] auto Store(const protobuf::Credential& record) const noexcept -> bool final;
    [[nodiscard]] auto Store(const protobuf::Nym& record, std::string_view alias) const noexcept
        -> bool final;
    [[nodiscard]] auto Store(std::string_view record, std::string_view alias) const noexcept -> bool final;
    [[nodiscard]] auto Store(const identifier::HDSeed& id, const protobuf::Seed& record) const noexcept
        -> bool final;
    [[nodiscard]] auto Store(const protobuf::ServerContract& record, std::string_view alias) const noexcept
        -> bool final;
    [[nodiscard]] auto Store(const protobuf::UnitDefinition& record, std::string_view alias) const noexcept
        -> bool final;
    auto Upgrade() const noexcept -> void final;

    [[nodiscard]] auto GCStatus() const noexcept -> util::storage::tree::GCParams final;
    [[nodiscard]] auto StartGC() const noexcept -> std::optional<util::storage::tree::GCParams> final;
    [[nodiscard]] auto DoGC(const util::storage::tree::GCParams& params) const noexcept -> bool final;
    auto FinishGC(bool success) const noexcept -> void final;

    Storage(const api::Crypto& crypto, const api::session::Factory& factory,
            std::unique_ptr<const util::storage::driver::Config> config) noexcept;
    Storage(const Storage&) = delete;
    Storage(Storage&&) = delete;
    auto operator=(const Storage&) -> Storage& = delete;
    auto operator=(Storage&&) -> Storage& = delete;

    ~Storage() final;

private:
    using Root = util::storage::tree::Root;
    using Change = std::function<bool(Root&)>;

    const api::Crypto& crypto_;
    const api::session::Factory& factory_;
    const std::unique_ptr<const util::storage::driver::Config> config_;
    const std::int64_t gc_interval_;
    mutable std::mutex write_lock_;
    mutable std::unique_ptr<Root> root_node_;
    mutable std::atomic<util::storage::Bucket> primary_bucket_;
    const std::shared_ptr<util::storage::Plugin> plugin_;

    /// The tree's root, built from the published root on first use (waiting for start); null, with an error
    /// line, when the published root cannot be read.
    [[nodiscard]] auto root() const noexcept -> Root*;
    /// Runs `change` under the root's editor and commits the new root when the editor closes; true when the
    /// change and the commit both succeeded.
    auto edit(const Change& change) const noexcept -> bool;
    /// Runs `read` on the root; false when there is no root or a node could not be read.
    auto visit(const std::function<void(const Root&)>& read) const noexcept -> bool;
    /// What `read` answers from the root; `fallback` when there is no root or a node cannot be read.
    template <typename Out, typename Read>
    auto read(Read&& read, Out fallback) const noexcept -> Out
    {
        auto out = std::optional<Out>{};

        if (visit([&](const Root& root) { out.emplace(read(root)); }) && out.has_value()) {
            return std::move(*out);
        }

        return fallback;
    }
    auto save(Root* root, std::unique_lock<std::mutex>& lock) const noexcept -> bool;
    auto verify_write_lock(const std::unique_lock<std::mutex>& lock) const noexcept -> bool;
};
} // namespace kessal::api::session::imp
