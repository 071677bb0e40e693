#include "kessal/util/storage/tree/Bip47Channels.hpp"

#include <mutex>
#include <stdexcept>

#include "kessal/identifier/Readers.hpp"
#include "kessal/identity/wot/claim/ContactTranslations.hpp"
#include "kessal/identity/wot/claim/Maps.hpp"
#include "kessal/protobuf/Bip47Channel.pb.h"
#include "kessal/protobuf/StorageBip47Contexts.pb.h"
#include "kessal/util/storage/tree/Node.imp.hpp"

namespace kessal::util::storage::tree
{
namespace
{
auto to_unit(protobuf::ContactItemType chain) noexcept -> contract::unittype::UnitType
{
    return identity::wot::claim::ClaimToUnit(protobuf::translate(chain));
}
} // namespace

Bip47Channels::Bip47Channels(const api::Crypto& crypto, const api::session::Factory& factory,
                             const Plugin& storage, const Key& hash) noexcept(false)
    : Node(crypto, factory, storage, hash,
           "kessal::storage::tree::Bip47Channels::Bip47Channels(const api::Crypto &, const "
           "api::session::Factory &, const Plugin &, const Hash &)",
           current_version_)
    , index_lock_()
    , channel_data_()
    , chain_index_()
    , repair_(false)
{
    if (is_valid(hash)) {
        init(hash);
    } else {
        blank();
    }
}

auto Bip47Channels::init(const Key& hash) noexcept(false) -> void
{
    auto record = std::shared_ptr<protobuf::StorageBip47Contexts>{};

    if (false == LoadProto(hash, record, ErrorReporting::verbose) || (nullptr == record)) {
        throw std::runtime_error{"failed to load root object file in virtual void "
                                 "kessal::storage::tree::Bip47Channels::init(const Hash &)"};
    }

    root_ = hash;
    set_original_version(record->version());
    init_map(record->context());

    if (record->context_size() != record->index_size()) {
        repair_.store(true);

        return;
    }

    auto lock = std::unique_lock{index_lock_};

    for (const auto& entry : record->index()) {
        const auto id = identifier::AccountIDFromBase58(crypto_, entry.channelid());
        const auto unit = to_unit(entry.chain());
        channel_data_[id] = unit;
        chain_index_[unit].emplace(id);
    }
}

auto Bip47Channels::index(const identifier::Account& id, const protobuf::Bip47Channel& record) noexcept
    -> void
{
    try {
        const auto unit = to_unit(record.deterministic().common().chain());
        channel_data_[id] = unit;
        chain_index_[unit].emplace(id);
    } catch (...) {
        LogError()(std::source_location::current())(log_label_)(": out of memory").Flush();
    }
}

auto Bip47Channels::Chain(const identifier::Account& channel) const noexcept -> UnitType
{
    auto lock = std::shared_lock{index_lock_};

    if (const auto i = channel_data_.find(channel); channel_data_.end() != i) { return i->second; }

    return UnitType{};
}

auto Bip47Channels::ChannelsByChain(UnitType chain) const noexcept -> ChannelList
{
    try {
        auto copy = std::set<identifier::Account>{};
        {
            auto lock = std::shared_lock{index_lock_};

            if (const auto i = chain_index_.find(chain); chain_index_.end() != i) { copy = i->second; }
        }

        return {copy.begin(), copy.end()};
    } catch (...) {
        return {};
    }
}

auto Bip47Channels::Load(const identifier::Account& id, std::shared_ptr<protobuf::Bip47Channel>& output,
                         ErrorReporting checking) const noexcept -> bool
{
    auto alias = std::string{};

    return load_proto(id, output, alias, checking);
}

auto Bip47Channels::Store(const identifier::Account& id, const protobuf::Bip47Channel& record) noexcept
    -> bool
{
    if (id.empty()) {
        LogError()(std::source_location::current())(log_label_)(": channel without account").Flush();

        return false;
    }

    // A record its checker refuses is neither indexed nor stored.
    if (false == protobuf::syntax::check(LogError(), record)) { return false; }

    {
        auto lock = std::unique_lock{index_lock_};
        index(id, record);
    }

    auto lock = Lock{write_lock_};
    auto bytes = std::string{};

    return store_proto(lock, record, id, {}, bytes);
}

auto Bip47Channels::upgrade(const Lock& lock) noexcept -> bool
{
    auto changed = Node::upgrade(lock);

    if (false == repair_.load()) { return changed; }

    auto index_lock = std::unique_lock{index_lock_};

    for (const auto& [id, metadata] : item_map_) {
        auto record = std::shared_ptr<protobuf::Bip47Channel>{};

        // An unreadable channel stays stored; it is only left out of the chain index.
        if (false == LoadProto(std::get<0>(metadata), record, ErrorReporting::verbose)) {
            LogError()(std::source_location::current())(log_label_)(": channel ")(id_text(id))(
                " could not be loaded for the chain index")
                .Flush();

            continue;
        }

        index(identifier::AccountIDFromBase58(crypto_, id_text(id)), *record);
    }

    repair_.store(false);

    return true;
}

auto Bip47Channels::save(const Lock& lock) const noexcept -> bool
{
    require_write_lock(lock, "Lock failure.");
    auto out = protobuf::StorageBip47Contexts{};
    out.set_version(version_.load());

    for (const auto& [id, metadata] : item_map_) {
        if ((false == id.empty()) && is_valid(std::get<0>(metadata))) {
            serialize_index(id, metadata, *out.add_context(), protobuf::STORAGEHASH_PROTO);
        }
    }

    {
        auto index_lock = std::shared_lock{index_lock_};

        for (const auto& [id, unit] : channel_data_) {
            auto& entry = *out.add_index();
            entry.set_version(1);
            entry.set_channelid(id_text(id));
            entry.set_chain(identity::wot::claim::translate(UnitToClaim(unit)));
        }
    }

    return StoreProto(out, root_);
}

Bip47Channels::~Bip47Channels() = default;
} // namespace kessal::util::storage::tree
