#pragma once

#include <cstddef>
#include <string>

#include "kessal/blockchain/block/Position.hpp"
#include "kessal/blockchain/node/Types.hpp"
#include "kessal/blockchain/style/txo/transaction/Output.hpp"
#include "kessal/identifier/Generic.hpp"
#include "kessal/util/pmr/Allocated.hpp"

namespace kessal::blockchain::token::cashtoken
{
struct Value;
} // namespace kessal::blockchain::token::cashtoken

namespace kessal::blockchain::style::txo::transaction::internal
{
/// The private interface of an output; this class itself is the blank output.
class Output : public util::pmr::Allocated
{
public:
    [[nodiscard]] auto get_deleter() noexcept -> delete_function override;

    [[nodiscard]] virtual auto CalculateSize() const noexcept -> std::size_t { return 0u; }
    [[nodiscard]] virtual auto Cashtoken() const noexcept -> const token::cashtoken::Value*
    {
        return nullptr;
    }
    [[nodiscard]] virtual auto clone(allocator_type alloc) const noexcept(false) -> Output*;
    [[nodiscard]] virtual auto HasKeys() const noexcept -> bool { return false; }
    [[nodiscard]] virtual auto IsValid() const noexcept -> bool { return false; }
    virtual auto Keys(transaction::Output::KeySet& out) const noexcept -> void { (void)out; }
    [[nodiscard]] virtual auto Keys(util::alloc::Strategy alloc) const noexcept -> transaction::Output::KeySet
    {
        return transaction::Output::KeySet{alloc.result};
    }
    [[nodiscard]] virtual auto MinedPosition() const noexcept -> const blockchain::block::Position&
    {
        return blockchain::block::Position::Null();
    }
    [[nodiscard]] virtual auto Note(const api::crypto::Blockchain& crypto) const noexcept -> std::string;
    [[nodiscard]] virtual auto Payee() const noexcept -> identifier::Generic { return {}; }
    [[nodiscard]] virtual auto Payer() const noexcept -> identifier::Generic { return {}; }
    [[nodiscard]] virtual auto Print(const api::Crypto& crypto) const noexcept -> std::string;
    [[nodiscard]] virtual auto Script() const noexcept -> const txo::Script& { return txo::Script::Blank(); }
    [[nodiscard]] virtual auto State() const noexcept -> node::TxoState { return node::TxoState::Error; }
    [[nodiscard]] virtual auto Value() const noexcept -> base::Amount { return {}; }
    virtual auto SetIndex(std::uint32_t index) noexcept -> void { (void)index; }
    virtual auto SetMinedPosition(const blockchain::block::Position& position) noexcept -> void
    {
        (void)position;
    }
    virtual auto SetPayee(const identifier::Generic& contact) noexcept -> void { (void)contact; }
    virtual auto SetPayer(const identifier::Generic& contact) noexcept -> void { (void)contact; }
    virtual auto SetState(node::TxoState state) noexcept -> void { (void)state; }
    virtual auto SetValue(const base::Amount& value) noexcept -> void { (void)value; }

    explicit Output(allocator_type alloc) noexcept
        : Allocated(alloc)
    {}
    Output(const Output&) = delete;
    Output(Output&&) = delete;
    auto operator=(const Output&) -> Output& = delete;
    auto operator=(Output&&) -> Output& = delete;
    ~Output() override = default;
};
} // namespace kessal::blockchain::style::txo::transaction::internal
