// Z85 text: what decodes encodes back to the same text.

#include <string>

#include "fuzz/Common.hpp"
#include "kessal/api/crypto/Encode.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/util/Bytes.hpp"

extern "C" auto LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) -> int
{
    const auto& encode = fuzz::crypto().Encode();
    const auto input = fuzz::text(data, size);
    auto bytes = std::string{};

    if (encode.Z85Decode(input, kessal::util::writer(bytes))) {
        auto text = std::string{};
        fuzz::require(encode.Z85Encode(bytes, kessal::util::writer(text)));
        fuzz::require(text == input);
    }

    return 0;
}
