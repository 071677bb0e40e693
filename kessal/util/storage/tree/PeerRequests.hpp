#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "kessal/util/storage/tree/Node.hpp"

namespace kessal::protobuf
{
class PeerRequest;
} // namespace kessal::protobuf

namespace kessal::util::storage::tree
{
/// One box of a nym's peer requests, keyed by request identifier. The alias is the caller's (the session
/// keeps a time there); an empty alias keeps the one the item has.
class PeerRequests final : public Node
{
public:
    auto Delete(const identifier::Generic& id) noexcept -> bool { return delete_item(id); }
    auto Load(const identifier::Generic& id, std::shared_ptr<protobuf::PeerRequest>& output,
              std::string& alias, ErrorReporting checking) const noexcept -> bool;
    auto SetAlias(const identifier::Generic& id, std::string_view alias) noexcept -> bool
    {
        return set_alias(id, alias);
    }
    auto Store(const protobuf::PeerRequest& record, std::string_view alias) noexcept -> bool;

    PeerRequests(const api::Crypto& crypto, const api::session::Factory& factory, const Plugin& storage,
                 const Key& hash) noexcept(false);
    ~PeerRequests() final;

private:
    static constexpr auto current_version_ = std::uint32_t{2};

    auto init(const Key& hash) noexcept(false) -> void final;
    auto save(const Lock& lock) const noexcept -> bool final;
};
} // namespace kessal::util::storage::tree
