#pragma once

#include <cstdint>
#include <string_view>

namespace kessal::identity::wot::claim
{
/// The type of a contact claim. Numbered exactly like the contact item types of the records (0 to 2191,
/// 0 the error value); any number is carried as it is, declared or not.
enum class ClaimType : std::uint32_t
{
    Error = 0,
};

/// The section of contact data a claim belongs to, numbered like the records' contact section names.
enum class SectionType : std::uint8_t
{
    Error = 0,
    Scope = 1,
    Identifier = 2,
    Address = 3,
    Communication = 4,
    Profile = 5,
    Relationship = 6,
    Descriptor = 7,
    Event = 8,
    Contract = 9,
    Procedure = 10,
};

/// A flag a claim may carry, numbered like the records' item attributes.
enum class Attribute : std::uint8_t
{
    Error = 0,
    Active = 1,
    Primary = 2,
    Local = 3,
};

/// The version of the contact data and claim items the library creates.
[[nodiscard]] constexpr auto DefaultVersion() noexcept -> std::uint32_t
{
    return 6;
}

/// The English display name of a claim type ("Bitcoin", "Email"), or "unknown" for a type without one.
/// The text lives as long as the process. Any thread.
[[nodiscard]] auto print(ClaimType type) noexcept -> std::string_view;
/// The English display name of a section ("Relationships"), or "unknown" for 0 and any value above 10.
/// The text lives as long as the process. Any thread.
[[nodiscard]] auto print(SectionType type) noexcept -> std::string_view;
} // namespace kessal::identity::wot::claim
