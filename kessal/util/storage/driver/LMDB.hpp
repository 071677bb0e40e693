#pragma once

#include <shared_mutex>

#include "kessal/util/storage/DriverPrivate.hpp"
#include "kessal/util/storage/lmdb/Database.hpp"

namespace kessal::util::storage::driver
{
/// The objects and the root key in an LMDB environment: table 0 holds the root entry, tables 1 and 2 the
/// buckets left and right, each object under the 32 bytes of its SHA-256 digest.
class LMDB final : public DriverPrivate
{
public:
    [[nodiscard]] auto Description() const noexcept -> std::string_view final { return "lmdb"; }
    /// False when the environment could not be opened.
    [[nodiscard]] auto IsValid() const noexcept -> bool { return db_.IsValid(); }
    auto Load(const Logger& logger, const Key& key, Search order, Writer&& out) const noexcept -> bool final;
    [[nodiscard]] auto LoadRoot() const noexcept -> Key final;
    auto Commit(const Key& root, Batch values, Bucket bucket) const noexcept -> bool final;
    auto EmptyBucket(Bucket bucket) const noexcept -> bool final;
    auto Store(Batch values, Bucket bucket) const noexcept -> bool final;

    LMDB(const api::Crypto& crypto, const Config& config) noexcept;
    ~LMDB() final;

private:
    const lmdb::TableNames names_;
    const lmdb::Database db_;
    mutable std::shared_mutex lock_;

    auto put(const Key* root, Batch values, Bucket bucket) const noexcept -> bool;
};
} // namespace kessal::util::storage::driver
