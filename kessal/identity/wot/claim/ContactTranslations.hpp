#pragma once

// Conversions between the claim enumerations and the contact enumerations of the records. Both sides use
// the same numbers: sections 0 to 10 and attributes 0 to 3 pass unchanged and any other value becomes 0,
// the error value; claim types pass unchanged whatever their number. The record enumerations are only
// declared here, so this header pulls in no generated code.

#include "kessal/identity/wot/claim/Types.hpp"

namespace kessal::protobuf
{
enum ContactItemAttribute : int;
enum ContactItemType : int;
enum ContactSectionName : int;
} // namespace kessal::protobuf

namespace kessal::identity::wot::claim
{
[[nodiscard]] auto translate(Attribute in) noexcept -> protobuf::ContactItemAttribute;
[[nodiscard]] auto translate(ClaimType in) noexcept -> protobuf::ContactItemType;
[[nodiscard]] auto translate(SectionType in) noexcept -> protobuf::ContactSectionName;
} // namespace kessal::identity::wot::claim

namespace kessal::protobuf
{
[[nodiscard]] auto translate(ContactItemAttribute in) noexcept -> identity::wot::claim::Attribute;
[[nodiscard]] auto translate(ContactItemType in) noexcept -> identity::wot::claim::ClaimType;
[[nodiscard]] auto translate(ContactSectionName in) noexcept -> identity::wot::claim::SectionType;
} // namespace kessal::protobuf
