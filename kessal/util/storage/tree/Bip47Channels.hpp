#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <set>
#include <shared_mutex>
#include <vector>

#include "kessal/contract/unittype/UnitType.hpp"
#include "kessal/identifier/Account.hpp"
#include "kessal/util/storage/tree/Node.hpp"

namespace kessal::protobuf
{
class Bip47Channel;
class StorageBip47Contexts;
} // namespace kessal::protobuf

namespace kessal::util::storage::tree
{
/// A nym's payment-code channels keyed by account, with an index of each channel's chain. A stored index
/// that does not match the stored channels is rebuilt from the channels by the upgrade pass.
class Bip47Channels final : public Node
{
public:
    using UnitType = contract::unittype::UnitType;
    using ChannelList = std::vector<identifier::Account>;

    /// The channel's chain; the unit type 0 for an account that is no known channel.
    [[nodiscard]] auto Chain(const identifier::Account& channel) const noexcept -> UnitType;
    [[nodiscard]] auto ChannelsByChain(UnitType chain) const noexcept -> ChannelList;
    auto Load(const identifier::Account& id, std::shared_ptr<protobuf::Bip47Channel>& output,
              ErrorReporting checking) const noexcept -> bool;
    auto Store(const identifier::Account& id, const protobuf::Bip47Channel& record) noexcept -> bool;

    Bip47Channels(const api::Crypto& crypto, const api::session::Factory& factory, const Plugin& storage,
                  const Key& hash) noexcept(false);
    ~Bip47Channels() final;

private:
    static constexpr auto current_version_ = std::uint32_t{1};

    mutable std::shared_mutex index_lock_;
    std::map<identifier::Account, UnitType> channel_data_;
    std::map<UnitType, std::set<identifier::Account>> chain_index_;
    std::atomic<bool> repair_;

    auto index(const identifier::Account& id, const protobuf::Bip47Channel& record) noexcept -> void;
    auto init(const Key& hash) noexcept(false) -> void final;
    auto save(const Lock& lock) const noexcept -> bool final;
    auto upgrade(const Lock& lock) noexcept -> bool final;
};
} // namespace kessal::util::storage::tree
