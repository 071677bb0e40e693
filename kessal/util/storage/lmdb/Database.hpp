#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>

#include "kessal/util/storage/lmdb/Transaction.hpp"
#include "kessal/util/storage/lmdb/Types.hpp"

namespace kessal::util::storage::lmdb
{
class DatabasePrivate;

/// One LMDB environment with a fixed set of named tables addressed by number. Operations either run in a
/// transaction of their own ("own"), directly inside a caller's transaction ("inside txn"), or in a child of
/// a caller's read-write transaction that becomes visible when the caller's transaction commits ("child of
/// txn"). Numeric keys are the 8 bytes of the number in the machine's byte order. Every operation is
/// thread-safe; read-write transactions of one database run one at a time in the process.
class Database
{
public:
    /// False when the environment could not be opened (reported when constructed); every operation then
    /// fails.
    [[nodiscard]] auto IsValid() const noexcept -> bool;
    /// Read-only; raises std::runtime_error "Failed to start transaction" when LMDB refuses.
    [[nodiscard]] auto TransactionRO() const noexcept(false) -> Transaction;
    /// Top-level read-write, holding the writer lock; raises as TransactionRO.
    [[nodiscard]] auto TransactionRW() const noexcept(false) -> Transaction;
    /// A child of the parent (which takes the writer lock when it does not hold a share of it yet); an empty
    /// parent gives a top-level transaction; null gives TransactionRW(). Raises as TransactionRO.
    [[nodiscard]] auto TransactionRW(Transaction* parent) const noexcept(false) -> Transaction;

    /// True when the key exists; the callback gets its first value, or every value with Mode::Multiple. Own.
    auto Load(int table, std::string_view key, const Callback& cb, Mode mode = Mode::One) const noexcept
        -> bool;
    /// Inside txn.
    auto Load(int table, std::string_view key, const Callback& cb, Transaction& txn,
              Mode mode = Mode::One) const noexcept -> bool;
    auto Load(int table, std::size_t key, const Callback& cb, Mode mode = Mode::One) const noexcept -> bool;
    /// Walks the table until the callback returns false. An empty table gives true. Own.
    auto Read(int table, const ReadCallback& cb, Dir dir) const noexcept -> bool;
    /// Inside txn.
    auto Read(int table, const ReadCallback& cb, Dir dir, Transaction& txn) const noexcept -> bool;
    /// Own.
    auto Exists(int table, std::string_view key) const noexcept -> bool;
    /// Inside txn.
    auto Exists(int table, std::string_view key, Transaction& txn) const noexcept -> bool;
    /// That exact pair, inside txn; an empty value tests the key only.
    auto Exists(int table, std::string_view key, std::string_view value, Transaction& txn) const noexcept
        -> bool;
    /// Own.
    auto Store(int table, std::string_view key, std::string_view value, unsigned int flags = 0) const noexcept
        -> Result;
    /// Child of txn.
    auto Store(int table, std::string_view key, std::string_view value, Transaction& txn,
               unsigned int flags = 0) const noexcept -> Result;
    auto Store(int table, std::size_t key, std::string_view value, unsigned int flags = 0) const noexcept
        -> Result;
    auto Store(int table, std::size_t key, std::string_view value, Transaction& txn,
               unsigned int flags = 0) const noexcept -> Result;
    /// Stores what the callback makes of the current value. Own. A missing callback gives
    /// (false, MDB_BAD_DBI).
    auto StoreOrUpdate(int table, std::string_view key, const UpdateCallback& cb,
                       unsigned int flags = 0) const noexcept -> Result;
    /// Empties the table (it stays). Own.
    auto Delete(int table) const noexcept -> bool;
    /// Child of txn.
    auto Delete(int table, Transaction& txn) const noexcept -> bool;
    /// The key with all its values. Own.
    auto Delete(int table, std::string_view key) const noexcept -> bool;
    auto Delete(int table, std::string_view key, Transaction& txn) const noexcept -> bool;
    auto Delete(int table, std::size_t key, Transaction& txn) const noexcept -> bool;
    /// One key and value pair. Own.
    auto Delete(int table, std::string_view key, std::string_view value) const noexcept -> bool;
    auto Delete(int table, std::string_view key, std::string_view value, Transaction& txn) const noexcept
        -> bool;
    auto Delete(int table, std::size_t key, std::string_view value, Transaction& txn) const noexcept -> bool;
    /// Deletes each listed table that is open and creates it again empty, directly in txn (not committed).
    auto PurgeTables(TableList tables, Transaction& txn) const noexcept -> bool;

    /// Opens (creating when missing) the environment in `folder`, which must exist, with room for the listed
    /// tables plus `extra` more, and opens every listed table. A failure is logged and leaves the database
    /// invalid. `names` must outlive the database.
    Database(const TableNames& names, const std::filesystem::path& folder, TableList tables,
             unsigned int flags = 0, std::size_t extra = 0) noexcept;
    Database(const Database&) = delete;
    Database(Database&&) = delete;
    auto operator=(const Database&) -> Database& = delete;
    auto operator=(Database&&) -> Database& = delete;
    /// Every transaction must have ended.
    ~Database();

private:
    std::unique_ptr<DatabasePrivate> imp_;
};
} // namespace kessal::util::storage::lmdb
