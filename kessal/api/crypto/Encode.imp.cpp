#include "kessal/api/crypto/Encode.imp.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <source_location>
#include <stdexcept>

#include "kessal/api/Crypto.hpp"
#include "kessal/api/crypto/Encode.factory.hpp"
#include "kessal/api/crypto/Hash.hpp"
#include "kessal/base/ByteArray.hpp"
#include "kessal/base/Data.hpp"
#include "kessal/base/Secret.factory.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/core/Armored.factory.hpp"
#include "kessal/core/Armored.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/alloc/System.hpp"
#include "kessal/vqx/String.hpp"

namespace kessal::api::crypto::imp
{
namespace
{
constexpr auto base58_alphabet =
    std::string_view{"123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz"};
constexpr auto base64_alphabet =
    std::string_view{"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"};
// ZeroMQ's Z85 (RFC 32).
constexpr auto z85_alphabet =
    std::string_view{"0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.-:+=^!/*?&<>()[]{}@%$#"};
constexpr auto checksum_size = std::size_t{4};
constexpr auto line_length = std::size_t{72};

constexpr auto make_index(std::string_view alphabet) noexcept -> std::array<std::int16_t, 256>
{
    auto out = std::array<std::int16_t, 256>{};
    out.fill(-1);

    for (auto i = std::size_t{0}; i < alphabet.size(); ++i) {
        out[static_cast<unsigned char>(alphabet[i])] = static_cast<std::int16_t>(i);
    }

    return out;
}

constexpr auto base58_index = make_index(base58_alphabet);
constexpr auto base64_index = make_index(base64_alphabet);
constexpr auto z85_index = make_index(z85_alphabet);

auto copy(std::string_view input, Writer&& output) noexcept -> bool
{
    if (input.empty()) { return true; }

    auto buf = output.Reserve(input.size());

    if (false == buf.IsValid(input.size())) {
        util::LogError()(std::source_location::current())("failed to allocate space").Flush();

        return false;
    }

    std::copy(input.begin(), input.end(), reinterpret_cast<char*>(buf.data()));

    return true;
}

// Each leading zero byte becomes a leading "1"; the rest is the big-endian number in base 58.
auto base58_encode(std::string_view input) -> std::string
{
    const auto zeros = static_cast<std::size_t>(
        std::find_if(input.begin(), input.end(), [](char c) { return 0 != c; }) - input.begin());
    auto digits = std::vector<std::uint8_t>{};
    digits.reserve(input.size() * 138u / 100u + 1u);

    for (auto i = zeros; i < input.size(); ++i) {
        auto carry = std::uint32_t{static_cast<std::uint8_t>(input[i])};

        for (auto& digit : digits) {
            carry += std::uint32_t{digit} << 8;
            digit = static_cast<std::uint8_t>(carry % 58u);
            carry /= 58u;
        }

        while (0u != carry) {
            digits.emplace_back(static_cast<std::uint8_t>(carry % 58u));
            carry /= 58u;
        }
    }

    auto out = std::string(zeros, '1');

    for (auto i = digits.rbegin(); i != digits.rend(); ++i) {
        out += base58_alphabet[*i];
    }

    return out;
}

// `input` holds only alphabet characters.
auto base58_decode(std::string_view input) -> std::string
{
    const auto ones = static_cast<std::size_t>(
        std::find_if(input.begin(), input.end(), [](char c) { return '1' != c; }) - input.begin());
    auto bytes = std::vector<std::uint8_t>{};
    bytes.reserve(input.size() * 733u / 1000u + 1u);

    for (auto i = ones; i < input.size(); ++i) {
        auto carry = static_cast<std::uint32_t>(base58_index[static_cast<unsigned char>(input[i])]);

        for (auto& byte : bytes) {
            carry += std::uint32_t{byte} * 58u;
            byte = static_cast<std::uint8_t>(carry & 0xffu);
            carry >>= 8;
        }

        while (0u != carry) {
            bytes.emplace_back(static_cast<std::uint8_t>(carry & 0xffu));
            carry >>= 8;
        }
    }

    auto out = std::string(ones, '\0');

    for (auto i = bytes.rbegin(); i != bytes.rend(); ++i) {
        out += static_cast<char>(*i);
    }

    return out;
}

auto sanitize(std::string_view text, const std::array<std::int16_t, 256>& index, char extra) -> std::string
{
    auto out = std::string{};
    out.reserve(text.size());

    for (const auto c : text) {
        if ((0 <= index[static_cast<unsigned char>(c)]) || ((0 != extra) && (extra == c))) { out += c; }
    }

    return out;
}
} // namespace

Encode::Encode(const api::Crypto& crypto) noexcept
    : crypto_(crypto)
    , factory_()
{}

auto Encode::Armor(std::string_view input, Writer&& output, std::string_view bookend) const noexcept -> bool
{
    if (factory_.expired()) { return false; }

    try {
        const auto armored = factory::Armored(crypto_, base::ByteArray{input});
        auto text = vqx::String::Factory();

        if ((nullptr == armored) || (false == armored->WriteArmoredString(text, bookend, false))) {
            return false;
        }

        // The block is text: its terminator stays behind.
        return copy(std::string_view{text->Get(), text->GetLength()}, std::move(output));
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return false;
    }
}

auto Encode::Base58CheckEncode(std::string_view input, Writer&& output) const noexcept -> bool
{
    if (input.empty()) {
        [[maybe_unused]] auto unused = output.Reserve(0u);

        return true;
    }

    try {
        auto buffer = factory::Secret(std::string_view{}, true);
        buffer.Assign(input);
        buffer.Concatenate(checksum(input));

        if (buffer.size() != input.size() + checksum_size) {
            util::broken_invariant("the checksum buffer holds the input and its checksum");
        }

        return copy(base58_encode(buffer.Bytes()), std::move(output));
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return false;
    }
}

auto Encode::Base58CheckDecode(std::string_view input, Writer&& output) const noexcept -> bool
{
    if (input.empty()) {
        [[maybe_unused]] auto unused = output.Reserve(0u);

        return true;
    }

    try {
        const auto bytes = base58_decode(SanatizeBase58(input));

        if (bytes.size() < checksum_size) { throw std::runtime_error{"checksum missing"}; }

        const auto payload = std::string_view{bytes}.substr(0u, bytes.size() - checksum_size);
        const auto stored = std::string_view{bytes}.substr(payload.size());

        if (checksum(payload) != stored) { throw std::runtime_error{"checksum mismatch"}; }

        return copy(payload, std::move(output));
    } catch (const std::exception& e) {
        util::LogTrace()(std::source_location::current())(e.what()).Flush();

        return false;
    }
}

auto Encode::checksum(std::string_view payload) const noexcept(false) -> std::string
{
    auto hasher = crypto_.Hash().HasherBasic(kessal::crypto::HashType::Sha256DC, util::alloc::System());
    auto out = std::string{};
    auto writer =
        Writer{[&out](std::size_t size) -> WriteBuffer {
                   out.resize(size);

                   return std::span<std::byte>{reinterpret_cast<std::byte*>(out.data()), out.size()};
               },
               {},
               {}};

    if (false == hasher(payload, std::move(writer))) {
        throw std::runtime_error{"failed to calculate checksum"};
    }
    if (checksum_size != out.size()) { util::broken_invariant("the checksum has its size"); }

    return out;
}

auto Encode::base64_encode(const std::uint8_t* input, std::size_t size) -> std::string
{
    if (size >= (std::size_t{1} << 31)) { return {}; }

    // The text ends with a zero byte, which the line breaking counts as a character; armoured text cuts
    // the text there.
    auto out = std::string{};
    out.reserve(4u * ((size + 2u) / 3u) + 1u);

    for (auto i = std::size_t{0}; i < size; i += 3u) {
        const auto remain = size - i;
        const auto b0 = std::uint32_t{input[i]};
        const auto b1 = (remain > 1u) ? std::uint32_t{input[i + 1u]} : 0u;
        const auto b2 = (remain > 2u) ? std::uint32_t{input[i + 2u]} : 0u;
        const auto triple = (b0 << 16) | (b1 << 8) | b2;
        out += base64_alphabet[(triple >> 18) & 0x3fu];
        out += base64_alphabet[(triple >> 12) & 0x3fu];
        out += (remain > 1u) ? base64_alphabet[(triple >> 6) & 0x3fu] : '=';
        out += (remain > 2u) ? base64_alphabet[triple & 0x3fu] : '=';
    }

    out += '\0';

    return out;
}

auto Encode::base64_decode(std::string&& input, std::vector<unsigned char>& output) -> bool
{
    // Decoding stops at the first character outside the alphabet, such as the padding.
    const auto valid = static_cast<std::size_t>(
        std::find_if(input.begin(), input.end(),
                     [](char c) { return base64_index[static_cast<unsigned char>(c)] < 0; }) -
        input.begin());
    output.assign(((valid + 3u) / 4u) * 3u + 1u, 0u);
    auto count = std::size_t{};
    auto accumulator = std::uint32_t{};
    auto bits = 0;

    for (auto i = std::size_t{0}; i < valid; ++i) {
        accumulator = (accumulator << 6) |
                      static_cast<std::uint32_t>(base64_index[static_cast<unsigned char>(input[i])]);
        bits += 6;

        if (bits >= 8) {
            bits -= 8;
            output[count++] = static_cast<unsigned char>((accumulator >> bits) & 0xffu);
        }
    }

    if (0u == count) { return false; }
    if (count > output.size()) { util::broken_invariant("the decoded bytes fit the output"); }

    output.resize(count);

    return true;
}

auto Encode::Base64Decode(std::string_view input, Writer&& output) const noexcept -> bool
{
    try {
        auto bytes = std::vector<unsigned char>{};

        if (false == base64_decode(SanatizeBase64(input), bytes)) { return false; }

        return copy({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, std::move(output));
    } catch (...) {
        return false;
    }
}

auto Encode::Base64Encode(std::string_view input, Writer&& output) const noexcept -> bool
{
    try {
        const auto text =
            BreakLines(base64_encode(reinterpret_cast<const std::uint8_t*>(input.data()), input.size()));

        return copy(text, std::move(output));
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return false;
    }
}

auto Encode::BreakLines(const std::string& input) -> std::string
{
    if (input.empty()) { return {}; }

    auto out = std::string{};
    out.reserve(input.size() + input.size() / line_length + 1u);
    auto count = std::size_t{};

    for (const auto c : input) {
        out += c;

        if (line_length == ++count) {
            out += '\n';
            count = 0u;
        }
    }

    if ('\n' != out.back()) { out += '\n'; }

    return out;
}

auto Encode::Dearmor(std::string_view input, Writer&& output) const noexcept -> bool
{
    if (factory_.expired()) { return false; }

    try {
        const auto armored = factory::Armored(crypto_);
        auto text = vqx::String::Factory(std::string{input});

        if ((nullptr == armored) || (false == armored->LoadFromString(text, false, "-----BEGIN"))) {
            return false;
        }

        auto bytes = base::ByteArray{};

        if (false == armored->GetData(bytes, true)) { return false; }

        return copy(bytes.Bytes(), std::move(output));
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return false;
    }
}

auto Encode::Init(const std::shared_ptr<const api::internal::Factory>& factory) noexcept -> void
{
    factory_ = factory;
}

auto Encode::IsBase64(std::string_view text) const noexcept -> bool
{
    return std::all_of(text.begin(), text.end(), [](char c) {
        return ((c >= '0') && (c <= '9')) || ((c >= 'a') && (c <= 'z')) || ((c >= 'A') && (c <= 'Z'));
    });
}

auto Encode::Nonce(std::uint32_t size) const -> util::Pimpl<vqx::String>
{
    auto raw = base::ByteArray{};

    return Nonce(size, raw);
}

auto Encode::Nonce(std::uint32_t size, base::Data& rawOutput) const -> util::Pimpl<vqx::String>
{
    auto random = factory::Secret(0u);

    if (false == random.Randomize(size)) { util::broken_invariant("random bytes are available"); }

    auto text = std::string{};
    [[maybe_unused]] const auto encoded = Base58CheckEncode(
        random.Bytes(),
        Writer{[&text](std::size_t n) -> WriteBuffer {
                   text.resize(n);

                   return std::span<std::byte>{reinterpret_cast<std::byte*>(text.data()), text.size()};
               },
               {},
               {}});
    rawOutput.Assign(random.Bytes());

    return vqx::String::Factory(text);
}

auto Encode::RandomFilename() const -> std::string
{
    return std::string{Nonce(16u)->Get()};
}

auto Encode::SanatizeBase58(std::string_view text) const -> std::string
{
    return sanitize(text, base58_index, 0);
}

auto Encode::SanatizeBase64(std::string_view text) const -> std::string
{
    return sanitize(text, base64_index, '=');
}

auto Encode::Z85Encode(std::string_view input, Writer&& output) const noexcept -> bool
{
    if (0u != (input.size() % 4u)) {
        util::LogError()(std::source_location::current())("Invalid input size ")(input.size())(
            " not divisible by 4")
            .Flush();

        return false;
    }

    const auto size = input.size() / 4u * 5u;
    auto buf = output.Reserve(size);

    if ((0u != size) && (false == buf.IsValid(size))) {
        util::LogError()(std::source_location::current())("Failed to allocate output").Flush();

        return false;
    }

    auto* out = reinterpret_cast<char*>(buf.data());

    for (auto i = std::size_t{0}; i < input.size(); i += 4u) {
        auto value = std::uint32_t{};

        for (auto j = std::size_t{0}; j < 4u; ++j) {
            value = (value << 8) | static_cast<std::uint8_t>(input[i + j]);
        }

        for (auto j = std::size_t{5}; j > 0u; --j) {
            out[j - 1u] = z85_alphabet[value % 85u];
            value /= 85u;
        }

        out += 5;
    }

    return true;
}

auto Encode::Z85Decode(std::string_view input, Writer&& output) const noexcept -> bool
{
    if (0u != (input.size() % 5u)) {
        util::LogError()(std::source_location::current())("Invalid input size ")(input.size())(
            " not divisible by 5")
            .Flush();

        return false;
    }

    auto bytes = std::string{};
    bytes.reserve(input.size() / 5u * 4u);

    for (auto i = std::size_t{0}; i < input.size(); i += 5u) {
        auto value = std::uint64_t{};

        for (auto j = std::size_t{0}; j < 5u; ++j) {
            const auto digit = z85_index[static_cast<unsigned char>(input[i + j])];

            if (digit < 0) {
                util::LogError()(std::source_location::current())("Invalid character at position ")(i + j)
                    .Flush();

                return false;
            }

            value = value * 85u + static_cast<std::uint64_t>(digit);
        }

        if (value > std::numeric_limits<std::uint32_t>::max()) {
            util::LogError()(std::source_location::current())("Invalid group at position ")(i).Flush();

            return false;
        }

        for (auto j = 4; j > 0; --j) {
            bytes += static_cast<char>((value >> (8 * (j - 1))) & 0xffu);
        }
    }

    if (bytes.empty()) { return true; }

    auto buf = output.Reserve(bytes.size());

    if (false == buf.IsValid(bytes.size())) {
        util::LogError()(std::source_location::current())("Failed to allocate output").Flush();

        return false;
    }

    std::copy(bytes.begin(), bytes.end(), reinterpret_cast<char*>(buf.data()));

    return true;
}
} // namespace kessal::api::crypto::imp

namespace kessal::factory
{
auto Encode(const api::Crypto& crypto) noexcept -> std::unique_ptr<api::crypto::Encode>
{
    return std::make_unique<api::crypto::imp::Encode>(crypto);
}
} // namespace kessal::factory
