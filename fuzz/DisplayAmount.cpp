// Amounts typed by a person, in scales from whole units to one whose display unit is smaller than a raw unit:
// the first byte picks the scale. What reads back formats to a text that reads back, to the same amount
// wherever a raw unit is finer than the last decimal.

#include <array>
#include <optional>

#include "fuzz/Common.hpp"
#include "kessal/base/Amount.hpp"
#include "kessal/display/Scale.factory.hpp"
#include "kessal/display/Scale.hpp"

namespace
{
using kessal::display::Scale;

auto scales() -> const std::array<Scale, 5>&
{
    static const auto out = std::array<Scale, 5>{
        Scale{kessal::factory::DisplayScale("", "BTC", {{10, 8}}, 0, 8)},
        Scale{kessal::factory::DisplayScale("$", "", {{10, 0}}, 2, 3)},
        Scale{kessal::factory::DisplayScale("", "sats", {{10, 0}}, 0, 0)},
        Scale{kessal::factory::DisplayScale("", "µ", {{10, 18}, {10, -6}}, std::nullopt, std::nullopt)},
        Scale{kessal::factory::DisplayScale("", "", {{10, -20}}, 0, 255)},
    };

    return out;
}
} // namespace

extern "C" auto LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) -> int
{
    if (0u == size) { return 0; }

    const auto index = data[0] % scales().size();
    const auto& scale = scales()[index];
    const auto amount = scale.Import(fuzz::text(data + 1, size - 1u));

    if (amount.has_value()) {
        const auto again = scale.Import(scale.Format(*amount));
        fuzz::require(again.has_value());
        // In the last scale a raw unit is worth several display units, so its texts round.
        fuzz::require((scales().size() == index + 1u) || (*again == *amount));
    }

    return 0;
}
