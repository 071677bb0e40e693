#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "kessal/identifier/Nym.hpp"
#include "kessal/util/storage/tree/Node.hpp"

namespace kessal::protobuf
{
class Issuer;
class StorageIssuers;
} // namespace kessal::protobuf

namespace kessal::util::storage::tree
{
/// What one nym knows of each issuer it deals with, keyed by the issuer's nym. A stored record always
/// replaces the one before it; an empty alias keeps the one the item has.
class Issuers final : public Node
{
public:
    auto Load(const identifier::Nym& issuer, std::shared_ptr<protobuf::Issuer>& output, std::string& alias,
              ErrorReporting checking) const noexcept -> bool;
    auto Store(const protobuf::Issuer& record, std::string_view alias) noexcept -> bool;

    Issuers(const api::Crypto& crypto, const api::session::Factory& factory, const Plugin& storage,
            const Key& hash) noexcept(false);
    ~Issuers() final;

private:
    static constexpr auto current_version_ = std::uint32_t{1};

    auto init(const Key& hash) noexcept(false) -> void final;
    auto save(const Lock& lock) const noexcept -> bool final;
    [[nodiscard]] auto serialize() const noexcept -> protobuf::StorageIssuers;
};
} // namespace kessal::util::storage::tree
