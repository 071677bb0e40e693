#include "kessal/util/storage/tree/Servers.hpp"

#include "kessal/identifier/Readers.hpp"
#include "kessal/protobuf/ServerContract.pb.h"
#include "kessal/protobuf/StorageServers.pb.h"
#include "kessal/util/storage/tree/Contracts.imp.hpp"

namespace kessal::util::storage::tree
{
auto ServerTraits::items(const NodeRecord& record) noexcept
    -> const google::protobuf::RepeatedPtrField<protobuf::StorageItemHash>&
{
    return record.server();
}

auto ServerTraits::add_item(NodeRecord& record) noexcept -> protobuf::StorageItemHash*
{
    return record.add_server();
}

auto ServerTraits::id_of(const Record& record) noexcept -> Id
{
    return record.has_id() ? identifier::NotaryIDFromProtobuf(record.id()) : Id{};
}

template class Contracts<ServerTraits>;

Servers::Servers(const api::Crypto& crypto, const api::session::Factory& factory, const Plugin& storage,
                 const Key& hash) noexcept(false)
    : Contracts(
          crypto, factory, storage, hash,
          "kessal::storage::tree::Servers::Servers(const api::Crypto &, const api::session::Factory &, const "
          "Plugin &, const Hash &)")
{}

Servers::~Servers() = default;
} // namespace kessal::util::storage::tree
