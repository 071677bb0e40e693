#include "kessal/crypto/Argon2.hpp"

#include <argon2.h>

#include <limits>
#include <optional>
#include <source_location>

#include "kessal/util/Logger.hpp"

namespace kessal::crypto
{
// OpenSSL 3.0 has no Argon2 KDF, so every Argon2 run with more than one lane goes through libargon2,
// which spawns its own threads for the lanes.
auto argon_openssl(symmetric::Source type, std::string_view password, std::string_view salt,
                   std::uint32_t iterations, std::uint64_t memory, std::uint32_t parallelism,
                   std::span<std::byte> output) noexcept -> bool
{
    const auto log = [](std::string_view text, std::string_view detail = {}) {
        util::LogError()(std::source_location::current())(text)(detail).Flush();

        return false;
    };
    const auto variant = [&]() -> std::optional<argon2_type> {
        switch (type) {
        case symmetric::Source::Argon2i:
            return Argon2_i;
        case symmetric::Source::Argon2id:
            return Argon2_id;
        case symmetric::Source::Error:
        case symmetric::Source::Raw:
        case symmetric::Source::ECDH:
        default:
            return std::nullopt;
        }
    }();

    if (false == variant.has_value()) { return log("unsupported algorithm: ", symmetric::print(type)); }

    const auto kib = memory / 1024u;

    if (kib > std::numeric_limits<std::uint32_t>::max()) { return log("memory cost too large"); }

    const auto rc = argon2_hash(iterations, static_cast<std::uint32_t>(kib), parallelism, password.data(),
                                password.size(), salt.data(), salt.size(), output.data(), output.size(),
                                nullptr, 0, *variant, ARGON2_VERSION_13);

    if (ARGON2_OK != rc) { return log("argon2 failed: ", argon2_error_message(rc)); }

    return true;
}
} // namespace kessal::crypto
