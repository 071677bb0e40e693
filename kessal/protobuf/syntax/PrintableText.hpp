#pragma once

#include <string>
#include <string_view>

#include "kessal/core/Hex.hpp"

namespace kessal::protobuf::syntax
{
/// A text or byte string from a record as a failure line shows it: printable ASCII unchanged, every other
/// byte written as \xNN, so that a record can neither break a log entry nor smuggle control characters
/// into it. Never throws: without memory it answers an empty text.
[[nodiscard]] inline auto printable(std::string_view value) noexcept -> std::string
{
    try {
        auto out = std::string{};
        out.reserve(value.size());

        for (const auto c : value) {
            const auto byte = static_cast<unsigned char>(c);

            if ((byte >= 0x20u) && (byte < 0x7Fu) && ('\\' != c)) {
                out.push_back(c);
            } else {
                append_escaped(out, byte);
            }
        }

        return out;
    } catch (...) {
        return {};
    }
}
} // namespace kessal::protobuf::syntax
