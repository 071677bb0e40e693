#include "kessal/util/storage/tree/Issuers.hpp"

#include <stdexcept>

#include "kessal/identifier/Readers.hpp"
#include "kessal/protobuf/Issuer.pb.h"
#include "kessal/protobuf/StorageIssuers.pb.h"
#include "kessal/util/storage/tree/Node.imp.hpp"

namespace kessal::util::storage::tree
{
Issuers::Issuers(const api::Crypto& crypto, const api::session::Factory& factory, const Plugin& storage,
                 const Key& hash) noexcept(false)
    : Node(
          crypto, factory, storage, hash,
          "kessal::storage::tree::Issuers::Issuers(const api::Crypto &, const api::session::Factory &, const "
          "Plugin &, const Hash &)",
          current_version_)
{
    if (is_valid(hash)) {
        init(hash);
    } else {
        blank();
    }
}

auto Issuers::init(const Key& hash) noexcept(false) -> void
{
    auto record = std::shared_ptr<protobuf::StorageIssuers>{};

    if (false == LoadProto(hash, record, ErrorReporting::verbose) || (nullptr == record)) {
        throw std::runtime_error{"failed to load root object file in virtual void "
                                 "kessal::storage::tree::Issuers::init(const Hash &)"};
    }

    root_ = hash;
    set_original_version(record->version());
    init_map(record->issuer());
}

auto Issuers::Load(const identifier::Nym& issuer, std::shared_ptr<protobuf::Issuer>& output,
                   std::string& alias, ErrorReporting checking) const noexcept -> bool
{
    return load_proto(issuer, output, alias, checking);
}

auto Issuers::Store(const protobuf::Issuer& record, std::string_view alias) noexcept -> bool
{
    try {
        // A text that does not decode files the record under the empty identifier, which is never written.
        const auto id = identifier::IdentifierFromBase58(crypto_, record.id());
        auto lock = Lock{write_lock_};
        auto bytes = std::string{};

        return store_proto(lock, record, id, alias, bytes);
    } catch (...) {
        return false;
    }
}

auto Issuers::save(const Lock& lock) const noexcept -> bool
{
    require_write_lock(lock, "Lock failure");

    return StoreProto(serialize(), root_);
}

auto Issuers::serialize() const noexcept -> protobuf::StorageIssuers
{
    auto out = protobuf::StorageIssuers{};
    out.set_version(version_.load());

    for (const auto& [id, metadata] : item_map_) {
        if ((false == id.empty()) && is_valid(std::get<0>(metadata))) {
            serialize_index(id, metadata, *out.add_issuer(), protobuf::STORAGEHASH_PROTO);
        }
    }

    return out;
}

Issuers::~Issuers() = default;
} // namespace kessal::util::storage::tree
