#pragma once

#include <string_view>

#include "kessal/util/storage/Types.hpp"

namespace kessal
{
class Writer;
} // namespace kessal

namespace kessal::util
{
class Logger;
} // namespace kessal::util

namespace kessal::util::storage
{
/// Where the storage plugin keeps objects: two buckets of objects by key, and one root key. Every operation
/// is thread-safe.
class Driver
{
public:
    /// The fixed name used in log lines.
    [[nodiscard]] virtual auto Description() const noexcept -> std::string_view = 0;
    /// True, with the object's bytes written to `out`, when either bucket has the key; the search's bucket
    /// is asked first.
    virtual auto Load(const Logger& logger, const Key& key, Search order, Writer&& out) const noexcept
        -> bool = 0;
    /// The root key last committed; blank when there is none.
    [[nodiscard]] virtual auto LoadRoot() const noexcept -> Key = 0;
    /// Every object of the batch into the bucket and the root key, in one transaction.
    virtual auto Commit(const Key& root, Batch values, Bucket bucket) const noexcept -> bool = 0;
    /// Removes every object of the bucket.
    virtual auto EmptyBucket(Bucket bucket) const noexcept -> bool = 0;
    /// Every object of the batch into the bucket, in one transaction; the root key is untouched.
    virtual auto Store(Batch values, Bucket bucket) const noexcept -> bool = 0;

    Driver(const Driver&) = delete;
    Driver(Driver&&) = delete;
    auto operator=(const Driver&) -> Driver& = delete;
    auto operator=(Driver&&) -> Driver& = delete;

    virtual ~Driver() = default;

protected:
    Driver() noexcept = default;
};
} // namespace kessal::util::storage
