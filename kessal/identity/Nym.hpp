#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "kessal/identity/Types.hpp"

namespace kessal
{
class Tag;
class Writer;
} // namespace kessal

namespace kessal::identifier
{
class Generic;
class Nym;
} // namespace kessal::identifier

namespace kessal::identity
{
class Source;

namespace internal
{
class Nym;
} // namespace internal
} // namespace kessal::identity

namespace kessal::identity::wot::claim
{
class Data;
} // namespace kessal::identity::wot::claim

namespace kessal::identity
{
/// A pseudonymous identity: an identifier derived from its ID source, the authorities that hold its keys and
/// the contact data its contact credentials publish. A handle: copies share one nym, which lives as long as
/// any handle to it. Any thread; the nym locks itself. A default handle is a blank nym (IsValid() false).
class Nym
{
public:
    using VersionNumber = std::uint32_t;

    /// The record version new nyms are written with.
    [[nodiscard]] static constexpr auto DefaultVersion() noexcept -> VersionNumber { return 6; }
    /// The highest record version the library writes.
    [[nodiscard]] static constexpr auto MaxVersion() noexcept -> VersionNumber { return 6; }
    /// One blank handle for the whole process.
    [[nodiscard]] static auto Blank() noexcept -> const Nym&;

    [[nodiscard]] auto Alias() const noexcept -> std::string;
    /// The identifiers of the master credentials of the active authorities.
    [[nodiscard]] auto Authorities() const noexcept -> std::set<identifier::Generic>;
    [[nodiscard]] auto BestEmail() const noexcept -> std::string;
    [[nodiscard]] auto BestPhoneNumber() const noexcept -> std::string;
    /// A copy of the contact data.
    [[nodiscard]] auto Claims() const noexcept -> wot::claim::Data;
    [[nodiscard]] auto EmailAddresses(bool active = true) const noexcept -> std::string;
    [[nodiscard]] auto HasCapability(NymCapability capability) const noexcept -> bool;
    [[nodiscard]] auto ID() const noexcept -> const identifier::Nym&;
    [[nodiscard]] auto Internal() const noexcept -> const internal::Nym&;
    [[nodiscard]] auto IsValid() const noexcept -> bool;
    /// The name of the contact data's scope.
    [[nodiscard]] auto Name() const noexcept -> std::string;
    [[nodiscard]] auto PhoneNumbers(bool active = true) const noexcept -> std::string;
    [[nodiscard]] auto Revision() const noexcept -> std::uint64_t;
    /// The public record, protobuf binary encoding.
    [[nodiscard]] auto Serialize(Writer&& destination) const noexcept -> bool;
    /// Adds to `parent` a child "nymIDSource" with the source's armoured form (and its description, armoured,
    /// in the attribute "Description" when it has one).
    auto SerializeNymIDSource(Tag& parent) const noexcept -> void;
    [[nodiscard]] auto Source() const noexcept -> const identity::Source&;
    /// Checks every credential of every active authority.
    [[nodiscard]] auto VerifyPseudonym() const noexcept -> bool;

    [[nodiscard]] auto Internal() noexcept -> internal::Nym&;

    /// Shares `imp`; an empty pointer is a broken invariant. The tag is not read.
    Nym(int, std::shared_ptr<internal::Nym> imp) noexcept;
    Nym() noexcept;
    Nym(const Nym& rhs) noexcept;
    Nym(Nym&& rhs) noexcept;
    auto operator=(const Nym& rhs) noexcept -> Nym&;
    auto operator=(Nym&& rhs) noexcept -> Nym&;

    virtual ~Nym();

private:
    std::shared_ptr<internal::Nym> imp_;
};

/// By the bytes of the identifiers.
[[nodiscard]] auto operator==(const Nym& lhs, const Nym& rhs) noexcept -> bool;
[[nodiscard]] auto operator<=>(const Nym& lhs, const Nym& rhs) noexcept -> std::strong_ordering;
} // namespace kessal::identity
