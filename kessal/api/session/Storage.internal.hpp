#pragma once

#include "kessal/api/session/Storage.hpp"

namespace kessal::identifier
{
class HDSeed;
} // namespace kessal::identifier

namespace kessal::protobuf
{
class Seed;
} // namespace kessal::protobuf

namespace kessal::api::session::internal
{
/// The storage operations the library's own code uses. Operations are added as the records they keep are
/// written; the answers here are those of a store that keeps nothing (false).
class Storage : virtual public session::Storage
{
public:
    [[nodiscard]] auto Internal() const noexcept -> const internal::Storage& final { return *this; }
    /// (seed identifier, record out): reads the seed record stored under the identifier; false when none is
    /// stored.
    [[nodiscard]] virtual auto Load(const identifier::HDSeed&, protobuf::Seed&) const noexcept -> bool
    {
        return false;
    }
    /// (seed identifier, record): stores the record under the identifier, replacing what was stored there.
    [[nodiscard]] virtual auto Store(const identifier::HDSeed&, const protobuf::Seed&) const noexcept -> bool
    {
        return false;
    }

    ~Storage() override = default;

protected:
    Storage() noexcept = default;
};
} // namespace kessal::api::session::internal
