#include "kessal/util/storage/tree/PeerReplies.hpp"

#include <optional>
#include <stdexcept>

#include "kessal/identifier/Readers.hpp"
#include "kessal/protobuf/PeerReply.pb.h"
#include "kessal/protobuf/StorageNymList.pb.h"
#include "kessal/util/storage/tree/Node.imp.hpp"

namespace kessal::util::storage::tree
{
PeerReplies::PeerReplies(const api::Crypto& crypto, const api::session::Factory& factory,
                         const Plugin& storage, const Key& hash) noexcept(false)
    : Node(crypto, factory, storage, hash,
           "kessal::storage::tree::PeerReplies::PeerReplies(const api::Crypto &, const api::session::Factory "
           "&, const Plugin &, const Hash &)",
           current_version_)
{
    if (is_valid(hash)) {
        init(hash);
    } else {
        blank();
    }
}

auto PeerReplies::init(const Key& hash) noexcept(false) -> void
{
    auto record = std::shared_ptr<protobuf::StorageNymList>{};

    if (false == LoadProto(hash, record, ErrorReporting::verbose) || (nullptr == record)) {
        throw std::runtime_error{"failed to load root object file in virtual void "
                                 "kessal::storage::tree::PeerReplies::init(const Hash &)"};
    }

    root_ = hash;
    set_original_version(record->version());
    init_map(record->nym());
}

auto PeerReplies::Load(const identifier::Generic& id, std::shared_ptr<protobuf::PeerReply>& output,
                       ErrorReporting checking) const noexcept -> bool
{
    auto alias = std::string{};

    if (load_proto(id, output, alias, ErrorReporting::silent)) { return true; }

    auto found = std::optional<identifier::Generic>{};

    try {
        auto lock = Lock{write_lock_};

        for (const auto& [key, metadata] : item_map_) {
            if (identifier::IdentifierFromBase58(crypto_, std::get<1>(metadata)) == id) {
                found.emplace(key);
                break;
            }
        }
    } catch (...) {
        return false;
    }

    if (false == found.has_value()) { return false; }

    return load_proto(*found, output, alias, checking);
}

auto PeerReplies::Store(const protobuf::PeerReply& record) noexcept -> bool
{
    try {
        const auto id =
            record.has_id() ? identifier::IdentifierFromProtobuf(record.id()) : identifier::Generic{};

        if (id.empty()) {
            LogError()(std::source_location::current())(log_label_)(": reply without identifier").Flush();

            return false;
        }

        const auto cookie =
            record.has_cookie() ? identifier::IdentifierFromProtobuf(record.cookie()) : identifier::Generic{};
        auto lock = Lock{write_lock_};
        auto bytes = std::string{};

        return store_proto(lock, record, id, id_text(cookie), bytes);
    } catch (...) {
        return false;
    }
}

auto PeerReplies::save(const Lock& lock) const noexcept -> bool
{
    return save_item_list(lock, protobuf::STORAGEHASH_PROTO);
}

PeerReplies::~PeerReplies() = default;
} // namespace kessal::util::storage::tree
