#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kessal/base/Amount.hpp"
#include "kessal/base/Amount.internal.hpp"

namespace kessal::base
{
/// Holds R. Zero is never stored negative.
class AmountPrivate final : virtual public internal::Amount
{
public:
    amount::Integer value_;

    /// R of `amount`, without a copy.
    [[nodiscard]] static auto Raw(const base::Amount& from) noexcept -> const amount::Integer&;

    /// The integer part of R, truncated toward zero.
    [[nodiscard]] auto integer_part() const noexcept -> amount::Integer;

    [[nodiscard]] auto ExtractInt64() const noexcept -> std::int64_t final;
    [[nodiscard]] auto ExtractUInt64() const noexcept -> std::uint64_t final;
    [[nodiscard]] auto SerializeBitcoin(Writer&& out) const noexcept -> bool final;
    [[nodiscard]] auto SerializeEthereum(Writer&& out) const noexcept -> bool final;
    [[nodiscard]] auto ToFloat() const noexcept(false) -> amount::Float final;

    AmountPrivate() noexcept = default;
    explicit AmountPrivate(amount::Integer value) noexcept;
    AmountPrivate(const AmountPrivate&) = delete;
    AmountPrivate(AmountPrivate&&) = delete;
    auto operator=(const AmountPrivate&) -> AmountPrivate& = delete;
    auto operator=(AmountPrivate&&) -> AmountPrivate& = delete;
    ~AmountPrivate() final = default;
};
} // namespace kessal::base

namespace kessal::base::amount
{
/// The magnitude of `value`, most significant byte first, without leading zero bytes; zero gives one 00.
[[nodiscard]] auto magnitude_bytes(const Integer& value) noexcept(false) -> std::string;
/// 2^64 as an integer.
[[nodiscard]] auto one_unit() noexcept -> const Integer&;
/// The integer part of r, truncated toward zero.
[[nodiscard]] auto integer_part(const Integer& r) noexcept -> Integer;
/// Turns a negative zero into zero.
auto normalize(Integer& r) noexcept -> void;
/// Reads the canonical decimal text of R: "0", or an optional minus sign and digits without a leading 0.
/// Throws std::runtime_error for any other text and std::overflow_error beyond 320 bits.
[[nodiscard]] auto parse_serialized(std::string_view text) noexcept(false) -> Integer;
} // namespace kessal::base::amount
