#pragma once

#include <cstdint>
#include <memory_resource>
#include <string>

#include "kessal/blockchain/block/Header.hpp"
#include "kessal/util/pmr/Allocated.hpp"

namespace kessal::protobuf
{
class BlockchainBlockHeader;
} // namespace kessal::protobuf

namespace kessal::blockchain::style::txo::block::internal
{
class Header;
} // namespace kessal::blockchain::style::txo::block::internal

namespace kessal::blockchain::block::internal
{
/// The private interface of a header; this class itself is the blank header and answers every operation
/// with an empty value.
class Header : public util::pmr::Allocated
{
public:
    /// A header's checkpoint and connection status.
    enum class Status : std::uint32_t
    {
        Unset = 0,
        Normal = 1,
        Disconnected = 2,
        Blacklisted = 3,
        Checkpoint = 4,
    };

    /// Detaches a handle from its implementation without freeing it.
    static auto Reset(block::Header& header) noexcept -> void { header.imp_ = nullptr; }

    [[nodiscard]] auto get_deleter() noexcept -> delete_function override;

    [[nodiscard]] virtual auto asBitcoin() const noexcept -> const style::txo::block::internal::Header&;
    [[nodiscard]] virtual auto asBitcoinPublic() const noexcept -> const style::txo::block::Header&;
    [[nodiscard]] virtual auto clone(allocator_type alloc) const noexcept(false) -> Header*;
    [[nodiscard]] virtual auto Difficulty() const noexcept -> blockchain::Work { return {}; }
    [[nodiscard]] virtual auto EffectiveState() const noexcept -> Status { return Status::Unset; }
    [[nodiscard]] virtual auto Hash() const noexcept -> const block::Hash& { return block::Hash::Null(); }
    [[nodiscard]] virtual auto Height() const noexcept -> block::Height { return 0; }
    [[nodiscard]] virtual auto IncrementalWork() const noexcept -> blockchain::Work { return {}; }
    [[nodiscard]] virtual auto InheritedState() const noexcept -> Status { return Status::Unset; }
    [[nodiscard]] virtual auto IsBlacklisted() const noexcept -> bool { return false; }
    [[nodiscard]] virtual auto IsDisconnected() const noexcept -> bool { return false; }
    [[nodiscard]] virtual auto IsValid() const noexcept -> bool { return false; }
    [[nodiscard]] virtual auto LocalState() const noexcept -> Status { return Status::Unset; }
    [[nodiscard]] virtual auto ParentHash() const noexcept -> const block::Hash& { return Hash(); }
    [[nodiscard]] virtual auto ParentWork() const noexcept -> blockchain::Work { return {}; }
    [[nodiscard]] virtual auto Position() const noexcept -> block::Position { return {}; }
    [[nodiscard]] virtual auto Print() const noexcept -> std::string { return {}; }
    [[nodiscard]] virtual auto Print(allocator_type alloc) const noexcept -> std::pmr::string
    {
        return std::pmr::string{alloc};
    }
    [[nodiscard]] virtual auto Serialize(const api::Session& api,
                                         protobuf::BlockchainBlockHeader& out) const noexcept -> bool
    {
        (void)api;
        (void)out;

        return false;
    }
    [[nodiscard]] virtual auto Serialize(const api::Session& api, Serialization form,
                                         Writer&& out) const noexcept -> bool;
    [[nodiscard]] virtual auto SerializedSize(Serialization form) const noexcept -> std::size_t
    {
        (void)form;

        return 0u;
    }
    [[nodiscard]] virtual auto SerializeNative(const api::Session& api, Writer&& out) const noexcept -> bool;
    [[nodiscard]] virtual auto Target() const noexcept -> base::Amount { return {}; }
    [[nodiscard]] virtual auto Timestamp() const noexcept -> block::Header::Time { return {}; }
    [[nodiscard]] virtual auto Type() const noexcept -> type::Type { return type::Type::UnknownBlockchain; }
    /// ValidHash and, only when that holds, ValidProofOfWork.
    [[nodiscard]] virtual auto Valid(const api::Session& api) const noexcept -> bool
    {
        return ValidHash(api) && ValidProofOfWork(api);
    }
    [[nodiscard]] virtual auto ValidHash(const api::Session& api) const noexcept -> bool
    {
        (void)api;

        return false;
    }
    [[nodiscard]] virtual auto ValidProofOfWork(const api::Session& api) const noexcept -> bool
    {
        (void)api;

        return false;
    }
    [[nodiscard]] virtual auto Value(const api::Session& api) const noexcept -> base::Amount
    {
        (void)api;

        return {};
    }
    [[nodiscard]] virtual auto Work() const noexcept -> blockchain::Work { return {}; }

    [[nodiscard]] virtual auto asBitcoin() noexcept -> style::txo::block::internal::Header&;
    [[nodiscard]] virtual auto asBitcoinPublic() noexcept -> style::txo::block::Header&;
    virtual auto CompareToCheckpoint(const block::Position& checkpoint) noexcept -> void { (void)checkpoint; }
    virtual auto RemoveLocalState() noexcept -> void {}
    virtual auto SetDisconnectedState() noexcept -> void {}
    virtual auto SetHeight(block::Height height) noexcept -> void { (void)height; }
    virtual auto SetMetadata(const block::Header& parent, const block::Position& checkpoint) noexcept(false)
        -> void
    {
        (void)parent;
        (void)checkpoint;
    }
    virtual auto SetMetadataAssumeValid(const block::Header& parent) noexcept(false) -> void { (void)parent; }

    explicit Header(allocator_type alloc) noexcept
        : Allocated(alloc)
    {}
    Header(const Header&) = delete;
    Header(Header&&) = delete;
    auto operator=(const Header&) -> Header& = delete;
    auto operator=(Header&&) -> Header& = delete;

    ~Header() override = default;
};
} // namespace kessal::blockchain::block::internal
