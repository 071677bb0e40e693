#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <vector>

#include "kessal/identity/wot/Claim.internal.hpp"

namespace kessal::protobuf
{
class Claim;
class Identifier;
} // namespace kessal::protobuf

namespace kessal::identity::wot
{
/// A real claim. Everything but the attributes and the version is fixed at construction.
class ClaimPrivate final : public internal::Claim
{
public:
    /// The attributes, sorted and without duplicates.
    using Attributes = std::vector<Attribute>;

    [[nodiscard]] auto Claimant() const noexcept -> const wot::Claimant& final { return claimant_; }
    [[nodiscard]] auto clone(allocator_type alloc) const noexcept(false) -> internal::Claim* final;
    [[nodiscard]] auto CreateModified(std::optional<std::string_view> value,
                                      std::optional<std::string_view> subtype, std::optional<Time> start,
                                      std::optional<Time> end, allocator_type alloc) const noexcept(false)
        -> internal::Claim* final;
    auto for_each_attribute(const std::function<void(Attribute)>& callback) const noexcept -> void final;
    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;
    [[nodiscard]] auto HasAttribute(Attribute attribute) const noexcept -> bool final;
    [[nodiscard]] auto ID() const noexcept -> const identifier::Generic& final { return id_; }
    [[nodiscard]] auto IsValid() const noexcept -> bool final { return true; }
    [[nodiscard]] auto Section() const noexcept -> SectionType final { return section_; }
    auto Serialize(protobuf::Claim& output) const noexcept -> void final;
    [[nodiscard]] auto Serialize(Writer&& destination) const noexcept -> bool final;
    [[nodiscard]] auto Start() const noexcept -> Time final { return start_; }
    [[nodiscard]] auto Stop() const noexcept -> Time final { return stop_; }
    [[nodiscard]] auto Subtype() const noexcept -> std::string_view final { return subtype_; }
    [[nodiscard]] auto Type() const noexcept -> ClaimType final { return type_; }
    [[nodiscard]] auto ValidForTime(Time time) const noexcept -> bool final;
    [[nodiscard]] auto Value() const noexcept -> std::string_view final { return value_; }
    [[nodiscard]] auto Version() const noexcept -> std::uint32_t final;

    auto Add(Attribute attribute) noexcept -> void final;
    auto Remove(Attribute attribute) noexcept -> void final;
    auto SetVersion(std::uint32_t version) noexcept -> void final;

    /// With no `preimage` the record the identifier is derived from is built from the fields; a given one is
    /// kept unchanged. Throws when a field cannot be written.
    ClaimPrivate(const wot::Claimant& claimant, std::uint32_t version, SectionType section, ClaimType type,
                 std::string_view value, std::string_view subtype, Time start, Time end,
                 const Attributes& attributes, const protobuf::Claim* preimage,
                 allocator_type alloc) noexcept(false);
    ClaimPrivate(const ClaimPrivate& rhs, allocator_type alloc) noexcept(false);
    ClaimPrivate(const ClaimPrivate&) = delete;
    ClaimPrivate(ClaimPrivate&&) = delete;
    auto operator=(const ClaimPrivate&) -> ClaimPrivate& = delete;
    auto operator=(ClaimPrivate&&) -> ClaimPrivate& = delete;

    ~ClaimPrivate() final;

private:
    const wot::Claimant claimant_;
    const SectionType section_;
    const ClaimType type_;
    const std::string value_;
    const std::string subtype_;
    const Time start_;
    const Time stop_;
    const std::unique_ptr<const protobuf::Claim> preimage_;
    const identifier::Generic id_;
    mutable std::shared_mutex lock_;
    Attributes attributes_;
    std::uint32_t version_;

    [[nodiscard]] auto attributes() const noexcept(false) -> Attributes;
};
} // namespace kessal::identity::wot

namespace kessal::identity::wot::claim
{
/// Whole seconds of a time point, truncated toward zero.
[[nodiscard]] auto to_seconds(util::Time time) noexcept -> std::int64_t;
/// The time point of seconds read from a record; std::out_of_range "negative time" for a negative value.
[[nodiscard]] auto from_seconds(std::int64_t seconds) noexcept(false) -> util::Time;
/// The record form of `id`; std::runtime_error when it cannot be written.
auto write_identifier(const identifier::Generic& id, protobuf::Identifier& output) noexcept(false) -> void;
} // namespace kessal::identity::wot::claim
