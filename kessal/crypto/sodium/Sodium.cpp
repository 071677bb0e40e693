#include "kessal/crypto/sodium/Sodium.hpp"

#include <sodium.h>

#include <algorithm>
#include <cstring>
#include <source_location>

#include "kessal/core/WriteBuffer.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/ScopeGuard.hpp"

namespace kessal::crypto::sodium
{
namespace
{
constexpr auto seed_bytes = std::size_t{crypto_sign_SEEDBYTES};
constexpr auto ed_private_bytes = std::size_t{crypto_sign_SECRETKEYBYTES};
constexpr auto ed_public_bytes = std::size_t{crypto_sign_PUBLICKEYBYTES};
constexpr auto curve_bytes = std::size_t{crypto_scalarmult_curve25519_BYTES};

static_assert(32u == seed_bytes);
static_assert(64u == ed_private_bytes);
static_assert(32u == ed_public_bytes);
static_assert(8u == crypto_shorthash_BYTES);
static_assert(16u == crypto_shorthash_KEYBYTES);

auto init() noexcept -> void
{
    if (-1 == ::sodium_init()) { util::broken_invariant("libsodium initialises"); }
}

auto fail(const char* text, const std::source_location& location = std::source_location::current()) noexcept
    -> bool
{
    util::LogError()(location)(text).Flush();

    return false;
}

auto bytes(std::string_view in) noexcept -> const unsigned char*
{
    return reinterpret_cast<const unsigned char*>(in.data());
}

auto bytes(const WriteBuffer& in) noexcept -> unsigned char*
{
    return reinterpret_cast<unsigned char*>(in.data());
}
} // namespace

auto ExpandSeed(std::string_view seed, Writer&& privateKey, Writer&& publicKey) noexcept -> bool
{
    init();

    if ((nullptr == seed.data()) || seed.empty()) { return fail("Invalid provided seed"); }

    // The normalised seed is key material: it stays on this stack frame and is wiped on every return.
    unsigned char hashed[seed_bytes]{};
    const auto wipe = util::ScopeGuard{[&hashed]() noexcept { ::sodium_memzero(hashed, sizeof(hashed)); }};

    if (seed_bytes != seed.size()) {
        if (0 != ::crypto_generichash(hashed, sizeof(hashed), bytes(seed), seed.size(), nullptr, 0u)) {
            return fail("Failed to normalize seed");
        }

        seed = std::string_view{reinterpret_cast<const char*>(hashed), sizeof(hashed)};
    }

    // Both reservations are made before either is tested.
    auto sk = privateKey.Reserve(ed_private_bytes);
    auto pk = publicKey.Reserve(ed_public_bytes);

    if (false == sk.IsValid(ed_private_bytes)) { return fail("Failed to allocate space for private key"); }

    if (false == pk.IsValid(ed_public_bytes)) { return fail("Failed to allocate space for public key"); }

    return 0 == ::crypto_sign_seed_keypair(bytes(pk), bytes(sk), bytes(seed));
}

auto MakeSiphashKey(std::string_view key) noexcept -> SiphashKey
{
    auto out = SiphashKey{};

    if (nullptr != key.data()) { std::memcpy(out.data(), key.data(), std::min(key.size(), out.size())); }

    return out;
}

auto Siphash(const SiphashKey& key, std::string_view data) noexcept -> std::uint64_t
{
    init();
    unsigned char digest[crypto_shorthash_BYTES]{};
    ::crypto_shorthash(digest, bytes(data), data.size(), key.data());
    auto out = std::uint64_t{};
    std::memcpy(&out, digest, sizeof(out));

    return out;
}

auto ToCurveKeypair(std::string_view edPrivate, std::string_view edPublic, Writer&& curvePrivate,
                    Writer&& curvePublic) noexcept -> bool
{
    init();

    if ((nullptr == edPrivate.data()) || (ed_private_bytes != edPrivate.size())) {
        return fail("Invalid ed25519 private key");
    }

    if ((nullptr == edPublic.data()) || (ed_public_bytes != edPublic.size())) {
        return fail("Invalid ed25519 public key");
    }

    auto sk = curvePrivate.Reserve(curve_bytes);
    auto pk = curvePublic.Reserve(curve_bytes);

    if (false == sk.IsValid(curve_bytes)) { return fail("Failed to allocate space for private key"); }

    if (false == pk.IsValid(curve_bytes)) { return fail("Failed to allocate space for public key"); }

    if (0 != ::crypto_sign_ed25519_sk_to_curve25519(bytes(sk), bytes(edPrivate))) {
        return fail("Failed to convert private key from ed25519 to curve25519.");
    }

    if (0 != ::crypto_sign_ed25519_pk_to_curve25519(bytes(pk), bytes(edPublic))) {
        return fail("Failed to convert public key from ed25519 to curve25519.");
    }

    return true;
}
} // namespace kessal::crypto::sodium
