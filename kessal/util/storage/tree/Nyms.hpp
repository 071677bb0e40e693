#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>

#include "kessal/identifier/Nym.hpp"
#include "kessal/util/Editor.hpp"
#include "kessal/util/storage/tree/Node.hpp"

namespace kessal::protobuf
{
class StorageNymList;
} // namespace kessal::protobuf

namespace kessal::util::storage::tree
{
class Nym;

/// Every nym the wallet stores: one item per nym (its subtree's root and its alias), the nyms whose private
/// keys the wallet holds, and the default nym. Subtrees are built on first use and kept. A nym editor holds
/// this node's lock for its whole life: open them one at a time.
class Nyms final : public Node
{
public:
    using NymSet = std::set<identifier::Nym>;

    [[nodiscard]] auto Default() const noexcept -> identifier::Nym;
    /// True for a stored nym and for any nym asked for in this run.
    [[nodiscard]] auto Exists(const identifier::Nym& id) const noexcept -> bool;
    [[nodiscard]] auto LocalNyms() const noexcept -> NymSet;
    /// A blank subtree for a nym not stored; null when the stored subtree cannot be loaded.
    [[nodiscard]] auto Nym(const identifier::Nym& id) const noexcept -> const tree::Nym*;
    /// Renames the thread in every nym that holds it; true when at least one alias changed.
    auto RelabelThread(const identifier::Generic& thread, std::string_view label) noexcept -> bool;
    /// No check is made that the nym is listed.
    auto SetDefault(const identifier::Nym& id) noexcept -> bool;
    /// Nothing when the stored subtree cannot be loaded.
    auto mutable_Nym(const identifier::Nym& id) noexcept -> std::optional<Editor<tree::Nym>>;

    Nyms(const api::Crypto& crypto, const api::session::Factory& factory, const Plugin& storage,
         const Key& hash) noexcept(false);
    ~Nyms() final;

private:
    static constexpr auto current_version_ = std::uint32_t{5};

    mutable std::map<identifier::Nym, std::unique_ptr<tree::Nym>> nyms_;
    NymSet local_nyms_;
    identifier::Nym default_nym_;

    auto dump(const Lock& lock, const Logger& log, Keys& out) const noexcept -> bool final;
    auto init(const Key& hash) noexcept(false) -> void final;
    auto nym(const Lock& lock, const identifier::Nym& id) const noexcept -> tree::Nym*;
    auto save(const Lock& lock) const noexcept -> bool final;
    auto save_nym(tree::Nym* nym, const Lock& lock, const identifier::Nym& id) noexcept -> void;
    [[nodiscard]] auto serialize() const noexcept -> protobuf::StorageNymList;
    [[nodiscard]] auto to_nym(const identifier::Generic& id) const noexcept -> identifier::Nym;
    auto upgrade(const Lock& lock) noexcept -> bool final;
    auto upgrade_create_local_nym_index(const Lock& lock) noexcept -> void;
};
} // namespace kessal::util::storage::tree
