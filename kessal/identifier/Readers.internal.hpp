#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "kessal/identifier/Types.hpp"

namespace kessal::api
{
class Crypto;
} // namespace kessal::api

namespace kessal::identifier::internal
{
/// The fields of a text form, as the reading rules give them.
struct Decoded
{
    Algorithm algorithm{Algorithm::invalid};
    /// After the expected type has replaced a generic one.
    identifier::Type type{identifier::Type::invalid};
    std::string hash{};
    AccountSubtype subtype{AccountSubtype::invalid_subtype};
    /// Payload bytes after the hash and subtype, which the lenient reader ignores.
    std::size_t trailing{};
};

/// Reads a non-empty text form. Throws std::runtime_error with the failure's text.
auto decode_base58(const api::Crypto& crypto, std::string_view text,
                   identifier::Type expected) noexcept(false) -> Decoded;
} // namespace kessal::identifier::internal
