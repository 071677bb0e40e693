#include "kessal/util/storage/tree/Mailbox.hpp"

#include <stdexcept>

#include "kessal/protobuf/StorageNymList.pb.h"
#include "kessal/util/storage/tree/Node.imp.hpp"

namespace kessal::util::storage::tree
{
Mailbox::Mailbox(const api::Crypto& crypto, const api::session::Factory& factory, const Plugin& storage,
                 const Key& hash) noexcept(false)
    : Node(
          crypto, factory, storage, hash,
          "kessal::storage::tree::Mailbox::Mailbox(const api::Crypto &, const api::session::Factory &, const "
          "Plugin &, const Hash &)",
          current_version_)
{
    if (is_valid(hash)) {
        init(hash);
    } else {
        blank();
    }
}

auto Mailbox::init(const Key& hash) noexcept(false) -> void
{
    auto record = std::shared_ptr<protobuf::StorageNymList>{};

    if (false == LoadProto(hash, record, ErrorReporting::verbose) || (nullptr == record)) {
        throw std::runtime_error{"failed to load root object file in virtual void "
                                 "kessal::storage::tree::Mailbox::init(const Hash &)"};
    }

    root_ = hash;
    set_original_version(record->version());
    init_map(record->nym());
}

auto Mailbox::save(const Lock& lock) const noexcept -> bool
{
    return save_item_list(lock, protobuf::STORAGEHASH_RAW);
}

Mailbox::~Mailbox() = default;
} // namespace kessal::util::storage::tree
