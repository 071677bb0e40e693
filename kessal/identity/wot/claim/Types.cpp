#include "kessal/identity/wot/claim/Types.hpp"

#include <cstdint>

#include "kessal/identity/wot/claim/ContactTranslations.hpp"
#include "kessal/protobuf/contact/Names.hpp"

namespace kessal::identity::wot::claim
{
namespace
{
constexpr auto unknown_ = std::string_view{"unknown"};

auto english_text(const protobuf::contact::NameMap& map, std::uint32_t value) noexcept -> std::string_view
{
    if (const auto i = map.find({value, protobuf::contact::english_}); map.end() != i) { return i->second; }

    return unknown_;
}
} // namespace

auto print(ClaimType type) noexcept -> std::string_view
{
    return english_text(protobuf::contact::ContactItemTypes(), static_cast<std::uint32_t>(translate(type)));
}

auto print(SectionType type) noexcept -> std::string_view
{
    return english_text(protobuf::contact::ContactSectionNames(),
                        static_cast<std::uint32_t>(translate(type)));
}
} // namespace kessal::identity::wot::claim
