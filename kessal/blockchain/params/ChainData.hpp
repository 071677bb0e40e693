#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string_view>
#include <vector>

#include "kessal/base/Amount.hpp"
#include "kessal/blockchain/Style.hpp"
#include "kessal/blockchain/block/Position.hpp"
#include "kessal/blockchain/crypto/Types.hpp"
#include "kessal/blockchain/filter/gcs/Hash.hpp"
#include "kessal/blockchain/filter/gcs/Types.hpp"
#include "kessal/blockchain/params/Checkpoint.hpp"
#include "kessal/blockchain/type/Type.hpp"
#include "kessal/contract/unittype/UnitType.hpp"
#include "kessal/network/blockchain/Types.hpp"
#include "kessal/network/blockchain/txo/Types.hpp"
#include "kessal/util/alloc/Strategy.hpp"

namespace kessal::blockchain::params
{
class ChainDataPrivate;

/// Everything the library knows about one chain without its node: the chain's constant record, the
/// merged-mining parents and the checkpoints from the embedded checkpoint files, and the checkpoint store
/// that the node extends while it syncs. Built once per process by get(); any thread: the record's fields
/// take no lock, the checkpoint store has its own shared mutex.
class ChainData
{
public:
    using Seeds = std::vector<std::string_view>;
    using Tag = std::pair<crypto::Bip44Type, network::blockchain::Subchain>;

    [[nodiscard]] auto AssociatedMainnet() const noexcept -> type::Type;
    [[nodiscard]] auto Bip44Code() const noexcept -> crypto::Bip44Type;
    [[nodiscard]] auto BlockDownloadBatch() const noexcept -> std::uint64_t;
    [[nodiscard]] auto CfilterBatchEstimate() const noexcept -> std::uint64_t;
    [[nodiscard]] auto CurrencyType() const noexcept -> contract::unittype::UnitType;
    [[nodiscard]] auto DefaultCfilterType() const noexcept -> filter::gcs::Type;
    [[nodiscard]] auto Difficulty() const noexcept -> std::uint32_t;
    [[nodiscard]] auto FallbackTxFeeRate() const noexcept -> const base::Amount&;
    [[nodiscard]] auto ForkedFrom() const noexcept -> const std::optional<type::Type>&;
    [[nodiscard]] auto IsTestnet() const noexcept -> bool;
    [[nodiscard]] auto MaturationInterval() const noexcept -> block::Height;
    [[nodiscard]] auto MaxNotifications() const noexcept -> std::uint64_t;
    [[nodiscard]] auto P2PDefaultPort() const noexcept -> std::uint16_t;
    [[nodiscard]] auto P2PDefaultProtocol() const noexcept -> network::blockchain::Protocol;
    [[nodiscard]] auto P2PMagicBits() const noexcept -> std::uint32_t;
    [[nodiscard]] auto P2PSeeds() const noexcept -> const Seeds&;
    [[nodiscard]] auto P2PVersion() const noexcept -> std::int32_t;
    [[nodiscard]] auto SegwitScaleFactor() const noexcept -> std::uint32_t;
    [[nodiscard]] auto SpendUnconfirmed() const noexcept -> bool;
    [[nodiscard]] auto Style() const noexcept -> blockchain::Style;
    [[nodiscard]] auto SupportsCashtoken() const noexcept -> bool;
    [[nodiscard]] auto SupportsSegwit() const noexcept -> bool;
    [[nodiscard]] auto ZMQ() const noexcept -> const Tag&;

    [[nodiscard]] auto DefaultAddressStyle() const noexcept -> std::optional<crypto::AddressStyle>;
    [[nodiscard]] auto IsAllowed(crypto::AddressStyle style) const noexcept -> bool;
    /// The parent chain whose work this chain's headers may borrow at `height`.
    [[nodiscard]] auto MergeMiningParent(block::Height height) const noexcept -> std::optional<type::Type>;
    [[nodiscard]] auto TranslateBip158(filter::gcs::Type type) const noexcept -> std::optional<std::uint8_t>;
    [[nodiscard]] auto TranslateService(network::blockchain::txo::message::Service wire) const noexcept
        -> std::optional<network::blockchain::txo::Service>;
    [[nodiscard]] auto TranslateService(network::blockchain::txo::Service service) const noexcept
        -> std::optional<network::blockchain::txo::message::Service>;

    /// The checkpoint at height 0 as the embedded data gave it.
    [[nodiscard]] auto Genesis() const noexcept -> const Checkpoint&;
    /// Whether the embedded data carries the chain's genesis block. A chain without it can be named and
    /// listed but not run: a node for it is refused until its checkpoint file supplies the block.
    [[nodiscard]] auto HasGenesisBlock() const noexcept -> bool;
    /// The highest checkpoint of the embedded data.
    [[nodiscard]] auto DefaultCheckpoint() const noexcept -> const Checkpoint&;
    [[nodiscard]] auto CheckpointAt(block::Height height) const noexcept -> std::optional<Checkpoint>;
    [[nodiscard]] auto Checkpoints(util::alloc::Strategy alloc) const noexcept(false)
        -> std::pmr::vector<Checkpoint>;
    [[nodiscard]] auto CfheaderAt(filter::gcs::Type type, block::Height height) const noexcept
        -> std::optional<filter::gcs::Header>;
    /// The height of the highest checkpoint below `height` with a filter header of `type`; 0 when none.
    [[nodiscard]] auto CfheaderBefore(filter::gcs::Type type, block::Height height) const noexcept
        -> block::Height;
    /// The position of the highest current-format checkpoint at least 14 days older than `time`; the
    /// genesis position when none is.
    [[nodiscard]] auto BirthDate(Time time) const noexcept -> block::Position;
    /// The highest checkpoint with both block hashes set; the genesis checkpoint when none has.
    [[nodiscard]] auto HeaderCheckpoint() const noexcept -> Checkpoint;
    /// The highest checkpoint with a filter header of `type`; the lowest checkpoint when none has.
    [[nodiscard]] auto HighestCheckpoint(filter::gcs::Type type) const noexcept -> Checkpoint;
    /// Applies `modify` to the checkpoint at `height` (created when missing) under the store's exclusive
    /// lock; the checkpoint keeps its height and its parent's height whatever `modify` does. Throws
    /// std::out_of_range "invalid height" or "invalid modification function" before any change; rethrows
    /// what `modify` throws. `modify` must not call back into this chain's checkpoints.
    auto AddOrUpdate(block::Height height, const std::function<void(Checkpoint&)>& modify) const
        noexcept(false) -> void;

    explicit ChainData(type::Type chain) noexcept(false);
    ChainData(const ChainData&) = delete;
    ChainData(ChainData&&) = delete;
    auto operator=(const ChainData&) -> ChainData& = delete;
    auto operator=(ChainData&&) -> ChainData& = delete;
    ~ChainData();

private:
    std::unique_ptr<ChainDataPrivate> imp_;
};

/// The data of a chain; throws std::out_of_range "undefined chain <number>" for an identifier the table does
/// not define. The first call builds every chain's data (any thread, once).
[[nodiscard]] auto get(type::Type chain) noexcept(false) -> const ChainData&;
} // namespace kessal::blockchain::params
