#pragma once

#include "kessal/identity/wot/claim/Item.hpp"
#include "kessal/util/pmr/Allocated.hpp"

namespace kessal::identity::wot::claim::internal
{
/// An item holds one claim and answers through it. This class is the blank item: it holds a blank claim,
/// is not valid and writes nothing.
class Item : public util::pmr::Allocated
{
public:
    [[nodiscard]] auto asClaim() const noexcept -> const Claim& { return claim_; }
    [[nodiscard]] auto asClaim() noexcept -> Claim& { return claim_; }
    [[nodiscard]] virtual auto clone(allocator_type alloc) const noexcept(false) -> Item*;
    [[nodiscard]] auto get_deleter() noexcept -> delete_function override;
    [[nodiscard]] virtual auto IsValid() const noexcept -> bool { return false; }
    [[nodiscard]] virtual auto Serialize(protobuf::ContactItem&, bool) const noexcept -> bool
    {
        return false;
    }

    Item(Claim claim, allocator_type alloc) noexcept(false);
    Item(const Item& rhs, allocator_type alloc) noexcept(false);
    Item(const Item&) = delete;
    Item(Item&&) = delete;
    auto operator=(const Item&) -> Item& = delete;
    auto operator=(Item&&) -> Item& = delete;

    ~Item() override = default;

protected:
    Claim claim_;
};
} // namespace kessal::identity::wot::claim::internal

namespace kessal::identity::wot::claim
{
/// A real item around its claim, which may itself be blank.
class ItemPrivate final : public internal::Item
{
public:
    [[nodiscard]] auto clone(allocator_type alloc) const noexcept(false) -> internal::Item* final;
    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;
    [[nodiscard]] auto IsValid() const noexcept -> bool final { return true; }
    [[nodiscard]] auto Serialize(protobuf::ContactItem& output, bool withIDs) const noexcept -> bool final;

    ItemPrivate(Claim claim, allocator_type alloc) noexcept(false);
    ItemPrivate(const ItemPrivate& rhs, allocator_type alloc) noexcept(false);
    ItemPrivate(const ItemPrivate&) = delete;
    ItemPrivate(ItemPrivate&&) = delete;
    auto operator=(const ItemPrivate&) -> ItemPrivate& = delete;
    auto operator=(ItemPrivate&&) -> ItemPrivate& = delete;

    ~ItemPrivate() final = default;
};
} // namespace kessal::identity::wot::claim
