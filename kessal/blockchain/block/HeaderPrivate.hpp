#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "kessal/blockchain/block/Header.internal.hpp"

namespace kessal::api
{
class Crypto;
} // namespace kessal::api

namespace kessal::blockchain::block
{
/// What every concrete header keeps beyond its wire bytes: its hash and parent, its height, its own work
/// and the work it inherits, its checkpoint status and the inherited one, and cached verdicts on its hash
/// and proof of work. A chain style completes it with the wire form and the target. One thread at a time: the
/// caches are filled by const calls.
class HeaderPrivate : virtual public internal::Header
{
public:
    using Status = internal::Header::Status;

    /// The proof-of-work value of wire bytes: the chain's proof-of-work hash read as a little-endian number.
    [[nodiscard]] static auto CalculatePoW(const api::Crypto& crypto, type::Type chain,
                                           std::string_view bytes) noexcept -> base::Amount;
    /// The work of a header at the chain's easiest target.
    [[nodiscard]] static auto minimum_work(type::Type chain) noexcept(false) -> blockchain::Work;

    [[nodiscard]] auto Difficulty() const noexcept -> blockchain::Work final { return work_; }
    [[nodiscard]] auto EffectiveState() const noexcept -> Status final;
    [[nodiscard]] auto Hash() const noexcept -> const block::Hash& final { return hash_; }
    [[nodiscard]] auto Height() const noexcept -> block::Height final { return height_; }
    [[nodiscard]] auto IncrementalWork() const noexcept -> blockchain::Work final { return work_; }
    [[nodiscard]] auto InheritedState() const noexcept -> Status final { return inherit_status_; }
    [[nodiscard]] auto IsBlacklisted() const noexcept -> bool final;
    [[nodiscard]] auto IsDisconnected() const noexcept -> bool final;
    [[nodiscard]] auto LocalState() const noexcept -> Status final { return status_; }
    [[nodiscard]] auto ParentHash() const noexcept -> const block::Hash& final { return parent_hash_; }
    [[nodiscard]] auto ParentWork() const noexcept -> blockchain::Work final { return inherit_work_; }
    [[nodiscard]] auto Position() const noexcept -> block::Position final { return {height_, hash_}; }
    [[nodiscard]] auto Serialize(const api::Session& api, protobuf::BlockchainBlockHeader& out) const noexcept
        -> bool override;
    [[nodiscard]] auto Type() const noexcept -> type::Type final { return type_; }
    [[nodiscard]] auto ValidHash(const api::Session& api) const noexcept -> bool final;
    [[nodiscard]] auto ValidProofOfWork(const api::Session& api) const noexcept -> bool final;
    [[nodiscard]] auto Value(const api::Session& api) const noexcept -> base::Amount final;
    [[nodiscard]] auto Work() const noexcept -> blockchain::Work final;

    auto CompareToCheckpoint(const block::Position& checkpoint) noexcept -> void final;
    auto RemoveLocalState() noexcept -> void final { status_ = Status::Normal; }
    auto SetDisconnectedState() noexcept -> void final;
    auto SetHeight(block::Height height) noexcept -> void final { height_ = height; }
    /// Attaches the header to its parent. Throws std::runtime_error "parent hash for block ..." when the
    /// parent is not this header's parent; nothing changes then.
    auto SetMetadata(const block::Header& parent, const block::Position& checkpoint) noexcept(false)
        -> void final;
    /// Attaches the header to its parent and takes its proof of work as good. Throws the parent error,
    /// "failed to set height" for a parent of unknown height, "failed to set work" when no chain work
    /// results.
    auto SetMetadataAssumeValid(const block::Header& parent) noexcept(false) -> void final;

    ~HeaderPrivate() override = default;

protected:
    using HashFunction = std::function<block::Hash(const protobuf::BlockchainBlockHeader&)>;

    /// The chain's proof-of-work rule; the default: the value is below the header's target, and that target
    /// is neither zero nor above the chain's limit.
    [[nodiscard]] virtual auto check_pow(const api::Session& api, const base::Amount& pow) const noexcept
        -> bool;
    /// Writes the header's wire bytes.
    [[nodiscard]] virtual auto serialize_native(const api::Session& api, Writer&& out) const noexcept
        -> bool = 0;
    /// Stores a proof-of-work value found while searching a nonce, with its verdict.
    auto set_pow(const api::Session& api, base::Amount&& pow) noexcept -> void;
    /// Records a verdict the chain style reached itself (a merged-mining proof).
    auto set_pow_verified(bool verdict) const noexcept -> void { pow_valid_ = verdict; }

    HeaderPrivate(std::uint32_t version, type::Type type, block::Hash&& hash, block::Hash&& parent_hash,
                  block::Height height, Status status, Status inherit_status, const blockchain::Work& work,
                  const blockchain::Work& inherit_work, std::optional<base::Amount> pow,
                  allocator_type alloc) noexcept(false);
    /// From a stored record: the hash is the record's when it carries one (checked on first use), otherwise
    /// `hash` computes it.
    HeaderPrivate(const api::Session& api, const HashFunction& parent, const HashFunction& hash,
                  const protobuf::BlockchainBlockHeader& record, allocator_type alloc) noexcept(false);
    HeaderPrivate(const HeaderPrivate& rhs, allocator_type alloc) noexcept(false);

private:
    block::Hash hash_;
    block::Hash parent_hash_;
    blockchain::Work work_;
    type::Type type_;
    std::uint32_t version_;
    blockchain::Work inherit_work_;
    block::Height height_;
    Status status_;
    Status inherit_status_;
    mutable std::optional<base::Amount> pow_;
    mutable std::optional<bool> hash_valid_;
    mutable std::optional<bool> pow_valid_;

    auto get_pow(const api::Session& api) const noexcept -> base::Amount;
    /// Takes the work, status and height that follow from the parent; throws when it is not the parent.
    auto inherit(const block::Header& parent) noexcept(false) -> void;
};
} // namespace kessal::blockchain::block
