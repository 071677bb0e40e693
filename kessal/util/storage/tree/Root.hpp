#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

#include "kessal/util/Editor.hpp"
#include "kessal/util/storage/tree/Node.hpp"
#include "kessal/util/storage/tree/Types.hpp"

namespace kessal::protobuf
{
class StorageRoot;
} // namespace kessal::protobuf

namespace kessal::util::storage
{
class Driver;
} // namespace kessal::util::storage

namespace kessal::util::storage::tree
{
class Trunk;

/// The top of the storage tree: the trunk's key, the bucket new objects go to, the garbage collection's state
/// and a sequence that grows with every save, by which the newest root among drivers is found. The root saves
/// itself; publishing the saved key is the owner's step (the plugin's StoreRoot).
class Root final : public Node
{
public:
    /// The sequence of the root record `hash` names in `driver`, checked like every stored object: 0 for a
    /// version 1 record, which has none. Nothing, with an error line, when the driver lacks the record or its
    /// bytes do not hash to `hash`, fail to parse, fail the record's checks or carry a negative sequence.
    [[nodiscard]] static auto CheckSequence(const Plugin& plugin, const Key& hash,
                                            const Driver& driver) noexcept -> std::optional<std::int64_t>;

    [[nodiscard]] auto GCStatus() const noexcept -> GCParams;
    /// Ends a collection, or clears the flag one left behind when its process ended; the time of the last run
    /// moves only on success.
    auto FinishGC(bool success) noexcept -> void;
    /// Starts a collection from the published root: flips the bucket new objects go to and saves. Nothing
    /// when one is already running or the save failed (the parameters are then restored).
    [[nodiscard]] auto StartGC() noexcept -> std::optional<GCParams>;
    [[nodiscard]] auto Trunk() const noexcept(false) -> const tree::Trunk&;
    [[nodiscard]] auto mutable_Trunk() noexcept(false) -> Editor<tree::Trunk>;

    Root(const api::Crypto& crypto, const api::session::Factory& factory, const Plugin& storage,
         const Key& hash, std::atomic<Bucket>& bucket) noexcept(false);
    ~Root() final;

private:
    static constexpr auto current_version_ = std::uint32_t{3};

    std::atomic<Bucket>& current_bucket_;
    mutable std::atomic<std::int64_t> sequence_;
    GCParams gc_;
    mutable std::mutex trunk_lock_;
    Key trunk_hash_;
    mutable std::unique_ptr<tree::Trunk> trunk_;

    [[nodiscard]] auto trunk() const noexcept(false) -> tree::Trunk&;
    auto blank() noexcept -> void final;
    auto dump(const Lock& lock, const Logger& log, Keys& out) const noexcept -> bool final;
    auto init(const Key& hash) noexcept(false) -> void final;
    auto save(const Lock& lock) const noexcept -> bool final;
    auto save_trunk(tree::Trunk* trunk, const Lock& lock) noexcept -> void;
    [[nodiscard]] auto serialize() const noexcept -> protobuf::StorageRoot;
    auto upgrade(const Lock& lock) noexcept -> bool final;
};
} // namespace kessal::util::storage::tree
