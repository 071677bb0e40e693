#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "kessal/identity/wot/Claim.hpp"

namespace kessal::identity::wot::claim::internal
{
class Item;
} // namespace kessal::identity::wot::claim::internal

namespace kessal::protobuf
{
class ContactItem;
} // namespace kessal::protobuf

namespace kessal::identity::wot::claim
{
/// A claim seen as one entry of a nym's contact data. Contact data shares items between its versions, so an
/// attribute changed on an item is seen by every holder. Any thread.
class Item : public util::alloc::Aware
{
public:
    using Time = util::Time;

    [[nodiscard]] auto asClaim() const noexcept -> const Claim&;
    /// True for equal identifiers and equal attribute sets.
    [[nodiscard]] auto CompareExact(const Item& rhs) const noexcept -> bool;
    [[nodiscard]] auto CreateModified(std::optional<std::string_view> value = std::nullopt,
                                      std::optional<std::string_view> subtype = std::nullopt,
                                      std::optional<Time> start = std::nullopt,
                                      std::optional<Time> end = std::nullopt, allocator_type alloc = {}) const
        noexcept(false) -> Item;
    [[nodiscard]] auto End() const noexcept -> Time;
    auto for_each_attribute(std::function<void(Attribute)> callback) const noexcept -> void;
    [[nodiscard]] auto get_allocator() const noexcept -> allocator_type final;
    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;
    [[nodiscard]] auto HasAttribute(Attribute attribute) const noexcept -> bool;
    [[nodiscard]] auto ID() const noexcept -> const identifier::Generic&;
    [[nodiscard]] auto Internal() const noexcept -> const internal::Item&;
    [[nodiscard]] auto IsValid() const noexcept -> bool;
    [[nodiscard]] auto Section() const noexcept -> SectionType;
    /// The item record: version, identifier (with `withIDs`), type, value, start, end and attributes.
    [[nodiscard]] auto Serialize(protobuf::ContactItem& output, bool withIDs) const noexcept -> bool;
    [[nodiscard]] auto Serialize(Writer&& destination, bool withIDs) const noexcept -> bool;
    [[nodiscard]] auto Start() const noexcept -> Time;
    [[nodiscard]] auto Subtype() const noexcept -> std::string_view;
    [[nodiscard]] auto Type() const noexcept -> ClaimType;
    [[nodiscard]] auto Value() const noexcept -> std::string_view;
    [[nodiscard]] auto Version() const noexcept -> std::uint32_t;

    auto Add(Attribute attribute) noexcept -> void;
    [[nodiscard]] auto Internal() noexcept -> internal::Item&;
    auto Remove(Attribute attribute) noexcept -> void;
    auto SetVersion(std::uint32_t version) noexcept -> void;

    /// A blank item in `alloc`.
    explicit Item(allocator_type alloc = {}) noexcept(false);
    /// Takes ownership; a null pointer is a broken invariant.
    explicit Item(internal::Item* imp) noexcept;
    Item(const Item& rhs, allocator_type alloc = {}) noexcept(false);
    Item(Item&& rhs) noexcept;
    auto operator=(const Item& rhs) noexcept(false) -> Item&;
    auto operator=(Item&& rhs) noexcept(false) -> Item&;

    ~Item() override;

private:
    internal::Item* imp_;
};

/// By identifier only.
[[nodiscard]] auto operator==(const Item& lhs, const Item& rhs) noexcept -> bool;
} // namespace kessal::identity::wot::claim
