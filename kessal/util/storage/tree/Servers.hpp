#pragma once

#include "kessal/identifier/Notary.hpp"
#include "kessal/util/storage/tree/Contracts.hpp"

namespace kessal::protobuf
{
class ServerContract;
class StorageServers;
} // namespace kessal::protobuf

namespace kessal::util::storage::tree
{
struct ServerTraits
{
    using Id = identifier::Notary;
    using Record = protobuf::ServerContract;
    using NodeRecord = protobuf::StorageServers;
    static constexpr auto init_text = "virtual void kessal::storage::tree::Servers::init(const Hash &)";

    static auto items(const NodeRecord& record) noexcept
        -> const google::protobuf::RepeatedPtrField<protobuf::StorageItemHash>&;
    static auto add_item(NodeRecord& record) noexcept -> protobuf::StorageItemHash*;
    static auto id_of(const Record& record) noexcept -> Id;
};

/// The notary contracts the wallet knows.
class Servers final : public Contracts<ServerTraits>
{
public:
    Servers(const api::Crypto& crypto, const api::session::Factory& factory, const Plugin& storage,
            const Key& hash) noexcept(false);
    ~Servers() final;
};
} // namespace kessal::util::storage::tree
