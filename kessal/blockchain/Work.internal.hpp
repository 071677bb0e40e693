#pragma once

#include <boost/multiprecision/cpp_bin_float.hpp>

#include <compare>
#include <cstdint>
#include <memory_resource>
#include <string>

#include "kessal/util/pmr/Allocated.hpp"

namespace kessal::blockchain::work
{
/// A double computed in software: 53-bit significand, exponents -1022 to 1023, no subnormals.
using Number = boost::multiprecision::number<
    boost::multiprecision::cpp_bin_float<53, boost::multiprecision::digit_base_2, void, std::int16_t, -1022,
                                         1023>,
    boost::multiprecision::et_off>;
} // namespace kessal::blockchain::work

namespace kessal::blockchain::internal
{
/// The private interface of a work value; this class itself is the blank (null) work.
class Work : public util::pmr::Allocated
{
public:
    [[nodiscard]] auto get_deleter() noexcept -> delete_function override;

    [[nodiscard]] virtual auto asHex(allocator_type alloc) const noexcept(false) -> std::pmr::string
    {
        return std::pmr::string{alloc};
    }
    [[nodiscard]] virtual auto clone(allocator_type alloc) const noexcept(false) -> Work*;
    /// The number; a shared zero for the blank.
    [[nodiscard]] virtual auto data() const noexcept -> const work::Number&;
    [[nodiscard]] virtual auto Decimal(allocator_type alloc) const noexcept(false) -> std::pmr::string
    {
        return std::pmr::string{alloc};
    }
    [[nodiscard]] virtual auto IsNull() const noexcept -> bool { return true; }
    /// A new work owned by the caller: the blank answers a blank (blank plus anything is blank).
    [[nodiscard]] virtual auto operator+(const Work& rhs) const noexcept(false) -> Work*;

    [[nodiscard]] auto operator<=>(const Work& rhs) const noexcept -> std::weak_ordering;
    [[nodiscard]] auto operator==(const Work& rhs) const noexcept -> bool;

    explicit Work(allocator_type alloc) noexcept
        : Allocated(alloc)
    {}
    Work(const Work& rhs, allocator_type alloc) noexcept
        : Allocated(alloc)
    {
        (void)rhs;
    }
    Work(const Work&) = delete;
    Work(Work&&) = delete;
    auto operator=(const Work&) -> Work& = delete;
    auto operator=(Work&&) -> Work& = delete;

    ~Work() override = default;
};
} // namespace kessal::blockchain::internal
