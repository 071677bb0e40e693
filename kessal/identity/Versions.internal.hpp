#pragma once

#include <cstdint>
#include <stdexcept>

// The versions of the records nested in a nym's records, chosen from the version of the record around them.
// A version outside a table is refused with std::out_of_range "map::at:  key not found".
namespace kessal::identity::internal
{
using VersionNumber = std::uint32_t;

[[noreturn]] inline auto version_not_found() noexcept(false) -> void
{
    throw std::out_of_range{"map::at:  key not found"};
}

/// `version` itself when it lies in [1, 6].
[[nodiscard]] inline auto same_version(VersionNumber version) noexcept(false) -> VersionNumber
{
    if ((1u > version) || (6u < version)) { version_not_found(); }

    return version;
}

// Nym record to authority record, and authority to the credentials it holds.
[[nodiscard]] inline auto nym_to_authority(VersionNumber nym) noexcept(false) -> VersionNumber
{
    return same_version(nym);
}
[[nodiscard]] inline auto authority_to_primary(VersionNumber authority) noexcept(false) -> VersionNumber
{
    return same_version(authority);
}
[[nodiscard]] inline auto authority_to_secondary(VersionNumber authority) noexcept(false) -> VersionNumber
{
    return same_version(authority);
}
[[nodiscard]] inline auto authority_to_contact(VersionNumber authority) noexcept(false) -> VersionNumber
{
    return same_version(authority);
}
[[nodiscard]] inline auto authority_to_verification(VersionNumber authority) noexcept(false) -> VersionNumber
{
    static_cast<void>(same_version(authority));

    return 1u;
}
/// Contact credential to the contact data it carries.
[[nodiscard]] inline auto contact_credential_to_contact_data(VersionNumber credential) noexcept(false)
    -> VersionNumber
{
    return same_version(credential);
}
/// Key credential to its KeyCredential record: 2 from credential version 6 on, 1 before.
[[nodiscard]] inline auto credential_subversion(VersionNumber credential) noexcept(false) -> VersionNumber
{
    return (6u == same_version(credential)) ? 2u : 1u;
}
/// KeyCredential record to the asymmetric keys in it.
[[nodiscard]] inline auto subversion_to_key_version(VersionNumber subversion) noexcept(false) -> VersionNumber
{
    if ((1u != subversion) && (2u != subversion)) { version_not_found(); }

    return subversion;
}
/// Master credential to its MasterCredentialParameters record.
[[nodiscard]] inline auto credential_to_master_params(VersionNumber credential) noexcept(false)
    -> VersionNumber
{
    return credential_subversion(credential);
}
/// Source key or payment code to the NymIDSource record: 1 for 1, 2 for 2 and 3.
[[nodiscard]] inline auto key_to_source_version(VersionNumber key) noexcept(false) -> VersionNumber
{
    if ((1u > key) || (3u < key)) { version_not_found(); }

    return (1u == key) ? 1u : 2u;
}
} // namespace kessal::identity::internal
