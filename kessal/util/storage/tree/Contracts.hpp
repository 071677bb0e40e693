#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "kessal/util/storage/tree/Node.hpp"

namespace kessal::util::storage::tree
{
/// A store of signed contracts of one kind, each an item under the identifier its record carries. A store
/// always replaces the stored record; an empty alias keeps the old one. `Traits` names the kind: `Id`,
/// `Record`, `NodeRecord`, `items`, `add_item`, `id_of`, `init_text`.
template <typename Traits>
class Contracts : public Node
{
public:
    using Id = typename Traits::Id;
    using Record = typename Traits::Record;
    using NodeRecord = typename Traits::NodeRecord;

    [[nodiscard]] auto Alias(const Id& id) const noexcept -> std::string { return get_alias(id); }
    auto Delete(const Id& id) noexcept -> bool { return delete_item(id); }
    auto Load(const Id& id, std::shared_ptr<Record>& output, std::string& alias,
              ErrorReporting checking) const noexcept -> bool;
    auto SetAlias(const Id& id, std::string_view alias) noexcept -> bool { return set_alias(id, alias); }
    /// `bytes` receives the record's serialised form.
    auto Store(const Record& record, std::string_view alias, std::string& bytes) noexcept -> bool;

    ~Contracts() override;

protected:
    static constexpr auto current_version_ = std::uint32_t{2};

    Contracts(const api::Crypto& crypto, const api::session::Factory& factory, const Plugin& storage,
              const Key& hash, std::string_view label) noexcept(false);

private:
    auto init(const Key& hash) noexcept(false) -> void final;
    auto save(const Lock& lock) const noexcept -> bool final;
    [[nodiscard]] auto serialize() const noexcept -> NodeRecord;
};
} // namespace kessal::util::storage::tree
