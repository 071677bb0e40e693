// Unicode normalisation of typed phrases and passphrases, over ICU's C interface so that every
// intermediate copy of the text lives in locked, wiped memory.

#include <unicode/unorm2.h>
#include <unicode/ustring.h>
#include <unicode/utypes.h>

#include <cstdint>
#include <exception>
#include <limits>
#include <source_location>
#include <string_view>

#include "kessal/base/Secret.factory.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/crypto/Bip39.imp.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::crypto::implementation
{
namespace
{
using util::log_error;

auto units(base::Secret& buffer) noexcept -> UChar*
{
    return static_cast<UChar*>(buffer.data());
}

auto is_blank(char c) noexcept -> bool
{
    return (' ' == c) || ('\t' == c) || ('\n' == c) || ('\r' == c) || ('\v' == c) || ('\f' == c);
}

// The words of `text`, separated by single spaces, into `output` as text.
auto join_words(std::string_view text, base::Secret& output) noexcept(false) -> void
{
    auto buffer = factory::Secret(text.size());
    auto* const begin = static_cast<char*>(buffer.data());
    auto* out = begin;

    for (auto i = std::size_t{0}; i < text.size();) {
        while ((i < text.size()) && is_blank(text[i])) {
            ++i;
        }

        if (i == text.size()) { break; }
        if (out != begin) { *out++ = ' '; }

        while ((i < text.size()) && (false == is_blank(text[i]))) {
            *out++ = text[i++];
        }
    }

    output.AssignText({begin, static_cast<std::size_t>(out - begin)});
}
} // namespace

auto Bip39::nfkd(std::string_view text, bool words, base::Secret& output) noexcept -> bool
{
    try {
        if (text.empty()) {
            output.AssignText({});

            return true;
        }

        // ICU counts in 32-bit lengths; NFKD may grow a text several times over.
        if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max() / 16)) {
            log_error("text too long");

            return false;
        }

        auto status = U_ZERO_ERROR;
        const auto* const normalizer = unorm2_getNFKDInstance(&status);

        if (U_FAILURE(status)) {
            log_error("unable to load the NFKD tables");

            return false;
        }

        const auto size = static_cast<std::int32_t>(text.size());
        auto length = std::int32_t{0};
        u_strFromUTF8(nullptr, 0, &length, text.data(), size, &status);

        if (U_BUFFER_OVERFLOW_ERROR == status) { status = U_ZERO_ERROR; }
        if (U_FAILURE(status)) {
            log_error("invalid UTF-8 text");

            return false;
        }

        auto wide = factory::Secret(static_cast<std::size_t>(length) * sizeof(UChar));
        u_strFromUTF8(units(wide), length, nullptr, text.data(), size, &status);
        const auto normal_length = unorm2_normalize(normalizer, units(wide), length, nullptr, 0, &status);

        if (U_BUFFER_OVERFLOW_ERROR == status) { status = U_ZERO_ERROR; }
        if (U_FAILURE(status)) {
            log_error("unable to normalise text");

            return false;
        }

        auto normal = factory::Secret(static_cast<std::size_t>(normal_length) * sizeof(UChar));
        unorm2_normalize(normalizer, units(wide), length, units(normal), normal_length, &status);
        auto utf8_length = std::int32_t{0};
        u_strToUTF8(nullptr, 0, &utf8_length, units(normal), normal_length, &status);

        if (U_BUFFER_OVERFLOW_ERROR == status) { status = U_ZERO_ERROR; }
        if (U_FAILURE(status)) {
            log_error("unable to normalise text");

            return false;
        }

        auto utf8 = factory::Secret(static_cast<std::size_t>(utf8_length));
        u_strToUTF8(static_cast<char*>(utf8.data()), utf8_length, nullptr, units(normal), normal_length,
                    &status);

        // A full buffer without room for a terminator is reported as a warning, not a failure.
        if (U_FAILURE(status)) {
            log_error("unable to normalise text");

            return false;
        }

        if (words) {
            join_words(utf8.Bytes(), output);
        } else {
            output.AssignText(utf8.Bytes());
        }

        return true;
    } catch (const std::exception& e) {
        log_error(e.what());

        return false;
    }
}
} // namespace kessal::crypto::implementation
