#pragma once

#include "kessal/identifier/UnitDefinition.hpp"
#include "kessal/util/storage/tree/Contracts.hpp"

namespace kessal::protobuf
{
class StorageUnits;
class UnitDefinition;
} // namespace kessal::protobuf

namespace kessal::util::storage::tree
{
struct UnitTraits
{
    using Id = identifier::UnitDefinition;
    using Record = protobuf::UnitDefinition;
    using NodeRecord = protobuf::StorageUnits;
    static constexpr auto init_text = "virtual void kessal::storage::tree::Units::init(const Hash &)";

    static auto items(const NodeRecord& record) noexcept
        -> const google::protobuf::RepeatedPtrField<protobuf::StorageItemHash>&;
    static auto add_item(NodeRecord& record) noexcept -> protobuf::StorageItemHash*;
    static auto id_of(const Record& record) noexcept -> Id;
};

/// The unit definition contracts the wallet knows.
class Units final : public Contracts<UnitTraits>
{
public:
    Units(const api::Crypto& crypto, const api::session::Factory& factory, const Plugin& storage,
          const Key& hash) noexcept(false);
    ~Units() final;
};
} // namespace kessal::util::storage::tree
