// Chain work from hex text: a work that decodes prints as hex the exact integer it holds, which is the input
// with every bit below its top 53 dropped, and reads back to the same work.

#include <algorithm>
#include <cstddef>
#include <string>

#include "fuzz/Common.hpp"
#include "kessal/base/ByteArray.hpp"
#include "kessal/blockchain/Work.hpp"

namespace
{
// The input's integer cut to its top 53 significant bits, as minimal big-endian bytes in hex.
auto truncated(std::string_view bytes) -> std::string
{
    auto out = std::string{bytes.substr(std::min(bytes.size(), bytes.find_first_not_of('\0')))};
    auto kept = 0;

    for (auto& c : out) {
        auto byte = static_cast<unsigned char>(c);

        for (auto bit = 7; 0 <= bit; --bit) {
            const auto mask = static_cast<unsigned char>(1u << bit);

            if ((0 < kept) || (0u != (byte & mask))) {
                if (53 <= kept) { byte = static_cast<unsigned char>(byte & ~mask); }

                ++kept;
            }
        }

        c = static_cast<char>(byte);
    }

    if (out.empty()) { out.push_back('\0'); }

    return kessal::base::ByteArray{std::string_view{out}}.asHex();
}
} // namespace

extern "C" auto LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) -> int
{
    const auto input = fuzz::text(data, size);
    const auto work = kessal::blockchain::Work{kessal::util::hex_type, input};

    if (work.IsNull()) { return 0; }

    auto bytes = kessal::base::ByteArray{};
    fuzz::require(bytes.DecodeHex(input));
    const auto hex = work.asHex();
    fuzz::require(truncated(bytes.Bytes()) == hex);
    fuzz::require(work == kessal::blockchain::Work(kessal::util::hex_type, hex));
    fuzz::require(false == work.Decimal().empty());

    return 0;
}
