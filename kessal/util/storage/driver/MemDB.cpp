#include "kessal/util/storage/driver/MemDB.hpp"

#include <mutex>

#include "kessal/core/Writer.hpp"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/storage/driver/Factory.hpp"

namespace kessal::util::storage::driver
{
MemDB::MemDB(const api::Crypto& crypto, const Config& config) noexcept
    : DriverPrivate(crypto, config)
    , root_()
    , left_()
    , right_()
    , lock_()
{}

auto MemDB::get(Bucket bucket) const noexcept -> std::map<Key, std::string>&
{
    return (Bucket::left == bucket) ? left_ : right_;
}

auto MemDB::Load(const Logger&, const Key& key, Search order, Writer&& out) const noexcept -> bool
{
    auto lock = std::shared_lock{lock_};

    for (const auto bucket : {first(order), next(first(order))}) {
        const auto& map = get(bucket);

        if (const auto i = map.find(key); map.end() != i) { return copy(i->second, std::move(out)); }
    }

    return false;
}

auto MemDB::LoadRoot() const noexcept -> Key
{
    auto lock = std::shared_lock{lock_};

    return root_;
}

auto MemDB::Commit(const Key& root, Batch values, Bucket bucket) const noexcept -> bool
{
    return put(&root, values, bucket);
}

auto MemDB::Store(Batch values, Bucket bucket) const noexcept -> bool
{
    return put(nullptr, values, bucket);
}

auto MemDB::put(const Key* root, Batch values, Bucket bucket) const noexcept -> bool
{
    const auto& [keys, data] = values;

    if (keys.size() != data.size()) { return false; }

    auto lock = std::unique_lock{lock_};

    try {
        auto& map = get(bucket);

        for (auto i = std::size_t{0}; i < keys.size(); ++i) {
            map[keys[i]] = std::string{data[i]};
        }

        if (nullptr != root) { root_ = *root; }

        return true;
    } catch (...) {
        return false;
    }
}

auto MemDB::EmptyBucket(Bucket bucket) const noexcept -> bool
{
    auto lock = std::unique_lock{lock_};
    get(bucket).clear();

    return true;
}

MemDB::~MemDB() = default;
} // namespace kessal::util::storage::driver

namespace kessal::factory
{
auto StorageMemDB(const api::Crypto& crypto, const util::storage::driver::Config& config) noexcept
    -> std::unique_ptr<util::storage::Driver>
{
    return std::make_unique<util::storage::driver::MemDB>(crypto, config);
}
} // namespace kessal::factory
