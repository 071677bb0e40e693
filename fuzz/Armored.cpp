// Armoured text: the encoder's reader, and the block reader in each of its forms (plain or escaped
// markers, binary or compressed-text content). What the encoder reads, it writes back to the same bytes.

#include "kessal/core/Armored.hpp"

#include <string>

#include "fuzz/Common.hpp"
#include "kessal/api/crypto/Encode.hpp"
#include "kessal/base/ByteArray.hpp"
#include "kessal/core/Armored.factory.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/util/Bytes.hpp"
#include "kessal/vqx/String.hpp"

extern "C" auto LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) -> int
{
    if (0u == size) { return 0; }

    const auto& api = fuzz::crypto();
    const auto input = fuzz::text(data + 1, size - 1u);
    auto bytes = std::string{};

    if (api.Encode().Dearmor(input, kessal::util::writer(bytes))) {
        auto block = std::string{};
        fuzz::require(api.Encode().Armor(bytes, kessal::util::writer(block), "FUZZ"));
        auto again = std::string{};
        fuzz::require(api.Encode().Dearmor(block, kessal::util::writer(again)));
        fuzz::require(again == bytes);
    }

    const auto armored = kessal::factory::Armored(api);
    auto text = kessal::vqx::String::Factory(std::string{input});
    const auto escaped = 0u != (data[0] & 1u);
    const auto marker = (0u != (data[0] & 2u)) ? std::string_view{"-----BEGIN VQ ARMORED"} : "-----BEGIN";

    if ((nullptr != armored) && armored->LoadFromString(text, escaped, marker)) {
        if (0u != (data[0] & 4u)) {
            auto out = kessal::vqx::String::Factory();
            static_cast<void>(armored->GetString(out));
        } else {
            auto out = kessal::base::ByteArray{};
            static_cast<void>(armored->GetData(out));
        }
    }

    return 0;
}
