#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "kessal/api/session/Storage.hpp"
#include "kessal/identifier/Generic.hpp"
#include "kessal/identifier/HDSeed.hpp"
#include "kessal/identifier/Notary.hpp"
#include "kessal/identifier/Nym.hpp"
#include "kessal/identifier/UnitDefinition.hpp"

namespace kessal::api::session
{
class Basic;
} // namespace kessal::api::session

namespace kessal
{
class Writer;
} // namespace kessal

namespace kessal::crypto::symmetric
{
class Key;
} // namespace kessal::crypto::symmetric

namespace kessal::protobuf
{
class Ciphertext;
class Contact;
class Context;
class Credential;
class Nym;
class Seed;
class ServerContract;
class UnitDefinition;
} // namespace kessal::protobuf

namespace kessal::util::storage
{
enum class ErrorReporting : std::uint8_t;
} // namespace kessal::util::storage

namespace kessal::api::session::internal
{
/// The storage operations the library's own code uses. Operations are added as the records they keep are
/// written; the answers here are those of a store that keeps nothing (false, empty).
class Storage : virtual public session::Storage
{
public:
    [[nodiscard]] auto DefaultNym() const noexcept -> identifier::Nym override { return {}; }
    [[nodiscard]] auto DefaultSeed() const noexcept -> identifier::HDSeed override { return {}; }
    [[nodiscard]] auto Internal() const noexcept -> const internal::Storage& final { return *this; }
    [[nodiscard]] auto LocalNyms() const noexcept -> std::set<identifier::Nym> override { return {}; }
    [[nodiscard]] auto NymList() const noexcept -> ObjectList override { return {}; }
    [[nodiscard]] auto ServerAlias(const identifier::Notary&) const noexcept -> std::string override
    {
        return {};
    }
    [[nodiscard]] auto ServerList() const noexcept -> ObjectList override { return {}; }
    [[nodiscard]] auto SeedList() const noexcept -> ObjectList override { return {}; }
    [[nodiscard]] auto UnitDefinitionAlias(const identifier::UnitDefinition&) const noexcept
        -> std::string override
    {
        return {};
    }
    [[nodiscard]] auto UnitDefinitionList() const noexcept -> ObjectList override { return {}; }

