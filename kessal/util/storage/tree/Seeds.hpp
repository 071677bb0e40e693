#pragma once

#include <memory>
#include <string>

#include "kessal/identifier/HDSeed.hpp"
#include "kessal/util/storage/tree/Node.hpp"

namespace kessal::protobuf
{
class Seed;
class StorageSeeds;
} // namespace kessal::protobuf

namespace kessal::util::storage::tree
{
/// The wallet's HD seeds and the default seed. A seed record replaces the stored one only when its index is
/// higher; the first seed stored becomes the default.
class Seeds final : public Node
{
public:
    [[nodiscard]] auto Default() const noexcept -> identifier::HDSeed;
    auto Load(const identifier::HDSeed& id, std::shared_ptr<protobuf::Seed>& output, std::string& alias,
              ErrorReporting checking) const noexcept -> bool;
    auto SetAlias(const identifier::HDSeed& id, std::string_view alias) noexcept -> bool;
    auto SetDefault(const identifier::HDSeed& id) noexcept -> bool;
    /// True also when the stored record is as new or newer (nothing is written then).
    auto Store(const identifier::HDSeed& id, const protobuf::Seed& record) noexcept -> bool;

    Seeds(const api::Crypto& crypto, const api::session::Factory& factory, const Plugin& storage,
          const Key& hash) noexcept(false);
    ~Seeds() final;

private:
    static constexpr auto current_version_ = std::uint32_t{2};

    identifier::HDSeed default_seed_;
    // The default a version 1 record names: not used as the default, but the upgraded record must name one.
    identifier::HDSeed legacy_default_;

    auto init(const Key& hash) noexcept(false) -> void final;
    auto save(const Lock& lock) const noexcept -> bool final;
    [[nodiscard]] auto serialize() const noexcept -> protobuf::StorageSeeds;
    auto upgrade(const Lock& lock) noexcept -> bool final;
};
} // namespace kessal::util::storage::tree
