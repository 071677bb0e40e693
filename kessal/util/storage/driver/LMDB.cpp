#include "kessal/util/storage/driver/LMDB.hpp"

#include <mutex>
#include <source_location>
#include <stdexcept>

#include "kessal/core/Writer.hpp"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/storage/Types.hpp"
#include "kessal/util/storage/driver/Config.hpp"
#include "kessal/util/storage/driver/Factory.hpp"

namespace kessal::util::storage::driver
{
namespace
{
constexpr auto control_ = 0;

auto table(Bucket bucket) noexcept -> int
{
    return static_cast<int>(bucket) + 1;
}

constexpr std::pair<int, unsigned int> tables_[] = {{0, 0u}, {1, 0u}, {2, 0u}};
} // namespace

LMDB::LMDB(const api::Crypto& crypto, const Config& config) noexcept
    : DriverPrivate(crypto, config)
    , names_{{0, config.lmdb_control_table_},
             {1, config.lmdb_primary_bucket_},
             {2, config.lmdb_secondary_bucket_}}
    , db_(names_, config.path_, tables_, 0u, 0u)
    , lock_()
{}

auto LMDB::Load(const Logger&, const Key& key, Search order, Writer&& out) const noexcept -> bool
{
    auto lock = std::shared_lock{lock_};
    const auto bucket = first(order);
    const auto k = unencoded_view(key);
    auto found = false;
    auto copied = false;
    const auto cb = [&](std::string_view value) {
        found = true;
        copied = copy(value, std::move(out));
    };

    if (false == db_.Load(table(bucket), k, cb)) { db_.Load(table(next(bucket)), k, cb); }

    return found && copied;
}

auto LMDB::LoadRoot() const noexcept -> Key
{
    auto lock = std::shared_lock{lock_};
    auto out = Key{};
    db_.Load(control_, config_.lmdb_root_key_, [&](std::string_view value) {
        // A stored key cut short is damage, not an empty folder: kept as text it names no object, so the root
        // search refuses it. The blank marker still means a tree without a root.
        const auto cut =
            (false == value.empty()) && (value.size() < kessal::Hash::Size) && (blank_key_ != value);
        out = cut ? Key{std::string{value}} : read(value);
    });

    return out;
}

auto LMDB::put(const Key* root, Batch values, Bucket bucket) const noexcept -> bool
{
    const auto& [keys, data] = values;

    if (keys.size() != data.size()) { return false; }

    auto lock = std::unique_lock{lock_};

    try {
        auto txn = db_.TransactionRW();

        if (nullptr != root) {
            if (false == db_.Store(control_, config_.lmdb_root_key_, unencoded_view(*root), txn).first) {
                return false;
            }
        }

        for (auto i = std::size_t{0}; i < keys.size(); ++i) {
            if (false == db_.Store(table(bucket), unencoded_view(keys[i]), data[i], txn).first) {
                return false;
            }
        }

        return txn.Finalize(true);
    } catch (const std::exception& e) {
        LogError()(std::source_location::current())(e.what()).Flush();

        return false;
    }
}

auto LMDB::Commit(const Key& root, Batch values, Bucket bucket) const noexcept -> bool
{
    return put(&root, values, bucket);
}

auto LMDB::Store(Batch values, Bucket bucket) const noexcept -> bool
{
    return put(nullptr, values, bucket);
}

auto LMDB::EmptyBucket(Bucket bucket) const noexcept -> bool
{
    auto lock = std::unique_lock{lock_};

    return db_.Delete(table(bucket));
}

LMDB::~LMDB() = default;
} // namespace kessal::util::storage::driver

namespace kessal::factory
{
auto StorageLMDB(const api::Crypto& crypto, const util::storage::driver::Config& config) noexcept
    -> std::unique_ptr<util::storage::Driver>
{
    auto out = std::make_unique<util::storage::driver::LMDB>(crypto, config);

    if (false == out->IsValid()) { return {}; }

    return out;
}
} // namespace kessal::factory
