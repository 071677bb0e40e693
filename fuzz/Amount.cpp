// Serialised amounts: what reads back serialises to the same text.

#include "kessal/base/Amount.hpp"

#include <exception>
#include <string>

#include "fuzz/Common.hpp"
#include "kessal/base/Amount.factory.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/util/Bytes.hpp"

extern "C" auto LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) -> int
{
    if (0u == size) { return 0; }

    const auto whole = 0u != (data[0] & 1u);
    const auto input = fuzz::text(data + 1, size - 1u);

    try {
        const auto amount = kessal::factory::Amount(input, whole);

        if (false == whole) {
            auto text = std::string{};
            fuzz::require(amount.Serialize(kessal::util::writer(text)));
            fuzz::require(text == input);
        }
    } catch (const std::exception&) {}

    return 0;
}
