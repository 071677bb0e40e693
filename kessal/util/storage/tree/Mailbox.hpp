#pragma once

#include <string>
#include <string_view>

#include "kessal/util/storage/tree/Node.hpp"

namespace kessal::protobuf
{
class StorageNymList;
} // namespace kessal::protobuf

namespace kessal::util::storage::tree
{
/// Mail texts keyed by item identifier: a nym's mail inbox or outbox.
class Mailbox final : public Node
{
public:
    auto Delete(const identifier::Generic& id) noexcept -> bool { return delete_item(id); }
    auto Load(const identifier::Generic& id, std::string& output, std::string& alias,
              ErrorReporting checking) const noexcept -> bool
    {
        return load_raw(id, output, alias, checking);
    }
    /// An empty alias keeps the one the item has.
    auto Store(const identifier::Generic& id, std::string_view text, std::string_view alias) noexcept -> bool
    {
        return store_raw(text, id, alias);
    }

    Mailbox(const api::Crypto& crypto, const api::session::Factory& factory, const Plugin& storage,
            const Key& hash) noexcept(false);
    ~Mailbox() final;

private:
    static constexpr auto current_version_ = std::uint32_t{2};

    auto init(const Key& hash) noexcept(false) -> void final;
    auto save(const Lock& lock) const noexcept -> bool final;
};
} // namespace kessal::util::storage::tree
