#pragma once

#include <string>

namespace kessal::base
{
class Amount;

/// The decimal text of an amount's raw value, as Amount::Serialize writes it. Read directly, without logging:
/// a log renderer that logged while building its text would cut the line it is part of.
[[nodiscard]] auto AmountRawText(const Amount& amount) noexcept(false) -> std::string;
/// The amount's value, raw / 2^64, as decimal text of full precision, read the same way.
[[nodiscard]] auto AmountValueText(const Amount& amount) noexcept(false) -> std::string;
} // namespace kessal::base
