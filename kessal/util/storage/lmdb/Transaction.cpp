#include "kessal/util/storage/lmdb/Transaction.hpp"

#include "kessal/util/Invariant.hpp"
#include "kessal/util/storage/lmdb/TransactionPrivate.hpp"

namespace kessal::util::storage::lmdb
{
TransactionPrivate::TransactionPrivate() noexcept
    : TransactionPrivate(nullptr, nullptr)
{}

TransactionPrivate::TransactionPrivate(WriterLock lock, MDB_txn* ptr) noexcept
    : success_(false)
    , lock_(std::move(lock))
    , ptr_(ptr)
    , owner_(std::this_thread::get_id())
{}

auto TransactionPrivate::Finalize() noexcept -> bool
{
    auto output = false;

    if (nullptr != ptr_) {
        // A read-write transaction and its lock share belong to the thread that began it.
        if ((nullptr != lock_) && (owner_ != std::this_thread::get_id())) {
            util::broken_invariant("a write transaction ends on the thread that began it");
        }

        if (success_) {
            output = (0 == ::mdb_txn_commit(ptr_));
        } else {
            ::mdb_txn_abort(ptr_);
            output = true;
        }

        ptr_ = nullptr;
    }

    lock_.reset();

    return output;
}

TransactionPrivate::~TransactionPrivate()
{
    Finalize();
}

Transaction::Transaction() noexcept
    : Transaction(std::make_unique<TransactionPrivate>())
{}

Transaction::Transaction(std::unique_ptr<TransactionPrivate> imp) noexcept
    : imp_(std::move(imp))
{}

Transaction::Transaction(Transaction&& rhs) noexcept
    : imp_(std::move(rhs.imp_))
{}

auto Transaction::operator=(Transaction&& rhs) noexcept -> Transaction&
{
    if (this != &rhs) {
        if (imp_) { imp_->Finalize(); }

        imp_ = std::move(rhs.imp_);
    }

    return *this;
}

auto Transaction::Finalize(std::optional<bool> success) noexcept -> bool
{
    if (false == static_cast<bool>(imp_)) { return false; }

    if (success.has_value()) { imp_->success_ = *success; }

    return imp_->Finalize();
}

auto Transaction::SetSuccess(bool value) noexcept -> void
{
    if (imp_) { imp_->success_ = value; }
}

auto Transaction::Success() const noexcept -> bool
{
    return imp_ && imp_->success_;
}

Transaction::~Transaction()
{
    if (imp_) { imp_->Finalize(); }
}
} // namespace kessal::util::storage::lmdb
