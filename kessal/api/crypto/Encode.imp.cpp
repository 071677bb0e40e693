#include "kessal/api/crypto/Encode.imp.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <source_location>
#include <span>
#include <stdexcept>
#include <vector>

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

// Base58 arithmetic works on limbs: five base-58 digits per limb while encoding (58^5 < 2^30), 32 bits per
// limb while decoding, least significant limb first. Each pass over the limbs takes three input bytes or
// five input digits, which keeps the library's short texts far below a microsecond.
constexpr auto limb_digits = std::size_t{5};
constexpr auto limb_base = std::uint64_t{58u * 58u * 58u * 58u * 58u};

// The most digits `bytes` bytes can need (log 256 / log 58 < 1.38), leading zeros included.
constexpr auto base58_digits_for(std::size_t bytes) noexcept -> std::size_t
{
    return bytes * 138u / 100u + 1u;
}

// The most bytes `digits` digits other than leading "1"s can hold (log 58 / log 256 < 0.733).
constexpr auto base58_bytes_for(std::size_t digits) noexcept -> std::size_t
{
    return digits * 733u / 1000u + 1u;
}

constexpr auto encode_limbs_for(std::size_t bytes) noexcept -> std::size_t
{
    return base58_digits_for(bytes) / limb_digits + 2u;
}

constexpr auto decode_limbs_for(std::size_t digits) noexcept -> std::size_t
{
    return base58_bytes_for(digits) / 4u + 2u;
}

// Each leading zero byte becomes a leading "1"; the rest is the big-endian number in base 58. `limbs` holds
// encode_limbs_for(input.size()) and `text` base58_digits_for(input.size()) elements; returns the length
// written to `text`.
auto base58_encode(std::span<const std::uint8_t> input, std::span<std::uint32_t> limbs, std::span<char> text)
    -> std::size_t
{
    const auto size = input.size();
    const auto zeros = static_cast<std::size_t>(
        std::find_if(input.begin(), input.end(), [](auto c) { return 0u != c; }) - input.begin());
    auto used = std::size_t{0};

    for (auto i = zeros; i < size;) {
        const auto remain = (size - zeros) % 3u;
        const auto take = ((zeros == i) && (0u != remain)) ? remain : std::size_t{3};
        auto carry = std::uint64_t{0};

        for (auto k = std::size_t{0}; k < take; ++k) {
            carry = (carry << 8u) | input[i + k];
        }

        const auto shift = 8u * take;

        for (auto j = std::size_t{0}; j < used; ++j) {
            const auto x = (std::uint64_t{limbs[j]} << shift) + carry;
            limbs[j] = static_cast<std::uint32_t>(x % limb_base);
            carry = x / limb_base;
        }

        while (0u != carry) {
            limbs[used++] = static_cast<std::uint32_t>(carry % limb_base);
            carry /= limb_base;
        }

        i += take;
    }

    auto out = std::size_t{0};

    for (; out < zeros; ++out) {
        text[out] = '1';
    }

    for (auto j = used; j > 0u; --j) {
        auto limb = limbs[j - 1u];
        auto digits = std::array<char, limb_digits>{};

        for (auto k = limb_digits; k > 0u; --k) {
            digits[k - 1u] = base58_alphabet[limb % 58u];
            limb /= 58u;
        }

        // The most significant limb has no leading zeros.
        auto first = std::size_t{0};

        if (used == j) {
            while ((first + 1u < limb_digits) && ('1' == digits[first])) {
                ++first;
            }
        }

        for (auto k = first; k < limb_digits; ++k) {
            text[out++] = digits[k];
        }
    }

    return out;
}

// `input` holds only alphabet characters; `limbs` holds decode_limbs_for(input.size()) and `bytes`
// input.size() elements (a leading "1" takes a byte of its own, any other digit less than one). Returns the
// length written to `bytes`.
auto base58_decode(std::string_view input, std::span<std::uint32_t> limbs, std::span<std::uint8_t> bytes)
    -> std::size_t
{
    const auto size = input.size();
    const auto ones = static_cast<std::size_t>(
        std::find_if(input.begin(), input.end(), [](char c) { return '1' != c; }) - input.begin());
    auto used = std::size_t{0};

    for (auto i = ones; i < size;) {
        const auto remain = (size - ones) % limb_digits;
        const auto take = ((ones == i) && (0u != remain)) ? remain : limb_digits;
        auto carry = std::uint64_t{0};
        auto factor = std::uint64_t{1};

        for (auto k = std::size_t{0}; k < take; ++k) {
            carry = carry * 58u +
                    static_cast<std::uint64_t>(base58_index[static_cast<unsigned char>(input[i + k])]);
            factor *= 58u;
        }

        for (auto j = std::size_t{0}; j < used; ++j) {
            const auto x = std::uint64_t{limbs[j]} * factor + carry;
            limbs[j] = static_cast<std::uint32_t>(x);
            carry = x >> 32u;
        }

        while (0u != carry) {
            limbs[used++] = static_cast<std::uint32_t>(carry);
            carry >>= 32u;
        }

        i += take;
    }

    auto out = std::size_t{0};

    for (; out < ones; ++out) {
        bytes[out] = 0u;
    }

    for (auto j = used; j > 0u; --j) {
        const auto limb = limbs[j - 1u];
        // The most significant limb has no leading zero bytes.
        auto k = std::size_t{4};

        if (used == j) {
            while ((k > 1u) && (0u == (limb >> (8u * (k - 1u))))) {
                --k;
            }
        }

        for (; k > 0u; --k) {
            bytes[out++] = static_cast<std::uint8_t>(limb >> (8u * (k - 1u)));
        }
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
        // Identifiers, payment codes and addresses are public: ordinary buffers serve.
        const auto size = input.size() + checksum_size;
        auto bytes = std::vector<std::uint8_t>(size);
        auto limbs = std::vector<std::uint32_t>(encode_limbs_for(size));
        auto text = std::string(base58_digits_for(size), '\0');
        std::copy(input.begin(), input.end(), bytes.begin());
        const auto sum = checksum(input);
        std::copy(sum.begin(), sum.end(), bytes.begin() + static_cast<std::ptrdiff_t>(input.size()));
        text.resize(base58_encode(bytes, limbs, text));

        return copy(text, std::move(output));
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return false;
    }
}

