#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "kessal/identifier/Nym.hpp"
#include "kessal/util/storage/tree/Node.hpp"

namespace kessal::protobuf
{
class Context;
} // namespace kessal::protobuf

namespace kessal::util::storage::tree
{
/// A nym's consensus contexts, one per remote nym. A stored context replaces the one before it; an empty
/// alias keeps the one the item has.
class Contexts final : public Node
{
public:
    auto Load(const identifier::Nym& remote, std::shared_ptr<protobuf::Context>& output, std::string& alias,
              ErrorReporting checking) const noexcept -> bool;
    auto Store(const protobuf::Context& record, std::string_view alias) noexcept -> bool;

    Contexts(const api::Crypto& crypto, const api::session::Factory& factory, const Plugin& storage,
             const Key& hash) noexcept(false);
    ~Contexts() final;

private:
    static constexpr auto current_version_ = std::uint32_t{2};

    auto init(const Key& hash) noexcept(false) -> void final;
    auto save(const Lock& lock) const noexcept -> bool final;
};
} // namespace kessal::util::storage::tree
