#pragma once

#include <compare>
#include <string>
#include <string_view>

#include "kessal/blockchain/type/Type.hpp"
#include "kessal/util/HexType.hpp"
#include "kessal/util/pmr/Allocated.hpp"

namespace kessal::base
{
class Amount;
} // namespace kessal::base

namespace kessal::blockchain::internal
{
class Work;
} // namespace kessal::blockchain::internal

namespace kessal::blockchain
{
/// The work of a header or of a chain up to a header, as a multiple of the chain's easiest target: a binary
/// floating-point number with a 53-bit significand, computed in software. A null (blank) work holds nothing
/// and sorts below every other. A value; one thread at a time.
class Work final : public util::pmr::Allocated
{
public:
    /// One shared null work.
    [[nodiscard]] static auto Null() noexcept -> const Work&;

    /// The integer part as big-endian bytes without leading zero bytes, in lower-case hex ("01", "03e8");
    /// empty for a null work.
    [[nodiscard]] auto asHex() const noexcept(false) -> std::string;
    /// Decimal text with 17 significant digits in general notation; empty for a null work.
    [[nodiscard]] auto Decimal() const noexcept(false) -> std::string;
    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;
    [[nodiscard]] auto Internal() const noexcept -> const internal::Work& { return *imp_; }
    [[nodiscard]] auto IsNull() const noexcept -> bool;
    /// The sum; a null work on the left gives a null work, on the right it counts as zero.
    [[nodiscard]] auto operator+(const Work& rhs) const noexcept(false) -> Work;
    /// Null below everything, two nulls equivalent; a NaN compares equivalent to anything.
    [[nodiscard]] auto operator<=>(const Work& rhs) const noexcept -> std::weak_ordering;
    [[nodiscard]] auto operator==(const Work& rhs) const noexcept -> bool;

    auto swap(Work& rhs) noexcept(false) -> void;

    /// A null work.
    Work(allocator_type alloc = {}) noexcept(false);
    /// Takes ownership of `imp`, adopting its allocator; a null pointer is a broken invariant.
    explicit Work(internal::Work* imp) noexcept;
    /// The work of one block of `chain` with `target`: the chain's maximum target divided by `target`; 1 for
    /// a target above the maximum, infinity for zero. Null, after the error line "failed to calculate
    /// difficulty for<chain>", when it cannot be computed.
    Work(const base::Amount& target, type::Type chain, allocator_type alloc = {}) noexcept(false);
    /// A work from its hex text (the form asHex() writes), an optional "0x" then an even count of at most 256
    /// digits; bits below the top 53 are dropped (truncation toward zero). Empty text gives a null work, and
    /// so does zero; text that is not such hex, a prefix alone, or a value of 2^1024 or more gives a null
    /// work after the error line "failed to decode work".
    Work(const util::HexType&, std::string_view hex, allocator_type alloc = {}) noexcept(false);
    Work(const Work& rhs, allocator_type alloc = {}) noexcept(false);
    Work(Work&& rhs) noexcept(false);
    Work(Work&& rhs, allocator_type alloc) noexcept(false);
    auto operator=(const Work& rhs) noexcept(false) -> Work&;
    auto operator=(Work&& rhs) noexcept(false) -> Work&;

    ~Work() final;

private:
    internal::Work* imp_;
};
} // namespace kessal::blockchain
