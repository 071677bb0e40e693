#pragma once

#include <variant>

#include "kessal/identifier/Generic.hpp"
#include "kessal/identifier/Nym.hpp"
#include "kessal/util/alloc/Aware.hpp"

namespace kessal::identity::wot
{
/// Who makes a claim: a nym, or any other identified party.
using Claimant = std::variant<identifier::Nym, identifier::Generic>;

/// A copy of `claimant` in `alloc`, holding the same alternative.
[[nodiscard]] auto copy(const Claimant& claimant, util::alloc::Default alloc) noexcept(false) -> Claimant;
/// The identifier inside either alternative.
[[nodiscard]] auto get_identifier(const Claimant& claimant) noexcept -> const identifier::Generic&;
} // namespace kessal::identity::wot
