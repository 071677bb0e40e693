#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kessal/api/session/Storage.internal.hpp"
#include "kessal/util/storage/Types.hpp"

namespace kessal::api::crypto::internal
{
/// What the seed manager reads and changes in the session's storage beside the seed records themselves: the
/// seeds node's aliases, its list and its default seed. Any thread.
class SeedStorage : virtual public api::session::internal::Storage
{
public:
    /// (identifier text, alias) of every stored seed, in the node's order.
    using List = std::vector<std::pair<std::string, std::string>>;

    using api::session::internal::Storage::Load;

    /// The default seed; empty when there is none.
    [[nodiscard]] virtual auto DefaultSeed() const noexcept -> identifier::HDSeed = 0;
    /// The seed record and its alias; false when the seed is not stored (logged unless `checking` is silent).
    [[nodiscard]] virtual auto Load(const identifier::HDSeed& id, protobuf::Seed& output, std::string& alias,
                                    util::storage::ErrorReporting checking) const noexcept -> bool = 0;
    [[nodiscard]] virtual auto SeedList() const noexcept -> List = 0;
    /// False for a seed that is not stored.
    [[nodiscard]] virtual auto SetDefaultSeed(const identifier::HDSeed& id) const noexcept -> bool = 0;
    /// False for a seed that is not stored; the old alias stays when the new one cannot be saved.
    [[nodiscard]] virtual auto SetSeedAlias(const identifier::HDSeed& id,
                                            std::string_view alias) const noexcept -> bool = 0;

    ~SeedStorage() override = default;

protected:
    SeedStorage() noexcept = default;
};
} // namespace kessal::api::crypto::internal
