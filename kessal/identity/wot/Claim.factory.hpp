#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "kessal/identity/wot/Claim.hpp"
#include "kessal/identity/wot/claim/Item.hpp"
#include "kessal/util/alloc/Strategy.hpp"

namespace kessal::protobuf
{
class Claim;
class ContactItem;
} // namespace kessal::protobuf

// Claims and claim items. None of these throws: what cannot be read or made is logged at error level and
// answered with a blank claim (IsValid() false) made in the strategy's result allocator.
namespace kessal::factory
{
/// A new claim; its identifier comes from a record built from these fields.
[[nodiscard]] auto Claim(const identity::wot::Claimant& claimant, identity::wot::claim::SectionType section,
                         identity::wot::claim::ClaimType type, std::string_view value,
                         std::string_view subtype,
                         std::span<const identity::wot::claim::Attribute> attributes, util::Time start,
                         util::Time end, std::uint32_t version, util::alloc::Strategy alloc = {}) noexcept
    -> identity::wot::Claim;
/// A claim restored from its record, which stays its preimage as read; attributes are not read.
[[nodiscard]] auto Claim(const protobuf::Claim& serialized, util::alloc::Strategy alloc = {}) noexcept
    -> identity::wot::Claim;
/// A claim of `claimant` from one item of its contact data; the item's own identifier is not read.
[[nodiscard]] auto Claim(const identity::wot::Claimant& claimant, identity::wot::claim::SectionType section,
                         const protobuf::ContactItem& serialized, util::alloc::Strategy alloc = {}) noexcept
    -> identity::wot::Claim;
/// An item around the claim of the previous factory.
[[nodiscard]] auto ContactItem(const protobuf::ContactItem& serialized,
                               const identity::wot::Claimant& claimant,
                               identity::wot::claim::SectionType section,
                               util::alloc::Strategy alloc = {}) noexcept -> identity::wot::claim::Item;
/// An item around `claim`, moved (or copied, when it lives elsewhere) into the strategy's allocator.
[[nodiscard]] auto ContactItem(identity::wot::Claim claim, util::alloc::Strategy alloc = {}) noexcept
    -> identity::wot::claim::Item;
} // namespace kessal::factory
