#include "kessal/crypto/bip39/Words.hpp"

#include <cstdint>
#include <stdexcept>

namespace kessal::crypto::bip39
{
namespace
{
#include "kessal/crypto/bip39/WordLists.inc"

constexpr auto epoch = std::int64_t{1231006505};
constexpr auto period = std::int64_t{65536};

constexpr auto list(const std::string_view* words, std::size_t size) noexcept
    -> std::span<const std::string_view>
{
    return {words, size};
}
} // namespace

auto words(Language lang) noexcept -> std::span<const std::string_view>
{
    switch (lang) {
    case Language::en:
        return list(english_, english_size_);
    case Language::ja:
        return list(japanese_, japanese_size_);
    case Language::ko:
        return list(korean_, korean_size_);
    case Language::es:
        return list(spanish_, spanish_size_);
    case Language::zh_hans:
        return list(chinese_simplified_, chinese_simplified_size_);
    case Language::zh_hant:
        return list(chinese_traditional_, chinese_traditional_size_);
    case Language::fr:
        return list(french_, french_size_);
    case Language::it:
        return list(italian_, italian_size_);
    case Language::cz:
        return list(czech_, czech_size_);
    case Language::pt:
        return list(portuguese_, portuguese_size_);
    case Language::none:
    default:
        return {};
    }
}

auto encode_birth_date(Time time, std::span<std::byte> output) noexcept(false) -> void
{
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();

    if (seconds < epoch) { throw std::invalid_argument{"provided time is before epoch"}; }
    if (3u != output.size()) { throw std::invalid_argument{"invalid output buffer"}; }

    const auto value = static_cast<std::uint64_t>((seconds - epoch) / period);

    for (auto i = std::size_t{0}; i < 3u; ++i) {
        output[i] = static_cast<std::byte>((value >> (8u * i)) & 0xffu);
    }
}

auto decode_birth_date(std::string_view field) noexcept -> Time
{
    // Four bytes give at most 2^48 seconds past the epoch, well inside the range of a microsecond clock.
    auto value = std::uint64_t{};

    for (auto i = std::size_t{0}; (i < field.size()) && (i < 4u); ++i) {
        value |= std::uint64_t{static_cast<std::uint8_t>(field[i])} << (8u * i);
    }

    return Time{std::chrono::seconds{epoch + static_cast<std::int64_t>(value) * period}};
}
} // namespace kessal::crypto::bip39
