#pragma once

#include <chrono>
#include <span>

#include "kessal/blockchain/Transaction.hpp"
#include "kessal/blockchain/style/txo/transaction/Input.hpp"
#include "kessal/blockchain/style/txo/transaction/Output.hpp"

namespace kessal::blockchain::style::txo
{
/// A Bitcoin-style transaction: the generic handle, with the parts of the transaction-output model.
class Transaction : public blockchain::Transaction
{
public:
    using Time = std::chrono::time_point<std::chrono::system_clock>;

    /// One shared blank Bitcoin-style transaction.
    [[nodiscard]] static auto Blank() noexcept -> const Transaction&;

    [[nodiscard]] auto Inputs() const noexcept -> std::span<const transaction::Input>;
    [[nodiscard]] auto IsGeneration() const noexcept -> bool;
    [[nodiscard]] auto Outputs() const noexcept -> std::span<const transaction::Output>;
    [[nodiscard]] auto Timestamp() const noexcept -> Time;

    using blockchain::Transaction::Transaction;
    Transaction(const Transaction& rhs, allocator_type alloc = {}) noexcept(false);
    Transaction(Transaction&& rhs) noexcept(false);
    auto operator=(Transaction&& rhs) noexcept(false) -> Transaction&;
    ~Transaction() override;
};
} // namespace kessal::blockchain::style::txo
