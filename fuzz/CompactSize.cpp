// CompactSize prefixes, by both readers: a value read encodes to bytes that read back to it, and the two
// readers agree.

#include "kessal/network/blockchain/txo/CompactSize.hpp"

#include <exception>
#include <string>

#include "fuzz/Common.hpp"
#include "kessal/base/ByteArray.hpp"
#include "kessal/util/Types.hpp"

extern "C" auto LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) -> int
{
    namespace txo = kessal::network::blockchain::txo;
    const auto input = fuzz::text(data, size);
    auto view = input;
    auto consumed = std::string_view{};
    const auto value = txo::DecodeCompactSize(view, consumed);
    fuzz::require(consumed.size() + view.size() == input.size());

    if (value.has_value()) {
        const auto encoded = txo::CompactSize{*value}.Encode();
        auto again = encoded.Bytes();
        fuzz::require(txo::DecodeCompactSize(again) == value);
        fuzz::require(again.empty());
    }

    auto other = input;

    try {
        const auto read = kessal::util::decode_compact_size(other, "fuzz input");
        fuzz::require(value.has_value() && (read == *value));
    } catch (const std::exception&) {
        fuzz::require(false == value.has_value());
        fuzz::require(other == input);
    }

    return 0;
}
