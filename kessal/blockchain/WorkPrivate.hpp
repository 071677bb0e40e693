#pragma once

#include "kessal/blockchain/Work.internal.hpp"

namespace kessal::blockchain
{
/// A work that holds a number.
class WorkPrivate final : public internal::Work
{
public:
    [[nodiscard]] auto asHex(allocator_type alloc) const noexcept(false) -> std::pmr::string final;
    [[nodiscard]] auto clone(allocator_type alloc) const noexcept(false) -> internal::Work* final;
    [[nodiscard]] auto data() const noexcept -> const work::Number& final { return value_; }
    [[nodiscard]] auto Decimal(allocator_type alloc) const noexcept(false) -> std::pmr::string final;
    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;
    [[nodiscard]] auto IsNull() const noexcept -> bool final;
    [[nodiscard]] auto operator+(const internal::Work& rhs) const noexcept(false) -> internal::Work* final;

    WorkPrivate(work::Number value, allocator_type alloc) noexcept;
    WorkPrivate(const WorkPrivate& rhs, allocator_type alloc) noexcept;
    WorkPrivate(const WorkPrivate&) = delete;
    WorkPrivate(WorkPrivate&&) = delete;
    auto operator=(const WorkPrivate&) -> WorkPrivate& = delete;
    auto operator=(WorkPrivate&&) -> WorkPrivate& = delete;

    ~WorkPrivate() final = default;

private:
    const work::Number value_;
};
} // namespace kessal::blockchain
