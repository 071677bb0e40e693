#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "kessal/identifier/Notary.hpp"
#include "kessal/identifier/UnitDefinition.hpp"
#include "kessal/util/storage/tree/Node.hpp"

namespace kessal::protobuf
{
class SpentTokenList;
class StorageNotary;
} // namespace kessal::protobuf

namespace kessal::util::storage::tree
{
/// The token keys one notary has seen spent, one list per unit definition and mint series.
class Notary final : public Node
{
public:
    /// Throws std::runtime_error for an empty key or a list that cannot be loaded or created.
    [[nodiscard]] auto CheckSpent(const identifier::UnitDefinition& unit, std::uint64_t series,
                                  std::string_view key) const noexcept(false) -> bool;
    /// True when the key was recorded and the node saved.
    auto MarkSpent(const identifier::UnitDefinition& unit, std::uint64_t series,
                   std::string_view key) noexcept -> bool;

    Notary(const api::Crypto& crypto, const api::session::Factory& factory, const Plugin& storage,
           const Key& hash, const identifier::Notary& id) noexcept(false);
    ~Notary() final;

private:
    using SeriesMap = std::map<std::uint64_t, Key>;
    using UnitMap = std::map<identifier::UnitDefinition, SeriesMap>;

    static constexpr auto current_version_ = std::uint32_t{1};

    identifier::Notary id_;
    mutable UnitMap series_;

    [[nodiscard]] auto create_list(const identifier::UnitDefinition& unit, std::uint64_t series) const
        noexcept(false) -> Key;
    [[nodiscard]] auto get_or_create_list(const Lock& lock, const identifier::UnitDefinition& unit,
                                          std::uint64_t series) const noexcept(false)
        -> protobuf::SpentTokenList;
    auto dump(const Lock& lock, const Logger& log, Keys& out) const noexcept -> bool final;
    auto init(const Key& hash) noexcept(false) -> void final;
    auto save(const Lock& lock) const noexcept -> bool final;
    [[nodiscard]] auto serialize() const noexcept -> protobuf::StorageNotary;
};
} // namespace kessal::util::storage::tree
