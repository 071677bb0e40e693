#include "kessal/blockchain/Types.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "kessal/blockchain/params/Chains.hpp"
#include "kessal/display/Definition.hpp"
#include "kessal/display/Registry.hpp"
#include "kessal/identity/wot/claim/Maps.hpp"
#include "kessal/identity/wot/claim/Types.hpp"

namespace kessal::blockchain
{
namespace
{
constexpr auto no_unit = contract::unittype::UnitType{2147483647};

auto record(Type chain) noexcept -> const params::Data*
{
    try {
        const auto& table = params::Chains();

        if (const auto it = table.find(chain); table.end() != it) { return &it->second; }
    } catch (...) {}

    return nullptr;
}

auto list(const std::set<Type>& set) -> std::vector<Type>
{
    return {set.begin(), set.end()};
}

auto descendants() noexcept(false) -> const std::map<Type, std::set<Type>>&
{
    static const auto out = [] {
        auto map = std::map<Type, std::set<Type>>{};

        for (const auto& [chain, data] : params::Chains()) {
            map[chain].emplace(chain);

            for (auto parent = data.forked_from; parent.has_value();
                 parent = params::Chains().at(*parent).forked_from) {
                map[*parent].emplace(chain);
            }
        }

        return map;
    }();

    return out;
}
} // namespace

auto defined_chains() noexcept -> std::span<const Type>
{
    static const auto chains = list(params::chains());

    return chains;
}

auto supported_chains() noexcept -> std::span<const Type>
{
    static const auto chains = list(params::supported());

    return chains;
}

auto is_defined(Type chain) noexcept -> bool
{
    return nullptr != record(chain);
}

auto is_supported(Type chain) noexcept -> bool
{
    const auto* data = record(chain);

    return (nullptr != data) && data->supported;
}

auto associated_mainnet(Type chain) noexcept -> Type
{
    const auto* data = record(chain);

    return (nullptr == data) ? Type::UnknownBlockchain : data->associated_mainnet;
}

auto blockchain_to_unit(Type chain) noexcept -> contract::unittype::UnitType
{
    const auto* data = record(chain);

    return (nullptr == data) ? no_unit : data->currency_type;
}

auto has_segwit(Type chain) noexcept -> bool
{
    const auto* data = record(chain);

    return (nullptr != data) && data->segwit;
}

auto is_testnet(Type chain) noexcept -> bool
{
    const auto* data = record(chain);

    return (nullptr != data) && data->testnet;
}

auto get_style(Type chain) noexcept -> Style
{
    const auto* data = record(chain);

    return (nullptr == data) ? Style::unknown : data->style;
}

auto is_descended_from(Type chain, Type ancestor) noexcept -> bool
{
    try {
        const auto& map = descendants();
        const auto it = map.find(ancestor);

        return (map.end() != it) && it->second.contains(chain);
    } catch (...) {
        return false;
    }
}

auto print(Type chain) noexcept -> std::string_view
{
    return identity::wot::claim::print(UnitToClaim(blockchain_to_unit(chain)));
}

auto print(Profile profile) noexcept -> std::string_view
{
    switch (profile) {
    case Profile::mobile:
        return "mobile";
    case Profile::desktop:
        return "desktop";
    case Profile::server:
        return "server";
    default:
        return "unknown kessal::Profile";
    }
}

auto ticker_symbol(Type chain) noexcept(false) -> std::string
{
    return std::string{GetDefinition(chain).ShortName()};
}

auto account_name(Type chain) noexcept(false) -> std::string
{
    return "On chain " + ticker_symbol(chain) + " (this device)";
}

auto GetDefinition(Type chain) noexcept -> const display::Definition&
{
    return display::GetDefinition(blockchain_to_unit(chain));
}
} // namespace kessal::blockchain

namespace kessal
{
auto unit_to_blockchain(contract::unittype::UnitType unit) noexcept -> blockchain::Type
{
    try {
        static const auto map = [] {
            auto out = std::map<contract::unittype::UnitType, blockchain::Type>{};

            for (const auto& [chain, data] : blockchain::params::Chains()) {
                out.try_emplace(data.currency_type, chain);
            }

            return out;
        }();

        if (const auto it = map.find(unit); map.end() != it) { return it->second; }
    } catch (...) {}

    return blockchain::Type::UnknownBlockchain;
}
} // namespace kessal
