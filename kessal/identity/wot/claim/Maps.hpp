#pragma once

// The maps between units, claim types and nym types. Stored records keep a unit as a contact item type,
// so every writer of such a record converts with UnitToClaim and every reader converts back with
// ClaimToUnit. Every function here may be called from any thread at any time.

#include <cstdint>

namespace kessal::contract::unittype
{
enum class UnitType : std::uint32_t;
} // namespace kessal::contract::unittype

namespace kessal::identity
{
enum class Type : std::uint32_t;
} // namespace kessal::identity

namespace kessal::identity::wot::claim
{
enum class ClaimType : std::uint32_t;
} // namespace kessal::identity::wot::claim

namespace kessal
{
/// The claim type of the same name as `unit`; 0 for a unit type that has none.
[[nodiscard]] auto UnitToClaim(contract::unittype::UnitType unit) noexcept -> identity::wot::claim::ClaimType;
} // namespace kessal

namespace kessal::identity
{
/// The claim type a new nym's scope claim gets for its identity type; 0 for an identity type that has none.
[[nodiscard]] auto NymToClaim(Type type) noexcept -> wot::claim::ClaimType;
} // namespace kessal::identity

namespace kessal::identity::wot::claim
{
/// The unit of the same name as `type`; 0 (the error unit) for a claim type that names no unit, such as
/// every type of the personal vocabulary.
[[nodiscard]] auto ClaimToUnit(ClaimType type) noexcept -> contract::unittype::UnitType;
/// The identity type a scope claim of `type` stands for; 0 for a claim type that stands for none.
[[nodiscard]] auto ClaimToNym(ClaimType type) noexcept -> identity::Type;
} // namespace kessal::identity::wot::claim
