// Hex text, into plain and locked bytes: what decodes prints as hex that decodes to the same bytes.

#include "fuzz/Common.hpp"
#include "kessal/base/ByteArray.hpp"
#include "kessal/base/Secret.factory.hpp"
#include "kessal/base/Secret.hpp"

extern "C" auto LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) -> int
{
    const auto input = fuzz::text(data, size);
    auto bytes = kessal::base::ByteArray{};

    if (bytes.DecodeHex(input)) {
        auto again = kessal::base::ByteArray{};
        fuzz::require(again.DecodeHex(bytes.asHex()));
        fuzz::require(again.Bytes() == bytes.Bytes());
    }

    auto secret = kessal::factory::Secret(0u);

    if (secret.DecodeHex(input)) { fuzz::require(secret.Bytes() == bytes.Bytes()); }

    return 0;
}
