#pragma once

#include <string_view>

namespace kessal::base
{
class Amount;
} // namespace kessal::base

namespace kessal::network::zeromq
{
class Frame;
} // namespace kessal::network::zeromq

namespace kessal::factory
{
/// Reads canonical decimal text: "0", or an optional minus sign and digits with no leading 0 (what
/// Amount::Serialize writes). With `whole_units` false the number is R; with it true it counts whole units
/// (R = n × 2^64). Throws std::runtime_error for any other text (empty, "-", blanks, "+", octal or hex
/// forms) and std::overflow_error beyond 320 bits.
[[nodiscard]] auto Amount(std::string_view text, bool whole_units) noexcept(false) -> base::Amount;
/// Reads the raw value from a record the library wrote itself: an empty text is a field that was never set
/// and reads as zero; any other text must be canonical, as for Amount(text, false). Never for text received
/// from outside, where a missing value is an error.
[[nodiscard]] auto StoredAmount(std::string_view text) noexcept(false) -> base::Amount;
/// The serialised text a message frame carries; throws as above.
[[nodiscard]] auto Amount(const network::zeromq::Frame& frame) noexcept(false) -> base::Amount;
} // namespace kessal::factory
