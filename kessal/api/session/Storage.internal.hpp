#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "kessal/api/session/Storage.hpp"
#include "kessal/identifier/HDSeed.hpp"

namespace kessal::api::session
{
class Basic;
} // namespace kessal::api::session

namespace kessal::crypto::symmetric
{
class Key;
} // namespace kessal::crypto::symmetric

namespace kessal::protobuf
{
class Ciphertext;
class Seed;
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
    [[nodiscard]] auto DefaultSeed() const noexcept -> identifier::HDSeed override { return {}; }
    [[nodiscard]] auto Internal() const noexcept -> const internal::Storage& final { return *this; }
    [[nodiscard]] auto SeedList() const noexcept -> ObjectList override { return {}; }

    /// Prepares the backup the storage configuration names, if any.
    virtual auto InitBackup() const noexcept -> void {}
    /// Prepares the encrypted backup the storage configuration names, if any, with `key`.
    virtual auto InitEncryptedBackup(kessal::crypto::symmetric::Key&) const noexcept -> void {}
    /// The session's encrypted master key; false when none is stored (logged when `checking` is verbose).
    [[nodiscard]] virtual auto Load(protobuf::Ciphertext&, util::storage::ErrorReporting) const noexcept
        -> bool
    {
        return false;
    }
    /// (seed identifier, record out): reads the seed record stored under the identifier; false when none is
    /// stored.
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
    [[nodiscard]] virtual auto SetDefaultSeed(const identifier::HDSeed&) const noexcept -> bool
    {
        return false;
    }
    [[nodiscard]] virtual auto SetSeedAlias(const identifier::HDSeed&, std::string_view) const noexcept
        -> bool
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
    /// (seed identifier, record): stores the record under the identifier, replacing what was stored there.
    [[nodiscard]] virtual auto Store(const identifier::HDSeed&, const protobuf::Seed&) const noexcept -> bool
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
