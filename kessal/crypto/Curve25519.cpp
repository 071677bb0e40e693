#include "kessal/crypto/Curve25519.internal.hpp"

extern "C" {
#include <sodium.h>
}

#include <source_location>

#include "kessal/core/Writer.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::crypto::internal
{
namespace
{
auto bytes(std::string_view view) noexcept -> const unsigned char*
{
    return reinterpret_cast<const unsigned char*>(view.data());
}

auto bytes(const WriteBuffer& buffer) noexcept -> unsigned char*
{
    return reinterpret_cast<unsigned char*>(buffer.data());
}

auto fail(const char* message, const std::source_location& location = std::source_location::current()) noexcept
    -> bool
{
    util::LogError()(location)(message).Flush();

    return false;
}
}  // namespace

auto expand_seed(std::string_view seed, Writer&& privateKey, std::array<std::byte, 32>& publicKey) noexcept
    -> bool
{
    if (seed.empty()) { return fail("Invalid provided seed"); }

    auto normalized = std::array<unsigned char, crypto_sign_SEEDBYTES>{};

    if (crypto_sign_SEEDBYTES == seed.size()) {
        std::copy(bytes(seed), bytes(seed) + seed.size(), normalized.data());
    } else if (0 != ::crypto_generichash(normalized.data(), normalized.size(), bytes(seed), seed.size(), nullptr, 0)) {
        return fail("Failed to normalize seed");
    }

    const auto out = privateKey.Reserve(crypto_sign_SECRETKEYBYTES);
    auto rc = false;

    if (false == out.IsValid(crypto_sign_SECRETKEYBYTES)) {
        fail("Failed to allocate space for private key");
    } else {
        rc = (0 == ::crypto_sign_seed_keypair(
                       reinterpret_cast<unsigned char*>(publicKey.data()), bytes(out), normalized.data()));
    }

    ::sodium_memzero(normalized.data(), normalized.size());

    return rc;
}

auto to_curve_keypair(std::string_view edPrivate, std::string_view edPublic, Writer&& privateKey, Writer&& publicKey)
    noexcept -> bool
{
    if (crypto_sign_SECRETKEYBYTES != edPrivate.size()) { return fail("Invalid ed25519 private key"); }
    if (crypto_sign_PUBLICKEYBYTES != edPublic.size()) { return fail("Invalid ed25519 public key"); }

    const auto priv = privateKey.Reserve(crypto_scalarmult_curve25519_BYTES);

    if (false == priv.IsValid(crypto_scalarmult_curve25519_BYTES)) {
        return fail("Failed to allocate space for private key");
    }

    const auto pub = publicKey.Reserve(crypto_scalarmult_curve25519_BYTES);

    if (false == pub.IsValid(crypto_scalarmult_curve25519_BYTES)) {
        return fail("Failed to allocate space for public key");
    }

    if (0 != ::crypto_sign_ed25519_sk_to_curve25519(bytes(priv), bytes(edPrivate))) {
        return fail("Failed to convert private key from ed25519 to curve25519.");
    }

    if (0 != ::crypto_sign_ed25519_pk_to_curve25519(bytes(pub), bytes(edPublic))) {
        return fail("Failed to convert public key from ed25519 to curve25519.");
    }

    return true;
}
}  // namespace kessal::crypto::internal
