// Base64 text: what decodes encodes to a text that decodes to the same bytes.

#include <string>

#include "fuzz/Common.hpp"
#include "kessal/api/crypto/Encode.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/util/Bytes.hpp"

extern "C" auto LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) -> int
{
    const auto& encode = fuzz::crypto().Encode();
    auto bytes = std::string{};

    if (encode.Base64Decode(fuzz::text(data, size), kessal::util::writer(bytes))) {
        auto text = std::string{};
        fuzz::require(encode.Base64Encode(bytes, kessal::util::writer(text)));
        auto again = std::string{};
        fuzz::require(encode.Base64Decode(text, kessal::util::writer(again)));
        fuzz::require(again == bytes);
    }

    return 0;
}