    /// The alias of a contact; empty when unknown.
    [[nodiscard]] virtual auto ContactAlias(const identifier::Generic&) const noexcept -> std::string
    {
        return {};
    }
    /// Every contact but those merged into another.
    [[nodiscard]] virtual auto ContactList() const noexcept -> ObjectList { return {}; }
    /// The contact that lists the nym; empty when none.
    [[nodiscard]] virtual auto ContactOwnerNym(const identifier::Nym&) const noexcept -> identifier::Generic
    {
        return {};
    }
    /// Saves the contacts' merge and nym indexes.
    virtual auto ContactSaveIndices() const noexcept -> void {}
    /// The version the stored contacts were upgraded from.
    [[nodiscard]] virtual auto ContactUpgradeLevel() const noexcept -> std::uint32_t { return 0; }
    [[nodiscard]] virtual auto DeleteContact(const identifier::Generic&) const noexcept -> bool
    {
        return false;
    }
    /// The remote nyms with which the local nym has a stored context.
    [[nodiscard]] virtual auto ContextList(const identifier::Nym&) const noexcept -> ObjectList { return {}; }
    /// Prepares the backup the storage configuration names, if any.
    virtual auto InitBackup() const noexcept -> void {}
    /// Prepares the encrypted backup the storage configuration names, if any, with `key`.
    virtual auto InitEncryptedBackup(kessal::crypto::symmetric::Key&) const noexcept -> void {}
    // Every load answers false, with the caller's record left as it was, when nothing is stored; the
    // reporting flag only decides whether that is logged.
    /// The session's encrypted master key.
    [[nodiscard]] virtual auto Load(protobuf::Ciphertext&, util::storage::ErrorReporting) const noexcept
        -> bool
    {
        return false;
    }
    /// (contact, record out, alias out, reporting): a merged contact's identifier loads the contact it was
    /// merged into.
    [[nodiscard]] virtual auto Load(const identifier::Generic&, protobuf::Contact&, std::string&,
                                    util::storage::ErrorReporting) const noexcept -> bool
    {
        return false;
    }
    [[nodiscard]] virtual auto Load(const identifier::Generic&, protobuf::Contact&,
                                    util::storage::ErrorReporting) const noexcept -> bool
    {
        return false;
    }
    /// (local nym, remote nym, record out, reporting): the context between the two nyms.
    [[nodiscard]] virtual auto Load(const identifier::Nym&, const identifier::Nym&, protobuf::Context&,
                                    util::storage::ErrorReporting) const noexcept -> bool
    {
        return false;
    }
    /// (credential identifier, record out, reporting)
    [[nodiscard]] virtual auto Load(const identifier::Generic&, protobuf::Credential&,
                                    util::storage::ErrorReporting) const noexcept -> bool
    {
        return false;
    }
    /// (nym, record out, reporting)
    [[nodiscard]] virtual auto Load(const identifier::Nym&, protobuf::Nym&,
                                    util::storage::ErrorReporting) const noexcept -> bool
    {
        return false;
    }
    /// (nym, record out, alias out, reporting): the alias is written even when no record is stored.
    [[nodiscard]] virtual auto Load(const identifier::Nym&, protobuf::Nym&, std::string&,
                                    util::storage::ErrorReporting) const noexcept -> bool
    {
        return false;
    }
    /// (seed identifier, record out): reads the seed record stored under the identifier, silently.
    [[nodiscard]] virtual auto Load(const identifier::HDSeed&, protobuf::Seed&) const noexcept -> bool
    {
        return false;
    }
    /// (seed identifier, record out, alias out, reporting): as above, with the seed's alias.
    [[nodiscard]] virtual auto Load(const identifier::HDSeed&, protobuf::Seed&, std::string&,
                                    util::storage::ErrorReporting) const noexcept -> bool
    {
        return false;
    }
    /// (notary, record out, alias out, reporting): the notary's contract, with its public nym.
    [[nodiscard]] virtual auto Load(const identifier::Notary&, protobuf::ServerContract&, std::string&,
                                    util::storage::ErrorReporting) const noexcept -> bool
    {
        return false;
    }
    /// (unit, record out, alias out, reporting): the unit definition, with its issuer nym.
    [[nodiscard]] virtual auto Load(const identifier::UnitDefinition&, protobuf::UnitDefinition&,
                                    std::string&, util::storage::ErrorReporting) const noexcept -> bool
    {
        return false;
    }
    /// (nym, output, reporting): the nym's stored record as bytes; "Failed to load nym " when there is none.
    [[nodiscard]] virtual auto LoadNym(const identifier::Nym&, Writer&&,
                                       util::storage::ErrorReporting) const noexcept -> bool
    {
        return false;
    }
    [[nodiscard]] virtual auto RemoveServer(const identifier::Notary&) const noexcept -> bool
    {
        return false;
    }
    [[nodiscard]] virtual auto RemoveUnitDefinition(const identifier::UnitDefinition&) const noexcept -> bool
    {
        return false;
    }
    /// A merged contact's identifier sets the alias of the contact it was merged into.
    [[nodiscard]] virtual auto SetContactAlias(const identifier::Generic&, std::string_view) const noexcept
        -> bool
    {
        return false;
    }
    [[nodiscard]] virtual auto SetDefaultNym(const identifier::Nym&) const noexcept -> bool { return false; }
    [[nodiscard]] virtual auto SetDefaultSeed(const identifier::HDSeed&) const noexcept -> bool
    {
        return false;
    }
    [[nodiscard]] virtual auto SetNymAlias(const identifier::Nym&, std::string_view) const noexcept -> bool
    {
        return false;
    }
    [[nodiscard]] virtual auto SetSeedAlias(const identifier::HDSeed&, std::string_view) const noexcept
        -> bool
    {
        return false;
    }
    [[nodiscard]] virtual auto SetServerAlias(const identifier::Notary&, std::string_view) const noexcept
        -> bool
    {
        return false;
    }
    [[nodiscard]] virtual auto SetUnitDefinitionAlias(const identifier::UnitDefinition&,
                                                      std::string_view) const noexcept -> bool
    {
        return false;
    }
    /// Finds the newest root among the storage drivers; reads wait until this has run once.
    virtual auto start() const noexcept -> void {}
    /// Starts the storage's garbage collector on the session's pools; it stops when `shutdown`, the session's
    /// shutdown endpoint, publishes.
    virtual auto Start(std::shared_ptr<const api::session::Basic>, std::string_view) const noexcept(false)
        -> void
    {}
    /// Replaces the master key.
    [[nodiscard]] virtual auto Store(const protobuf::Ciphertext&) const noexcept -> bool { return false; }
    /// Stores the contact, with its label as alias, unless a record of the same or a higher revision is
    /// stored.
    [[nodiscard]] virtual auto Store(const protobuf::Contact&) const noexcept -> bool { return false; }
    /// Files the context under its local and remote nyms.
    [[nodiscard]] virtual auto Store(const protobuf::Context&) const noexcept -> bool { return false; }
    [[nodiscard]] virtual auto Store(const protobuf::Credential&) const noexcept -> bool { return false; }
    /// (record, alias): replaces the stored record only with a newer revision; an empty alias keeps the
    /// stored one.
    [[nodiscard]] virtual auto Store(const protobuf::Nym&, std::string_view) const noexcept -> bool
    {
        return false;
    }
    /// (serialized nym record, alias): as above, for the record's bytes.
    [[nodiscard]] virtual auto Store(std::string_view, std::string_view) const noexcept -> bool
    {
        return false;
    }
    /// (seed identifier, record): stores the record under the identifier unless a record with the same or a
    /// higher index is stored; the first seed stored becomes the default.
    [[nodiscard]] virtual auto Store(const identifier::HDSeed&, const protobuf::Seed&) const noexcept -> bool
    {
        return false;
    }
    [[nodiscard]] virtual auto Store(const protobuf::ServerContract&, std::string_view) const noexcept -> bool
    {
        return false;
    }
    [[nodiscard]] virtual auto Store(const protobuf::UnitDefinition&, std::string_view) const noexcept -> bool
    {
        return false;
    }
    /// Brings every stored node to the current version and commits what changed.
    virtual auto Upgrade() const noexcept -> void {}

    ~Storage() override = default;

protected:
    Storage() noexcept = default;
};
} // namespace kessal::api::session::internal
