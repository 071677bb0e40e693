#include "kessal/util/storage/tree/PeerRequests.hpp"

#include <stdexcept>

#include "kessal/identifier/Readers.hpp"
#include "kessal/protobuf/PeerRequest.pb.h"
#include "kessal/protobuf/StorageNymList.pb.h"
#include "kessal/util/storage/tree/Node.imp.hpp"

namespace kessal::util::storage::tree
{
PeerRequests::PeerRequests(const api::Crypto& crypto, const api::session::Factory& factory,
                           const Plugin& storage, const Key& hash) noexcept(false)
    : Node(crypto, factory, storage, hash,
           "kessal::storage::tree::PeerRequests::PeerRequests(const api::Crypto &, const "
           "api::session::Factory &, const Plugin &, const Hash &)",
           current_version_)
{
    if (is_valid(hash)) {
        init(hash);
    } else {
        blank();
    }
}

auto PeerRequests::init(const Key& hash) noexcept(false) -> void
{
    auto record = std::shared_ptr<protobuf::StorageNymList>{};

    if (false == LoadProto(hash, record, ErrorReporting::verbose) || (nullptr == record)) {
        throw std::runtime_error{"failed to load root object file in virtual void "
                                 "kessal::storage::tree::PeerRequests::init(const Hash &)"};
    }

    root_ = hash;
    set_original_version(record->version());
    init_map(record->nym());
}

auto PeerRequests::Load(const identifier::Generic& id, std::shared_ptr<protobuf::PeerRequest>& output,
                        std::string& alias, ErrorReporting checking) const noexcept -> bool
{
    return load_proto(id, output, alias, checking);
}

auto PeerRequests::Store(const protobuf::PeerRequest& record, std::string_view alias) noexcept -> bool
{
    try {
        const auto id =
            record.has_id() ? identifier::IdentifierFromProtobuf(record.id()) : identifier::Generic{};

        if (id.empty()) {
            LogError()(std::source_location::current())(log_label_)(": request without identifier").Flush();

            return false;
        }

        auto lock = Lock{write_lock_};
        auto bytes = std::string{};

        return store_proto(lock, record, id, alias, bytes);
    } catch (...) {
        return false;
    }
}

auto PeerRequests::save(const Lock& lock) const noexcept -> bool
{
    return save_item_list(lock, protobuf::STORAGEHASH_PROTO);
}

PeerRequests::~PeerRequests() = default;
} // namespace kessal::util::storage::tree
