#pragma once

#include <compare>
#include <cstdint>

#include "kessal/blockchain/block/SubchainIndex.hpp"

namespace kessal::blockchain::block
{
/// One element (key) of one subchain. Ordered by index, then subchain.
class ElementIndex final : public util::alloc::Aware
{
public:
    std::uint32_t index_;
    SubchainIndex subchain_;

    [[nodiscard]] auto get_allocator() const noexcept -> allocator_type final;
    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;

    [[nodiscard]] auto operator==(const ElementIndex& rhs) const noexcept -> bool;
    [[nodiscard]] auto operator<=>(const ElementIndex& rhs) const noexcept -> std::strong_ordering;

    /// Both must use the same memory resource; otherwise the process ends ("assertion failure").
    auto swap(ElementIndex& rhs) noexcept -> void;

    ElementIndex(std::uint32_t index, const SubchainIndex& subchain, allocator_type alloc = {});
    ElementIndex(const ElementIndex& rhs, allocator_type alloc = {});
    ElementIndex(ElementIndex&& rhs) noexcept;
    ElementIndex(ElementIndex&& rhs, allocator_type alloc);
    auto operator=(const ElementIndex& rhs) -> ElementIndex&;
    auto operator=(ElementIndex&& rhs) -> ElementIndex&;
    ~ElementIndex() final;
};
} // namespace kessal::blockchain::block
