#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "kessal/identity/wot/Claim.hpp"
#include "kessal/util/pmr/Allocated.hpp"

namespace kessal::identity::wot::internal
{
/// The claim interface; its own answers are those of the blank claim.
class Claim : public util::pmr::Allocated
{
public:
    using Attribute = claim::Attribute;
    using ClaimType = claim::ClaimType;
    using SectionType = claim::SectionType;
    using Time = util::Time;

    [[nodiscard]] virtual auto Claimant() const noexcept -> const wot::Claimant&;
    [[nodiscard]] virtual auto clone(allocator_type alloc) const noexcept(false) -> Claim*;
    [[nodiscard]] virtual auto CreateModified(std::optional<std::string_view> value,
                                              std::optional<std::string_view> subtype,
                                              std::optional<Time> start, std::optional<Time> end,
                                              allocator_type alloc) const noexcept(false) -> Claim*;
    virtual auto for_each_attribute(const std::function<void(Attribute)>&) const noexcept -> void {}
    [[nodiscard]] auto get_deleter() noexcept -> delete_function override;
    [[nodiscard]] virtual auto HasAttribute(Attribute) const noexcept -> bool { return false; }
    [[nodiscard]] virtual auto ID() const noexcept -> const identifier::Generic&;
    [[nodiscard]] virtual auto IsValid() const noexcept -> bool { return false; }
    [[nodiscard]] virtual auto Section() const noexcept -> SectionType { return SectionType::Error; }
    virtual auto Serialize(protobuf::Claim&) const noexcept -> void {}
    [[nodiscard]] virtual auto Serialize(Writer&&) const noexcept -> bool { return false; }
    [[nodiscard]] virtual auto Start() const noexcept -> Time { return {}; }
    [[nodiscard]] virtual auto Stop() const noexcept -> Time { return {}; }
    [[nodiscard]] virtual auto Subtype() const noexcept -> std::string_view { return {}; }
    [[nodiscard]] virtual auto Type() const noexcept -> ClaimType { return ClaimType::Error; }
    [[nodiscard]] virtual auto ValidForTime(Time) const noexcept -> bool { return false; }
    [[nodiscard]] virtual auto Value() const noexcept -> std::string_view { return {}; }
    [[nodiscard]] virtual auto Version() const noexcept -> std::uint32_t { return 0; }

    virtual auto Add(Attribute) noexcept -> void {}
    virtual auto Remove(Attribute) noexcept -> void {}
    virtual auto SetVersion(std::uint32_t) noexcept -> void {}

    explicit Claim(allocator_type alloc) noexcept
        : util::pmr::Allocated(alloc)
    {}
    Claim(const Claim&) = delete;
    Claim(Claim&&) = delete;
    auto operator=(const Claim&) -> Claim& = delete;
    auto operator=(Claim&&) -> Claim& = delete;

    ~Claim() override = default;
};
} // namespace kessal::identity::wot::internal
