#include "kessal/crypto/library/SodiumPrivate.hpp"

extern "C" {
#include <sodium.h>
}

#include <algorithm>
#include <array>
#include <exception>
#include <source_location>
#include <stdexcept>
#include <string>

#include "kessal/base/Secret.factory.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/crypto/sodium/Sodium.hpp"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::crypto::library
{
namespace
{
constexpr auto private_size_ = std::size_t{crypto_sign_SECRETKEYBYTES};
constexpr auto public_size_ = std::size_t{crypto_sign_PUBLICKEYBYTES};
constexpr auto signature_size_ = std::size_t{crypto_sign_BYTES};
constexpr auto scalar_size_ = std::size_t{crypto_core_ed25519_SCALARBYTES};
constexpr auto curve_size_ = std::size_t{crypto_scalarmult_BYTES};

auto curve_bytes(std::string_view view) noexcept -> const unsigned char*
{
    return reinterpret_cast<const unsigned char*>(view.data());
}

auto curve_bytes(const WriteBuffer& buffer) noexcept -> unsigned char*
{
    return reinterpret_cast<unsigned char*>(buffer.data());
}

auto curve_fail(std::string_view message,
                const std::source_location& location = std::source_location::current()) noexcept -> bool
{
    util::LogError()(location)(message).Flush();

    return false;
}

// What an unfilled 64-byte key buffer holds: never sign with it.
auto is_blank(std::string_view key) noexcept -> bool
{
    return std::all_of(key.begin(), key.end(), [](char c) { return 0x33 == static_cast<unsigned char>(c); });
}

// Ed25519 hashes the message itself with SHA-512; the library labels these signatures with BLAKE2b-256.
auto check_hash(HashType hash) noexcept(false) -> void
{
    if (HashType::Blake2b256 != hash) {
        throw std::runtime_error{std::string{"unsupported hash function: "}.append(print(hash))};
    }
}

auto size_error(const char* what, std::size_t expected, std::size_t actual) -> std::runtime_error
{
    return std::runtime_error{std::string{"incorrect "}
                                  .append(what)
                                  .append(": expected: ")
                                  .append(std::to_string(expected))
                                  .append(" bytes, got ")
                                  .append(std::to_string(actual))
                                  .append(" bytes")};
}
} // namespace

auto SodiumPrivate::PubkeyAdd(std::string_view, std::string_view, Writer&&) const noexcept -> bool
{
    return curve_fail("Not implemented");
}

auto SodiumPrivate::RandomKeypair(Writer&& privateKey, Writer&& publicKey, asymmetric::Role,
                                  const Parameters&, Writer&&) const noexcept -> bool
{
    auto seed = factory::Secret(0);

    if (false == seed.Randomize(crypto_sign_SEEDBYTES)) {
        return curve_fail("Failed to generate a random seed");
    }

    auto pub = std::array<std::byte, public_size_>{};

    if (false == crypto::sodium::ExpandSeed(seed.Bytes(), std::move(privateKey),
                                            util::preallocated(pub.size(), pub.data()))) {
        return false;
    }

    const auto out = publicKey.Reserve(public_size_);

    if (false == out.IsValid(public_size_)) { return curve_fail("Failed to allocate space for public key"); }

    std::copy(pub.begin(), pub.end(), out.data());

    return true;
}

auto SodiumPrivate::ScalarAdd(std::string_view lhs, std::string_view rhs, Writer&& result) const noexcept
    -> bool
{
    if (scalar_size_ != lhs.size()) { return curve_fail("Invalid lhs scalar"); }
    if (scalar_size_ != rhs.size()) { return curve_fail("Invalid rhs scalar"); }

    const auto out = result.Reserve(scalar_size_);

    if (false == out.IsValid(scalar_size_)) { return curve_fail("Failed to allocate space for result"); }

    ::crypto_core_ed25519_scalar_add(curve_bytes(out), curve_bytes(lhs), curve_bytes(rhs));

    return true;
}

auto SodiumPrivate::ScalarMultiplyBase(std::string_view scalar, Writer&& result) const noexcept -> bool
{
    if (scalar_size_ != scalar.size()) { return curve_fail("Invalid scalar"); }

    const auto out = result.Reserve(public_size_);

    if (false == out.IsValid(public_size_)) { return curve_fail("Failed to allocate space for public key"); }

    return 0 == ::crypto_scalarmult_ed25519_base(curve_bytes(out), curve_bytes(scalar));
}

auto SodiumPrivate::SharedSecret(std::string_view publicKey, std::string_view privateKey, SecretStyle style,
                                 base::Secret& secret) const noexcept -> bool
{
    if (SecretStyle::Default != style) { return curve_fail("Unsupported secret style"); }

    if (public_size_ != publicKey.size()) {
        const auto& log = util::LogError();
        log(std::source_location::current())("Invalid public key ").Flush();
        log("Expected: ")(public_size_).Flush();
        log("Actual:   ")(publicKey.size()).Flush();

        return false;
    }

    if (private_size_ != privateKey.size()) {
        const auto& log = util::LogError();
        log(std::source_location::current())("Invalid private key").Flush();
        log("Expected: ")(private_size_).Flush();
        log("Actual:   ")(privateKey.size()).Flush();

        return false;
    }

    // The converted private key lives only for this call, in a secret that is wiped when released.
    auto curvePrivate = factory::Secret(0);
    auto privWriter = curvePrivate.WriteInto(base::Secret::Mode::Binary);
    auto outWriter = secret.WriteInto(base::Secret::Mode::Binary);
    const auto priv = privWriter.Reserve(curve_size_);
    const auto out = outWriter.Reserve(curve_size_);
    auto curvePublic = std::array<unsigned char, curve_size_>{};

    if (false == priv.IsValid(curve_size_) || false == out.IsValid(curve_size_)) {
        util::broken_invariant("both curve buffers have the curve's size");
    }

    if (0 != ::crypto_sign_ed25519_pk_to_curve25519(curvePublic.data(), curve_bytes(publicKey))) {
        return curve_fail("crypto_sign_ed25519_pk_to_curve25519 error");
    }

    if (0 != ::crypto_sign_ed25519_sk_to_curve25519(curve_bytes(priv), curve_bytes(privateKey))) {
        return curve_fail("crypto_sign_ed25519_sk_to_curve25519 error");
    }

    // libsodium refuses a result of all zeros (a low-order public key): an answer, not an error.
    return 0 == ::crypto_scalarmult(curve_bytes(out), curve_bytes(priv), curvePublic.data());
}

auto SodiumPrivate::Sign(std::string_view plaintext, std::string_view key, HashType hash,
                         Writer&& signature) const noexcept -> bool
{
    try {
        check_hash(hash);

        if (nullptr == key.data() || key.empty()) { throw std::runtime_error{"private key missing"}; }
        if (private_size_ != key.size()) { throw size_error("private key", private_size_, key.size()); }
        if (is_blank(key)) { throw std::runtime_error{"private key is blank"}; }

        const auto out = signature.Reserve(signature_size_);

        if (false == out.IsValid(signature_size_)) {
            throw std::runtime_error{"failed to allocate 64 bytes for signature"};
        }

        if (0 != ::crypto_sign_detached(curve_bytes(out), nullptr, curve_bytes(plaintext), plaintext.size(),
                                        curve_bytes(key))) {
            throw std::runtime_error{"crypto_sign_detached returned error"};
        }

        return true;
    } catch (const std::exception& e) {
        return curve_fail(e.what());
    }
}

auto SodiumPrivate::Verify(std::string_view plaintext, std::string_view key, std::string_view signature,
                           HashType hash) const noexcept -> bool
{
    try {
        check_hash(hash);

        if (signature_size_ != signature.size()) {
            throw size_error("signature", signature_size_, signature.size());
        }
        if (nullptr == key.data() || key.empty()) { throw std::runtime_error{"public key missing"}; }
        if (public_size_ != key.size()) { throw size_error("public key", public_size_, key.size()); }

        if (0 != ::crypto_sign_verify_detached(curve_bytes(signature), curve_bytes(plaintext),
                                               plaintext.size(), curve_bytes(key))) {
            throw std::runtime_error{"crypto_sign_verify_detached returned error"};
        }

        return true;
    } catch (const std::exception& e) {
        return curve_fail(e.what());
    }
}
} // namespace kessal::crypto::library
