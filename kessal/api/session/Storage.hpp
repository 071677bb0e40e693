#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace kessal::identifier
{
class HDSeed;
class Notary;
class Nym;
class UnitDefinition;
} // namespace kessal::identifier

namespace kessal::api::session::internal
{
class Storage;
} // namespace kessal::api::session::internal

namespace kessal::api::session
{
/// (identifier text, alias) pairs in ascending identifier order; the alias is empty where none was set.
using ObjectList = std::vector<std::pair<std::string, std::string>>;

/// A session's storage facade: the persistent records of one session. The session owns it; any thread may
/// use it.
class Storage
{
public:
    /// The wallet's default nym; empty when none was set.
    [[nodiscard]] virtual auto DefaultNym() const noexcept -> identifier::Nym = 0;
    /// The wallet's default seed; empty when there is none.
    [[nodiscard]] virtual auto DefaultSeed() const noexcept -> identifier::HDSeed = 0;
    [[nodiscard]] virtual auto Internal() const noexcept -> const internal::Storage& = 0;
    /// The nyms stored with their private keys.
    [[nodiscard]] virtual auto LocalNyms() const noexcept -> std::set<identifier::Nym> = 0;
    [[nodiscard]] virtual auto NymList() const noexcept -> ObjectList = 0;
    /// The alias of a stored notary contract; empty when unknown.
    [[nodiscard]] virtual auto ServerAlias(const identifier::Notary& id) const noexcept -> std::string = 0;
    [[nodiscard]] virtual auto ServerList() const noexcept -> ObjectList = 0;
    [[nodiscard]] virtual auto SeedList() const noexcept -> ObjectList = 0;
    /// The alias of a stored unit definition; empty when unknown.
    [[nodiscard]] virtual auto UnitDefinitionAlias(const identifier::UnitDefinition& id) const noexcept
        -> std::string = 0;
    [[nodiscard]] virtual auto UnitDefinitionList() const noexcept -> ObjectList = 0;

    virtual ~Storage() = default;

protected:
    Storage() noexcept = default;
    Storage(const Storage&) = delete;
    Storage(Storage&&) = delete;
    auto operator=(const Storage&) -> Storage& = delete;
    auto operator=(Storage&&) -> Storage& = delete;
};
} // namespace kessal::api::session
