#pragma once

#include <memory>

#include "kessal/util/storage/tree/Node.hpp"

namespace kessal::protobuf
{
class PeerReply;
} // namespace kessal::protobuf

namespace kessal::util::storage::tree
{
/// One box of a nym's peer replies, keyed by reply identifier, each aliased with the text of the request it
/// answers, so that a reply is found by either identifier.
class PeerReplies final : public Node
{
public:
    auto Delete(const identifier::Generic& id) noexcept -> bool { return delete_item(id); }
    /// By the reply's identifier, then by the identifier of the request it answers (the first reply in
    /// identifier order wins).
    auto Load(const identifier::Generic& id, std::shared_ptr<protobuf::PeerReply>& output,
              ErrorReporting checking) const noexcept -> bool;
    auto Store(const protobuf::PeerReply& record) noexcept -> bool;

    PeerReplies(const api::Crypto& crypto, const api::session::Factory& factory, const Plugin& storage,
                const Key& hash) noexcept(false);
    ~PeerReplies() final;

private:
    static constexpr auto current_version_ = std::uint32_t{2};

    auto init(const Key& hash) noexcept(false) -> void final;
    auto save(const Lock& lock) const noexcept -> bool final;
};
} // namespace kessal::util::storage::tree
