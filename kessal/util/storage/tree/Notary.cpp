#include "kessal/util/storage/tree/Notary.hpp"

#include <charconv>
#include <stdexcept>
#include <string>

#include "kessal/identifier/Readers.hpp"
#include "kessal/protobuf/BlindedSeriesList.pb.h"
#include "kessal/protobuf/SpentTokenList.pb.h"
#include "kessal/protobuf/StorageNotary.pb.h"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/storage/tree/Node.imp.hpp"

namespace kessal::util::storage::tree
{
Notary::Notary(const api::Crypto& crypto, const api::session::Factory& factory, const Plugin& storage,
               const Key& hash, const identifier::Notary& id) noexcept(false)
    : Node(crypto, factory, storage, hash,
           "kessal::storage::tree::Notary::Notary(const api::Crypto &, const api::session::Factory &, const "
           "Plugin "
           "&, const Hash &, const identifier::Notary &)",
           current_version_)
    , id_(id)
    , series_()
{
    if (is_valid(hash)) {
        init(hash);
    } else {
        blank();
    }
}

auto Notary::init(const Key& hash) noexcept(false) -> void
{
    auto record = std::shared_ptr<protobuf::StorageNotary>{};

    if (false == LoadProto(hash, record, ErrorReporting::verbose) || (nullptr == record)) {
        throw std::runtime_error{"failed to load root object file in virtual void "
                                 "kessal::storage::tree::Notary::init(const Hash &)"};
    }

    const auto stored = identifier::NotaryIDFromBase58(crypto_, record->id());

    if (id_.empty()) {
        id_ = stored;
    } else if (stored != id_) {
        throw std::runtime_error{"notary id does not match expected value "};
    }

    for (const auto& list : record->series()) {
        auto& map = series_[identifier::UnitIDFromBase58(crypto_, list.unit())];

        for (const auto& item : list.series()) {
            const auto& alias = item.alias();
            auto number = std::uint64_t{};
            const auto [end, ec] = std::from_chars(alias.data(), alias.data() + alias.size(), number);

            if ((std::errc{} != ec) || (alias.data() + alias.size() != end) || alias.empty()) {
                throw std::runtime_error{"invalid series number " + alias};
            }

            map[number] = read(item.hash());
        }
    }

    root_ = hash;
    set_original_version(record->version());
}

auto Notary::create_list(const identifier::UnitDefinition& unit, std::uint64_t series) const noexcept(false)
    -> Key
{
    auto list = protobuf::SpentTokenList{};
    list.set_version(1);
    list.set_notary(id_text(id_));
    list.set_unit(id_text(unit));
    list.set_series(series);
    auto key = Key{};

    if (false == StoreProto(list, key)) { throw std::runtime_error{"Failed to create spent token list"}; }

    return key;
}

auto Notary::get_or_create_list(const Lock& lock, const identifier::UnitDefinition& unit,
                                std::uint64_t series) const noexcept(false) -> protobuf::SpentTokenList
{
    if (false == verify_write_lock(lock)) {
        util::broken_invariant("the caller holds the node's write lock");
    }
    auto& key = series_[unit][series];
    auto list = std::shared_ptr<protobuf::SpentTokenList>{};

    if (is_valid(key)) {
        if (false == LoadProto(key, list, ErrorReporting::verbose)) { list.reset(); }
    } else {
        key = create_list(unit, series);
        list = std::make_shared<protobuf::SpentTokenList>();
        list->set_version(1);
        list->set_notary(id_text(id_));
        list->set_unit(id_text(unit));
        list->set_series(series);
    }

    if (nullptr == list) { throw std::runtime_error{"Failed to load spent token list"}; }

    return *list;
}

auto Notary::CheckSpent(const identifier::UnitDefinition& unit, std::uint64_t series,
                        std::string_view key) const noexcept(false) -> bool
{
    if (key.empty()) { throw std::runtime_error{"Invalid token key"}; }

    auto lock = Lock{write_lock_};
    const auto list = get_or_create_list(lock, unit, series);

    for (const auto& spent : list.spent()) {
        if (spent == key) {
            LogTrace()(std::source_location::current())(log_label_)(": Token ")(key)(" is already spent.")
                .Flush();

            return true;
        }
    }

    LogTrace()(std::source_location::current())(log_label_)(": Token ")(key)(" has never been spent.")
        .Flush();

    return false;
}

auto Notary::MarkSpent(const identifier::UnitDefinition& unit, std::uint64_t series,
                       std::string_view key) noexcept -> bool
{
    if (key.empty()) {
        LogError()(std::source_location::current())(log_label_)(": Invalid key ").Flush();

        return false;
    }

    auto lock = Lock{write_lock_};

    try {
        auto list = get_or_create_list(lock, unit, series);
        list.add_spent(std::string{key});
        auto hash = Key{};

        // A key the list's checker refuses is not recorded.
        if (false == StoreProto(list, hash)) {
            LogError()(std::source_location::current())(log_label_)(": unable to record token ")(key).Flush();

            return false;
        }

        LogTrace()(std::source_location::current())(log_label_)(": Token ")(key)(" marked as spent.").Flush();
        series_[unit][series] = hash;

        return save(lock);
    } catch (const std::exception& e) {
        LogError()(std::source_location::current())(log_label_)(": ")(e.what()).Flush();

        return false;
    }
}

auto Notary::dump(const Lock& lock, const Logger& log, Keys& out) const noexcept -> bool
{
    if (false == is_valid(root_)) { return true; }

    if (false == Node::dump(lock, log, out)) { return false; }

    try {
        for (const auto& [unit, map] : series_) {
            for (const auto& [series, key] : map) {
                log(std::source_location::current())(log_label_)(": adding cash series hash ")(key).Flush();
                out.emplace_back(key);
            }
        }
    } catch (...) {
        return false;
    }

    return true;
}

auto Notary::save(const Lock& lock) const noexcept -> bool
{
    require_write_lock(lock, "Lock failure");

    return StoreProto(serialize(), root_);
}

auto Notary::serialize() const noexcept -> protobuf::StorageNotary
{
    auto out = protobuf::StorageNotary{};
    out.set_version(version_.load());
    out.set_id(id_text(id_));

    for (const auto& [unit, map] : series_) {
        auto& list = *out.add_series();
        list.set_version(1);
        list.set_notary(id_text(id_));
        list.set_unit(id_text(unit));

        for (const auto& [series, key] : map) {
            serialize_index(identifier::Generic{}, Metadata{key, std::to_string(series), 0u, false},
                            *list.add_series(), protobuf::STORAGEHASH_PROTO);
        }
    }

    return out;
}

Notary::~Notary() = default;
} // namespace kessal::util::storage::tree
