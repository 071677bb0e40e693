#include "kessal/util/storage/tree/Units.hpp"

#include "kessal/identifier/Readers.hpp"
#include "kessal/protobuf/StorageUnits.pb.h"
#include "kessal/protobuf/UnitDefinition.pb.h"
#include "kessal/util/storage/tree/Contracts.imp.hpp"

namespace kessal::util::storage::tree
{
auto UnitTraits::items(const NodeRecord& record) noexcept
    -> const google::protobuf::RepeatedPtrField<protobuf::StorageItemHash>&
{
    return record.unit();
}

auto UnitTraits::add_item(NodeRecord& record) noexcept -> protobuf::StorageItemHash*
{
    return record.add_unit();
}

auto UnitTraits::id_of(const Record& record) noexcept -> Id
{
    return record.has_id() ? identifier::UnitIDFromProtobuf(record.id()) : Id{};
}

template class Contracts<UnitTraits>;

Units::Units(const api::Crypto& crypto, const api::session::Factory& factory, const Plugin& storage,
             const Key& hash) noexcept(false)
    : Contracts(
          crypto, factory, storage, hash,
          "kessal::storage::tree::Units::Units(const api::Crypto &, const api::session::Factory &, const "
          "Plugin &, const Hash &)")
{}

Units::~Units() = default;
} // namespace kessal::util::storage::tree
