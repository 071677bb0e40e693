// Base58Check text: what decodes encodes back to the text's digits, and the secret decoder agrees with the
// public one on every input.

#include <string>

#include "fuzz/Common.hpp"
#include "kessal/api/crypto/Encode.hpp"
#include "kessal/api/crypto/Encode.internal.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/util/Bytes.hpp"

extern "C" auto LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) -> int
{
    const auto& encode = fuzz::crypto().Encode().InternalEncode();
    const auto input = fuzz::text(data, size);
    auto bytes = std::string{};
    const auto decoded = encode.Base58CheckDecode(input, kessal::util::writer(bytes));
    auto secret_bytes = std::string{};
    fuzz::require(decoded == encode.SecretBase58CheckDecode(input, kessal::util::writer(secret_bytes)));
    fuzz::require(secret_bytes == bytes);

    if (decoded && (false == bytes.empty())) {
        auto text = std::string{};
        fuzz::require(encode.Base58CheckEncode(bytes, kessal::util::writer(text)));
        fuzz::require(text == encode.SanatizeBase58(input));
        auto secret = std::string{};
        fuzz::require(encode.SecretBase58CheckEncode(bytes, kessal::util::writer(secret)));
        fuzz::require(secret == text);
    }

    return 0;
}
