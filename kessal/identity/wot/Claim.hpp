#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "kessal/identity/wot/Types.hpp"
#include "kessal/identity/wot/claim/Types.hpp"
#include "kessal/util/Types.hpp"
#include "kessal/util/alloc/Aware.hpp"

namespace kessal
{
class Writer;
} // namespace kessal

namespace kessal::identity::wot::internal
{
class Claim;
} // namespace kessal::identity::wot::internal

namespace kessal::protobuf
{
class Claim;
} // namespace kessal::protobuf

namespace kessal::identity::wot
{
/// A statement a claimant makes about itself: one claim type in one section of contact data, with a value, an
/// optional subtype, a validity period, a version and attributes. Its identifier is the hash of its content,
/// attributes aside. Only the attributes and the version change after construction; any thread. A claim the
/// factories could not make is blank: IsValid() is false and every value empty.
class Claim : public util::alloc::Aware
{
public:
    using Attribute = claim::Attribute;
    using ClaimType = claim::ClaimType;
    using SectionType = claim::SectionType;
    using Time = util::Time;

    [[nodiscard]] auto Claimant() const noexcept -> const wot::Claimant&;
    /// A new claim with the given fields replaced; the same claimant, section, type, version and attributes.
    [[nodiscard]] auto CreateModified(std::optional<std::string_view> value = std::nullopt,
                                      std::optional<std::string_view> subtype = std::nullopt,
                                      std::optional<Time> start = std::nullopt,
                                      std::optional<Time> end = std::nullopt, allocator_type alloc = {}) const
        noexcept(false) -> Claim;
    /// True for equal identifiers and equal attribute sets.
    [[nodiscard]] auto CompareExact(const Claim& rhs) const noexcept -> bool;
    /// Calls `callback` once per attribute in ascending order, under the claim's lock.
    auto for_each_attribute(std::function<void(Attribute)> callback) const noexcept -> void;
    [[nodiscard]] auto get_allocator() const noexcept -> allocator_type final;
    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;
    [[nodiscard]] auto HasAttribute(Attribute attribute) const noexcept -> bool;
    [[nodiscard]] auto ID() const noexcept -> const identifier::Generic&;
    [[nodiscard]] auto Internal() const noexcept -> const internal::Claim&;
    [[nodiscard]] auto IsValid() const noexcept -> bool;
    [[nodiscard]] auto Section() const noexcept -> SectionType;
    /// The record the identifier is derived from; attributes are not written.
    auto Serialize(protobuf::Claim& output) const noexcept -> void;
    /// The record with its attributes, protobuf binary encoding.
    [[nodiscard]] auto Serialize(Writer&& destination) const noexcept -> bool;
    [[nodiscard]] auto Start() const noexcept -> Time;
    [[nodiscard]] auto Stop() const noexcept -> Time;
    [[nodiscard]] auto Subtype() const noexcept -> std::string_view;
    [[nodiscard]] auto Type() const noexcept -> ClaimType;
    /// True at the epoch, and within the validity period otherwise (an unset end is open).
    [[nodiscard]] auto ValidForTime(Time time) const noexcept -> bool;
    [[nodiscard]] auto Value() const noexcept -> std::string_view;
    [[nodiscard]] auto Version() const noexcept -> std::uint32_t;

    /// Adding primary adds active too.
    auto Add(Attribute attribute) noexcept -> void;
    [[nodiscard]] auto Internal() noexcept -> internal::Claim&;
    /// Removing active removes primary too.
    auto Remove(Attribute attribute) noexcept -> void;
    /// Changes neither the preimage nor the identifier.
    auto SetVersion(std::uint32_t version) noexcept -> void;

    /// A blank claim in `alloc`.
    explicit Claim(allocator_type alloc = {}) noexcept(false);
    /// Takes ownership; a null pointer is a broken invariant.
    explicit Claim(internal::Claim* imp) noexcept;
    Claim(const Claim& rhs, allocator_type alloc = {}) noexcept(false);
    Claim(Claim&& rhs) noexcept;
    Claim(Claim&& rhs, allocator_type alloc) noexcept(false);
    auto operator=(const Claim& rhs) noexcept(false) -> Claim&;
    auto operator=(Claim&& rhs) noexcept(false) -> Claim&;

    ~Claim() override;

private:
    internal::Claim* imp_;
};
} // namespace kessal::identity::wot
