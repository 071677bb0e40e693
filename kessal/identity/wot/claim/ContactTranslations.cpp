#include "kessal/identity/wot/claim/ContactTranslations.hpp"

#include <cstdint>

#include "kessal/protobuf/ContactItemAttribute.pb.h"
#include "kessal/protobuf/ContactItemType.pb.h"
#include "kessal/protobuf/ContactSectionName.pb.h"

namespace kessal::identity::wot::claim
{
namespace
{
// Both enumerations declare every number from 0 to these.
constexpr auto last_section_ = std::int64_t{protobuf::CONTACTSECTION_PROCEDURE};
constexpr auto last_attribute_ = std::int64_t{protobuf::CITEMATTR_LOCAL};

// The same number when both sides declare it, else 0.
template <typename Out, typename In>
constexpr auto same_number(In in, std::int64_t last) noexcept -> Out
{
    const auto number = static_cast<std::int64_t>(in);

    if ((0 <= number) && (number <= last)) { return static_cast<Out>(number); }

    return static_cast<Out>(0);
}
} // namespace

auto translate(Attribute in) noexcept -> protobuf::ContactItemAttribute
{
    return same_number<protobuf::ContactItemAttribute>(in, last_attribute_);
}

auto translate(ClaimType in) noexcept -> protobuf::ContactItemType
{
    return static_cast<protobuf::ContactItemType>(in);
}

auto translate(SectionType in) noexcept -> protobuf::ContactSectionName
{
    return same_number<protobuf::ContactSectionName>(in, last_section_);
}
} // namespace kessal::identity::wot::claim

namespace kessal::protobuf
{
using identity::wot::claim::last_attribute_;
using identity::wot::claim::last_section_;
using identity::wot::claim::same_number;

auto translate(ContactItemAttribute in) noexcept -> identity::wot::claim::Attribute
{
    return same_number<identity::wot::claim::Attribute>(in, last_attribute_);
}

auto translate(ContactItemType in) noexcept -> identity::wot::claim::ClaimType
{
    return static_cast<identity::wot::claim::ClaimType>(static_cast<std::uint32_t>(in));
}

auto translate(ContactSectionName in) noexcept -> identity::wot::claim::SectionType
{
    return same_number<identity::wot::claim::SectionType>(in, last_section_);
}
} // namespace kessal::protobuf
