#pragma once

#include <stdexcept>

#include "kessal/util/storage/tree/Contracts.hpp"
#include "kessal/util/storage/tree/Node.imp.hpp"

namespace kessal::util::storage::tree
{
template <typename Traits>
Contracts<Traits>::Contracts(const api::Crypto& crypto, const api::session::Factory& factory,
                             const Plugin& storage, const Key& hash, std::string_view label) noexcept(false)
    : Node(crypto, factory, storage, hash, label, current_version_)
{
    if (is_valid(hash)) {
        init(hash);
    } else {
        blank();
    }
}

template <typename Traits>
auto Contracts<Traits>::init(const Key& hash) noexcept(false) -> void
{
    auto record = std::shared_ptr<NodeRecord>{};

    if (false == LoadProto(hash, record, ErrorReporting::verbose) || (nullptr == record)) {
        throw std::runtime_error{std::string{"failed to load root object file in "} + Traits::init_text};
    }

    root_ = hash;
    set_original_version(record->version());
    init_map(Traits::items(*record));
}

template <typename Traits>
auto Contracts<Traits>::Load(const Id& id, std::shared_ptr<Record>& output, std::string& alias,
                             ErrorReporting checking) const noexcept -> bool
{
    return load_proto<Record>(id, output, alias, checking);
}

template <typename Traits>
auto Contracts<Traits>::Store(const Record& record, std::string_view alias, std::string& bytes) noexcept
    -> bool
{
    const auto id = Traits::id_of(record);

    if (id.empty()) {
        LogError()(std::source_location::current())(log_label_)(": the record carries no identifier").Flush();

        return false;
    }

    auto lock = Lock{write_lock_};

    return store_proto(lock, record, id, alias, bytes);
}

template <typename Traits>
auto Contracts<Traits>::save(const Lock& lock) const noexcept -> bool
{
    require_write_lock(lock, "Lock failure");

    return StoreProto(serialize(), root_);
}

template <typename Traits>
auto Contracts<Traits>::serialize() const noexcept -> NodeRecord
{
    auto out = NodeRecord{};
    out.set_version(version_.load());

    for (const auto& [id, metadata] : item_map_) {
        if ((false == id.empty()) && is_valid(std::get<0>(metadata))) {
            serialize_index(id, metadata, *Traits::add_item(out), protobuf::STORAGEHASH_PROTO);
        }
    }

    return out;
}

template <typename Traits>
Contracts<Traits>::~Contracts() = default;
} // namespace kessal::util::storage::tree
