#include <source_location>
#include <stdexcept>
#include <string>

#include "kessal/api/Crypto.hpp"
#include "kessal/api/crypto/Encode.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/identifier/Readers.internal.hpp"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::identifier::internal
{
namespace
{
constexpr auto prefix = std::string_view{"vq"};
// Algorithm, type, the longest hash, an account subtype and the checksum; each byte takes less than 1.38
// Base58 digits.
constexpr auto longest_payload = std::size_t{1u + 2u + 32u + 2u + 4u};
constexpr auto longest_text = prefix.size() + longest_payload * 138u / 100u + 1u;

// Takes `count` bytes from the front of `input`, or throws the reader's "expected ... available" text.
auto take(std::string_view& input, std::size_t count, std::string_view field) noexcept(false)
    -> std::string_view
{
    if (input.size() < count) {
        throw std::runtime_error{std::string{"expected "}
                                     .append(std::to_string(count))
                                     .append(" bytes for ")
                                     .append(field)
                                     .append(" but only have ")
                                     .append(std::to_string(input.size()))
                                     .append(" bytes available")};
    }

    const auto out = input.substr(0u, count);
    input.remove_prefix(count);

    return out;
}

// Type and subtype are written least significant byte first.
auto read_le16(std::string_view bytes) noexcept -> std::uint16_t
{
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[0]) |
                                      (static_cast<unsigned>(static_cast<std::uint8_t>(bytes[1])) << 8u));
}
} // namespace

auto decode_base58(const api::Crypto& crypto, std::string_view text,
                   identifier::Type expected) noexcept(false) -> Decoded
{
    if (text.size() < prefix.size()) { throw std::runtime_error{"input too short (prefix)"}; }

    if (text.size() > longest_text) {
        throw std::runtime_error{std::string{"input too long: "}
                                     .append(std::to_string(text.size()))
                                     .append(" characters where an identifier has at most ")
                                     .append(std::to_string(longest_text))};
    }

    if (const auto head = text.substr(0u, prefix.size()); prefix != head) {
        throw std::runtime_error{std::string{"prefix ("}
                                     .append(head)
                                     .append(") does not match expected value (")
                                     .append(prefix)
                                     .append(")")};
    }

    auto payload = std::string{};

    if (false == crypto.Encode().Base58CheckDecode(text.substr(prefix.size()), util::writer(payload))) {
        throw std::runtime_error{"base58 decode failure"};
    }

    auto input = std::string_view{payload};
    auto out = Decoded{};
    out.algorithm = deserialize_algorithm(static_cast<std::uint8_t>(take(input, 1u, "hash algorithm")[0]));
    const auto decoded = deserialize_identifier_type(read_le16(take(input, 2u, "identifier type")));

    if (identifier::Type::generic == decoded) {
        out.type = expected;
    } else {
        out.type = decoded;

        if (decoded != expected) {
            util::LogTrace()(std::source_location::current())("instantiating ")(print(decoded))(
                " identifier as ")(print(expected))
                .Flush();
        }
    }

    if (false == input.empty()) {
        out.hash = take(input, identifier_expected_hash_bytes(out.algorithm), "hash");

        if ((false == input.empty()) && (identifier::Type::account == out.type)) {
            out.subtype = deserialize_account_subtype(read_le16(take(input, 2u, "account subtype")));
        }
    }

    out.trailing = input.size();

    return out;
}
} // namespace kessal::identifier::internal
