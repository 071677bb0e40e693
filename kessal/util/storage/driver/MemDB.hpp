#pragma once

#include <map>
#include <shared_mutex>
#include <string>

#include "kessal/util/storage/DriverPrivate.hpp"

namespace kessal::util::storage::driver
{
/// The objects and the root key in memory, for the life of the driver.
class MemDB final : public DriverPrivate
{
public:
    [[nodiscard]] auto Description() const noexcept -> std::string_view final { return "memory database"; }
    auto Load(const Logger& logger, const Key& key, Search order, Writer&& out) const noexcept -> bool final;
    [[nodiscard]] auto LoadRoot() const noexcept -> Key final;
    auto Commit(const Key& root, Batch values, Bucket bucket) const noexcept -> bool final;
    auto EmptyBucket(Bucket bucket) const noexcept -> bool final;
    auto Store(Batch values, Bucket bucket) const noexcept -> bool final;

    MemDB(const api::Crypto& crypto, const Config& config) noexcept;
    ~MemDB() final;

private:
    mutable Key root_;
    mutable std::map<Key, std::string> left_;
    mutable std::map<Key, std::string> right_;
    mutable std::shared_mutex lock_;

    auto get(Bucket bucket) const noexcept -> std::map<Key, std::string>&;
    auto put(const Key* root, Batch values, Bucket bucket) const noexcept -> bool;
};
} // namespace kessal::util::storage::driver
