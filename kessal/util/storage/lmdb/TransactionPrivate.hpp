#pragma once

#include <lmdb.h>

#include <memory>
#include <mutex>
#include <thread>

namespace kessal::util::storage::lmdb
{
/// One share of a database's writer lock; the last share to go releases the lock.
using WriterLock = std::shared_ptr<std::unique_lock<std::mutex>>;

class TransactionPrivate
{
public:
    bool success_;
    WriterLock lock_;
    MDB_txn* ptr_;
    std::thread::id owner_;

    auto Finalize() noexcept -> bool;

    TransactionPrivate() noexcept;
    TransactionPrivate(WriterLock lock, MDB_txn* ptr) noexcept;
    TransactionPrivate(const TransactionPrivate&) = delete;
    TransactionPrivate(TransactionPrivate&&) = delete;
    auto operator=(const TransactionPrivate&) -> TransactionPrivate& = delete;
    auto operator=(TransactionPrivate&&) -> TransactionPrivate& = delete;
    ~TransactionPrivate();
};
} // namespace kessal::util::storage::lmdb
