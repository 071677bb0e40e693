#include "kessal/identity/wot/claim/Maps.hpp"

#include <boost/unordered/unordered_flat_map.hpp>

#include <array>
#include <utility>

#include "kessal/contract/unittype/UnitType.hpp"
#include "kessal/core/ReverseArbitraryMap.hpp"
#include "kessal/identity/Types.hpp"
#include "kessal/identity/wot/claim/Types.hpp"
#include "kessal/util/ConstantMap.hpp"

namespace kessal::identity::wot::claim
{
namespace
{
using contract::unittype::UnitType;
using UnitMap = boost::unordered_flat_map<UnitType, ClaimType>;
using ClaimMap = boost::unordered_flat_map<ClaimType, UnitType>;

// Units and claim types pair one to one by name. Along each run both numbers rise by one together.
struct Run
{
    std::uint32_t unit_;
    std::uint32_t claim_;
    std::uint32_t count_;
};

constexpr auto unit_runs_ = std::array<Run, 16>{{
    {2147483647, 180, 1}, // Unknown
    {0, 0, 1},            // Error
    {1, 115, 1},          // Btc
    {2, 176, 1},          // Bch
    {3, 116, 39},         // Eth ... Sek
    {42, 190, 1},         // Pkt
    {43, 155, 1},         // Tnbtc
    {44, 177, 1},         // Tnbch
    {45, 156, 12},        // Tnxrp ... Tnsteem
    {57, 191, 1},         // Tnpkt
    {58, 181, 9},         // Ethereum_olympic ... Ethereum_core (CITEMTYPE_ETHEREUM_POA)
    {67, 192, 237},       // Regtest ... Tn4bch
    {304, 430, 1758},     // Ethereum_goerli ... Nmc
    {2062, 2189, 1},      // Tnnmc
    {2063, 2188, 1},      // Tn4btc
    {2064, 2190, 2},      // Zerog, Zerog_galileo
}};
constexpr auto unit_pairs_ = std::uint32_t{2067};

// The nym types and the scope claim types that stand for them.
constexpr auto nym_claims_ = util::make_constant_map<identity::Type, ClaimType>({
    {identity::Type::invalid, ClaimType{0}},
    {identity::Type::individual, ClaimType{1}},
    {identity::Type::organization, ClaimType{2}},
    {identity::Type::business, ClaimType{3}},
    {identity::Type::government, ClaimType{4}},
    {identity::Type::server, ClaimType{5}},
    {identity::Type::bot, ClaimType{175}},
});
constexpr auto claim_nyms_ = util::make_constant_map<ClaimType, identity::Type>({
    {ClaimType{0}, identity::Type::invalid},
    {ClaimType{1}, identity::Type::individual},
    {ClaimType{2}, identity::Type::organization},
    {ClaimType{3}, identity::Type::business},
    {ClaimType{4}, identity::Type::government},
    {ClaimType{5}, identity::Type::server},
    {ClaimType{175}, identity::Type::bot},
});

auto unittype_map() noexcept -> const UnitMap&
{
    static const auto map = [] {
        auto out = UnitMap{};
        out.reserve(unit_pairs_);

        for (const auto& [unit, claim, count] : unit_runs_) {
            for (auto i = std::uint32_t{0}; i < count; ++i) {
                out.emplace(static_cast<UnitType>(unit + i), static_cast<ClaimType>(claim + i));
            }
        }

        return out;
    }();

    return map;
}
} // namespace

auto ClaimToUnit(ClaimType type) noexcept -> contract::unittype::UnitType
{
    static const auto map = reverse_arbitrary_map<ClaimType, UnitType, ClaimMap>(unittype_map());

    if (const auto i = map.find(type); map.end() != i) { return i->second; }

    return UnitType::Error;
}

auto ClaimToNym(ClaimType type) noexcept -> identity::Type
{
    if (const auto* i = claim_nyms_.find(type); claim_nyms_.end() != i) { return i->second; }

    return identity::Type::invalid;
}
} // namespace kessal::identity::wot::claim

namespace kessal::identity
{
auto NymToClaim(Type type) noexcept -> wot::claim::ClaimType
{
    using wot::claim::nym_claims_;

    if (const auto* i = nym_claims_.find(type); nym_claims_.end() != i) { return i->second; }

    return wot::claim::ClaimType::Error;
}
} // namespace kessal::identity

namespace kessal
{
auto UnitToClaim(contract::unittype::UnitType unit) noexcept -> identity::wot::claim::ClaimType
{
    const auto& map = identity::wot::claim::unittype_map();

    if (const auto i = map.find(unit); map.end() != i) { return i->second; }

    return identity::wot::claim::ClaimType::Error;
}
} // namespace kessal
