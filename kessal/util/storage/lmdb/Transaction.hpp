#pragma once

#include <memory>
#include <optional>

namespace kessal::util::storage::lmdb
{
class Database;
class DatabasePrivate;
class TransactionPrivate;

/// A read-only, read-write or nested read-write transaction of one database. A read-write transaction holds
/// the database's writer lock for its whole life. Ending it commits when its success flag is set and aborts
/// otherwise. A default-constructed transaction is empty: it serves only as the parent of further writes.
/// Used by one thread at a time; a read-write transaction must end on the thread that began it.
class Transaction
{
public:
    /// With a value, the success flag becomes that value first. Then commits (the result: whether the commit
    /// succeeded) or aborts (true). An empty transaction gives false. Afterwards the transaction is empty.
    auto Finalize(std::optional<bool> success = std::nullopt) noexcept -> bool;
    [[nodiscard]] auto Success() const noexcept -> bool;
    auto SetSuccess(bool value) noexcept -> void;

    Transaction() noexcept;
    Transaction(const Transaction&) = delete;
    Transaction(Transaction&& rhs) noexcept;
    auto operator=(const Transaction&) -> Transaction& = delete;
    /// Finalizes this transaction first.
    auto operator=(Transaction&& rhs) noexcept -> Transaction&;
    /// Finalizes without a value.
    ~Transaction();

private:
    friend Database;
    friend DatabasePrivate;

    std::unique_ptr<TransactionPrivate> imp_;

    explicit Transaction(std::unique_ptr<TransactionPrivate> imp) noexcept;
};
} // namespace kessal::util::storage::lmdb
