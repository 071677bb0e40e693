#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "kessal/contract/unittype/UnitType.hpp"
#include "kessal/identifier/Account.hpp"
#include "kessal/identifier/Notary.hpp"
#include "kessal/identifier/Nym.hpp"
#include "kessal/identifier/UnitDefinition.hpp"
#include "kessal/util/storage/tree/Node.hpp"

namespace kessal::protobuf
{
class StorageAccounts;
} // namespace kessal::protobuf

namespace kessal::util::storage::tree
{
/// The session's custodial accounts as opaque bytes, with indexes by owner, signer, issuer, notary, unit
/// definition and unit type. An account's owner, signer, issuer, notary and unit definition are set once.
class Accounts final : public Node
{
public:
    using UnitType = contract::unittype::UnitType;
    using AccountSet = std::set<identifier::Account>;

    static constexpr auto no_unit_ = static_cast<UnitType>(0x7FFFFFFF);

    [[nodiscard]] auto AccountContract(const identifier::Account& id) const noexcept
        -> identifier::UnitDefinition;
    [[nodiscard]] auto AccountIssuer(const identifier::Account& id) const noexcept -> identifier::Nym;
    [[nodiscard]] auto AccountOwner(const identifier::Account& id) const noexcept -> identifier::Nym;
    [[nodiscard]] auto AccountServer(const identifier::Account& id) const noexcept -> identifier::Notary;
    [[nodiscard]] auto AccountSigner(const identifier::Account& id) const noexcept -> identifier::Nym;
    [[nodiscard]] auto AccountUnit(const identifier::Account& id) const noexcept -> UnitType;
    [[nodiscard]] auto AccountsByContract(const identifier::UnitDefinition& id) const noexcept -> AccountSet;
    [[nodiscard]] auto AccountsByIssuer(const identifier::Nym& id) const noexcept -> AccountSet;
    [[nodiscard]] auto AccountsByOwner(const identifier::Nym& id) const noexcept -> AccountSet;
    [[nodiscard]] auto AccountsByServer(const identifier::Notary& id) const noexcept -> AccountSet;
    [[nodiscard]] auto AccountsByUnit(UnitType unit) const noexcept -> AccountSet;
    [[nodiscard]] auto Alias(const identifier::Account& id) const noexcept -> std::string
    {
        return get_alias(id);
    }
    auto Delete(const identifier::Account& id) noexcept -> bool;
    auto Load(const identifier::Account& id, std::string& output, std::string& alias,
              ErrorReporting checking) const noexcept -> bool
    {
        return load_raw(id, output, alias, checking);
    }
    auto SetAlias(const identifier::Account& id, std::string_view alias) noexcept -> bool
    {
        return set_alias(id, alias);
    }
    auto Store(const identifier::Account& id, const std::string& data, std::string_view alias,
               const identifier::Nym& owner, const identifier::Nym& signer, const identifier::Nym& issuer,
               const identifier::Notary& server, const identifier::UnitDefinition& contract,
               UnitType unit) noexcept -> bool;

    Accounts(const api::Crypto& crypto, const api::session::Factory& factory, const Plugin& storage,
             const Key& hash) noexcept(false);
    ~Accounts() final;

private:
    using Data = std::tuple<identifier::Nym, identifier::Nym, identifier::Nym, identifier::Notary,
                            identifier::UnitDefinition, UnitType>;

    static constexpr auto current_version_ = std::uint32_t{1};

    std::map<identifier::Nym, AccountSet> owner_index_;
    std::map<identifier::Nym, AccountSet> signer_index_;
    std::map<identifier::Nym, AccountSet> issuer_index_;
    std::map<identifier::Notary, AccountSet> server_index_;
    std::map<identifier::UnitDefinition, AccountSet> contract_index_;
    std::map<UnitType, AccountSet> unit_index_;
    mutable std::map<identifier::Account, Data> account_data_;

    template <typename K>
    auto add_set_index(const identifier::Account& account, const K& given, K& recorded,
                       std::map<K, AccountSet>& index) noexcept -> bool;
    template <typename K>
    static auto erase(const identifier::Account& account, const K& key,
                      std::map<K, AccountSet>& index) noexcept -> void;
    auto check_update_account(const Lock& lock, const identifier::Account& id, const identifier::Nym& owner,
                              const identifier::Nym& signer, const identifier::Nym& issuer,
                              const identifier::Notary& server, const identifier::UnitDefinition& contract,
                              UnitType unit) noexcept -> bool;
    [[nodiscard]] auto get_account_data(const identifier::Account& id) const noexcept -> Data&;
    template <typename K>
    [[nodiscard]] auto lookup(const std::map<K, AccountSet>& index, const K& key) const noexcept
        -> AccountSet;
    auto init(const Key& hash) noexcept(false) -> void final;
    auto save(const Lock& lock) const noexcept -> bool final;
    [[nodiscard]] auto serialize() const noexcept -> protobuf::StorageAccounts;
};
} // namespace kessal::util::storage::tree
