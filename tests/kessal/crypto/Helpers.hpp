#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "kessal/api/Factory.internal.hpp"
#include "kessal/core/Hex.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/util/Bytes.hpp"

namespace test
{
/// A library factory with no operations, for objects that only keep one.
class TestFactory final : public kessal::api::internal::Factory
{};

/// The bytes of `hex` (lower or upper case digits, even length) as a string.
inline auto bytes(std::string_view hex) -> std::string
{
    auto out = std::string(hex.size() / 2u, '\0');

    if (false == kessal::decode_hex(hex, {reinterpret_cast<std::byte*>(out.data()), out.size()})) {
        return "<bad hex>";
    }

    return out;
}

inline auto hex(std::string_view data) -> std::string
{
    return kessal::to_hex(reinterpret_cast<const std::byte*>(data.data()), data.size());
}
} // namespace test