auto Encode::SecretBase58CheckEncode(std::string_view input, Writer&& output) const noexcept -> bool
{
    if (input.empty()) {
        [[maybe_unused]] auto unused = output.Reserve(0u);

        return true;
    }

    try {
        // Every copy of the input and of the digits lives in one locked buffer, wiped on release: the limbs
        // first, then the bytes with their checksum, then the text.
        const auto size = input.size() + checksum_size;
        const auto limb_count = encode_limbs_for(size);
        const auto digits = base58_digits_for(size);
        auto scratch = factory::Secret(limb_count * sizeof(std::uint32_t) + size + digits);
        auto* start = static_cast<std::byte*>(scratch.data());
        const auto limbs = std::span<std::uint32_t>{reinterpret_cast<std::uint32_t*>(start), limb_count};
        const auto bytes = std::span<std::uint8_t>{
            reinterpret_cast<std::uint8_t*>(start + limb_count * sizeof(std::uint32_t)), size};
        const auto text = std::span<char>{reinterpret_cast<char*>(bytes.data() + size), digits};
        std::copy(input.begin(), input.end(), bytes.begin());
        const auto sum = checksum(input);
        std::copy(sum.begin(), sum.end(), bytes.begin() + static_cast<std::ptrdiff_t>(input.size()));
        const auto length = base58_encode(bytes, limbs, text);

        return copy({text.data(), length}, std::move(output));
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
        // Counting the digits first refuses an overlong text before anything is copied or decoded.
        if (false == acceptable_digits(input)) { return false; }

        const auto text = SanatizeBase58(input);
        auto limbs = std::vector<std::uint32_t>(decode_limbs_for(text.size()));
        auto decoded = std::vector<std::uint8_t>(text.size());
        decoded.resize(base58_decode(text, limbs, decoded));

        return copy(verified_payload(decoded), std::move(output));
    } catch (const std::exception& e) {
        util::LogTrace()(std::source_location::current())(e.what()).Flush();

        return false;
    }
}

auto Encode::SecretBase58CheckDecode(std::string_view input, Writer&& output) const noexcept -> bool
{
    if (input.empty()) {
        [[maybe_unused]] auto unused = output.Reserve(0u);

        return true;
    }

    try {
        if (false == acceptable_digits(input)) { return false; }

        // Every copy of the digits and of the decoded bytes lives in one locked buffer, wiped on release:
        // the limbs first, then the digits, then the bytes.
        const auto digits = count_digits(input);
        const auto limb_count = decode_limbs_for(digits);
        auto scratch = factory::Secret(limb_count * sizeof(std::uint32_t) + 2u * digits);
        auto* start = static_cast<std::byte*>(scratch.data());
        const auto limbs = std::span<std::uint32_t>{reinterpret_cast<std::uint32_t*>(start), limb_count};
        auto* const text = reinterpret_cast<char*>(start + limb_count * sizeof(std::uint32_t));
        const auto bytes = std::span<std::uint8_t>{reinterpret_cast<std::uint8_t*>(text + digits), digits};
        auto* next = text;

        for (const auto c : input) {
            if (0 <= base58_index[static_cast<unsigned char>(c)]) { *next++ = c; }
        }

        const auto length = base58_decode({text, digits}, limbs, bytes);

        return copy(verified_payload(bytes.first(length)), std::move(output));
    } catch (const std::exception& e) {
        util::LogTrace()(std::source_location::current())(e.what()).Flush();

        return false;
    }
}

auto Encode::acceptable_digits(std::string_view input) const noexcept -> bool
{
    const auto digits = count_digits(input);

    if (digits > max_base58check_digits_) {
        util::LogError()(std::source_location::current())("refused a Base58Check text of ")(
            digits)(" digits; the longest accepted has ")(max_base58check_digits_)
            .Flush();

        return false;
    }

    return true;
}

auto Encode::count_digits(std::string_view input) noexcept -> std::size_t
{
    return static_cast<std::size_t>(std::count_if(
        input.begin(), input.end(), [](char c) { return 0 <= base58_index[static_cast<unsigned char>(c)]; }));
}

auto Encode::verified_payload(std::span<const std::uint8_t> decoded) const noexcept(false) -> std::string_view
{
    const auto bytes = std::string_view{reinterpret_cast<const char*>(decoded.data()), decoded.size()};

    if (bytes.size() < checksum_size) { throw std::runtime_error{"checksum missing"}; }

    const auto payload = bytes.substr(0u, bytes.size() - checksum_size);

    if (checksum(payload) != bytes.substr(payload.size())) { throw std::runtime_error{"checksum mismatch"}; }

    return payload;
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
