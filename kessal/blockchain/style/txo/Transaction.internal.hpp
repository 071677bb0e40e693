#pragma once

#include <cstdint>
#include <optional>
#include <set>

#include "kessal/blockchain/Transaction.internal.hpp"
#include "kessal/blockchain/filter/gcs/Types.hpp"
#include "kessal/blockchain/style/txo/Transaction.hpp"

namespace kessal::blockchain::style::txo::internal
{
/// The private interface of a Bitcoin-style transaction; this class itself is its blank. It carries a public
/// view of itself (asBitcoinPublic), detached before it is destroyed.
class Transaction : virtual public blockchain::internal::Transaction
{
public:
    /// One shared blank implementation.
    [[nodiscard]] static auto Blank() noexcept -> Transaction&;

    [[nodiscard]] auto get_deleter() noexcept -> delete_function override;

    [[nodiscard]] auto asBitcoin() const noexcept -> const Transaction& override { return *this; }
    [[nodiscard]] auto asBitcoinPublic() const noexcept -> const txo::Transaction& override { return self_; }
    [[nodiscard]] auto clone(allocator_type alloc) const noexcept(false)
        -> blockchain::internal::Transaction* override;
    [[nodiscard]] virtual auto ConfirmationHeight() const noexcept -> blockchain::block::Height { return 0; }
    virtual auto ExtractElements(filter::gcs::Type type,
                                 blockchain::block::IndexedElements& out) const noexcept -> void;
    [[nodiscard]] virtual auto IDNormalized() const noexcept -> const identifier::Generic&
    {
        return identifier::Generic::Null();
    }
    [[nodiscard]] virtual auto IndexElements(const api::Session& api, allocator_type alloc) const noexcept
        -> std::pmr::set<std::uint64_t>;
    [[nodiscard]] virtual auto Inputs() const noexcept -> std::span<const transaction::Input> { return {}; }
    [[nodiscard]] virtual auto IsGeneration() const noexcept -> bool { return false; }
    [[nodiscard]] virtual auto Locktime() const noexcept -> std::uint32_t { return 0u; }
    [[nodiscard]] virtual auto MinedPosition() const noexcept -> const blockchain::block::Position&
    {
        return blockchain::block::Position::Null();
    }
    [[nodiscard]] virtual auto Outputs() const noexcept -> std::span<const transaction::Output> { return {}; }
    [[nodiscard]] virtual auto SegwitFlag() const noexcept -> std::byte { return std::byte{0}; }
    [[nodiscard]] virtual auto Serialize(Writer&& out) const noexcept -> std::optional<std::size_t>;
    [[nodiscard]] virtual auto Timestamp() const noexcept -> txo::Transaction::Time { return {}; }
    [[nodiscard]] virtual auto Version() const noexcept -> std::int32_t { return 0; }
    [[nodiscard]] virtual auto vBytes(type::Type chain) const noexcept -> std::size_t
    {
        (void)chain;

        return 0u;
    }
    [[nodiscard]] auto asBitcoin() noexcept -> Transaction& override { return *this; }
    [[nodiscard]] auto asBitcoinPublic() noexcept -> txo::Transaction& override { return self_; }
    virtual auto SetMemo(std::string_view memo) noexcept -> void { (void)memo; }
    virtual auto SetPosition(std::size_t position) noexcept -> void { (void)position; }

    explicit Transaction(allocator_type alloc) noexcept(false);
    ~Transaction() override;

private:
    txo::Transaction self_;
};
} // namespace kessal::blockchain::style::txo::internal
