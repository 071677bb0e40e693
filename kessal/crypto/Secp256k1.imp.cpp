#include "kessal/crypto/Secp256k1.imp.hpp"

extern "C" {
#include <secp256k1.h>
#include <secp256k1_ecdh.h>
}

#include <algorithm>
#include <cstring>
#include <exception>
#include <mutex>
#include <source_location>
#include <stdexcept>

#include "kessal/api/Crypto.hpp"
#include "kessal/api/crypto/Hash.hpp"
#include "kessal/api/crypto/Util.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/crypto/Secp256k1.factory.hpp"
#include "kessal/crypto/hasher/Basic.hpp"
#include "kessal/crypto/hasher/Streaming.internal.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::factory
{
auto Secp256k1(const api::Crypto& crypto, const api::crypto::Util& util) noexcept
    -> std::unique_ptr<crypto::Secp256k1>
{
    return std::make_unique<crypto::implementation::Secp256k1>(crypto, util);
}
} // namespace kessal::factory

namespace kessal::crypto::implementation
{
namespace
{
using Buffer = std::array<unsigned char, Secp256k1::signature_size_>;

// The library refuses null pointers even for zero lengths (its argument checks abort), and an empty view may
// have none: such input gets a valid address and fails on its length instead.
auto bytes(std::string_view view) noexcept -> const unsigned char*
{
    static constexpr unsigned char none{0};

    return (nullptr == view.data()) ? &none : reinterpret_cast<const unsigned char*>(view.data());
}

auto bytes(const WriteBuffer& buffer) noexcept -> unsigned char*
{
    return reinterpret_cast<unsigned char*>(buffer.data());
}

auto fail(std::string_view message,
          const std::source_location& location = std::source_location::current()) noexcept -> bool
{
    util::LogError()(location)(message).Flush();

    return false;
}

// A private key made of 32 bytes of 0x33 is what an unfilled key buffer holds: never sign with it.
auto is_blank(std::string_view key) noexcept -> bool
{
    return std::all_of(key.begin(), key.end(), [](char c) { return 0x33 == static_cast<unsigned char>(c); });
}

// Misuse of the library's interface is a fault of ours; log it instead of letting the library abort.
auto illegal_argument(const char* message, void*) -> void
{
    util::LogError()(std::source_location::current())("libsecp256k1: ")(message).Flush();
}

// The compact form holds r and s big-endian; the stored form holds each little-endian. Swapping each half
// turns one into the other, in both directions.
auto reverse_halves(const Buffer& in) noexcept -> Buffer
{
    auto out = Buffer{};
    constexpr auto half = Secp256k1::signature_size_ / 2u;
    std::reverse_copy(in.begin(), in.begin() + half, out.begin());
    std::reverse_copy(in.begin() + half, in.end(), out.begin() + half);

    return out;
}

auto x_only(unsigned char* output, const unsigned char* x32, const unsigned char*, void*) -> int
{
    std::memcpy(output, x32, 32);

    return 1;
}
} // namespace

Secp256k1::Secp256k1(const api::Crypto& crypto, const api::crypto::Util& util) noexcept
    : implementation::AsymmetricProvider()
    , implementation::EcdsaProvider(crypto)
    , util_(util)
    , context_(::secp256k1_context_create(SECP256K1_CONTEXT_NONE))
    , initialized_()
{
    if (nullptr == context_) { util::broken_invariant("the secp256k1 context exists"); }

    ::secp256k1_context_set_illegal_callback(context_, illegal_argument, nullptr);
}

auto Secp256k1::digest(HashType hash, std::string_view plaintext) const noexcept(false) -> Digest
{
    auto bytes = hasher::internal::Streaming::Buffer{};
    auto hasher = crypto_.Hash().HasherBasic(hash);

    if (false == hasher(plaintext, hasher::internal::Streaming::writer(bytes))) {
        throw std::runtime_error{"Failed to obtain contract hash"};
    }

    if (bytes.empty()) { throw std::runtime_error{"Invalid hash"}; }

    auto out = Digest{};
    std::memcpy(out.data(), bytes.data(), std::min(out.size(), bytes.size()));

    return out;
}

auto Secp256k1::Init() noexcept -> void
{
    // Each context is randomised exactly once; a second call finds that done.
    std::call_once(initialized_, [this] {
        auto seed = std::array<unsigned char, 32>{};

        if (false == util_.RandomizeMemory(seed.data(), seed.size()) ||
            1 != ::secp256k1_context_randomize(context_, seed.data())) {
            util::broken_invariant("the secp256k1 context is randomised");
        }
    });
}

auto Secp256k1::PubkeyAdd(std::string_view publicKey, std::string_view scalar, Writer&& result) const noexcept
    -> bool
{
    if (publicKey.empty()) { return fail("Missing pubkey"); }
    if (private_key_size_ != scalar.size()) { return fail("Invalid scalar"); }

    auto key = ::secp256k1_pubkey{};

    if (1 != ::secp256k1_ec_pubkey_parse(context_, &key, bytes(publicKey), publicKey.size())) {
        return fail("Invalid public key");
    }

    if (1 != ::secp256k1_ec_pubkey_tweak_add(context_, &key, bytes(scalar))) {
        return fail("Failed to add scalar to public key");
    }

    const auto out = result.Reserve(public_key_size_);

    if (false == out.IsValid(public_key_size_)) { return fail("Failed to allocate space for result"); }

    auto size = public_key_size_;

    if (1 != ::secp256k1_ec_pubkey_serialize(context_, bytes(out), &size, &key, SECP256K1_EC_COMPRESSED)) {
        return fail("Failed to serialize public key");
    }

    return true;
}

auto Secp256k1::RandomKeypair(Writer&& privateKey, Writer&& publicKey, asymmetric::Role, const Parameters&,
                              Writer&&) const noexcept -> bool
{
    const auto out = privateKey.Reserve(private_key_size_);

    if (false == out.IsValid(private_key_size_)) { return fail("Failed to allocate space for private key"); }

    // A draw outside the curve order happens with probability about 2^-128; a second one means the random
    // source is broken.
    for (auto attempt = 0; attempt < 2; ++attempt) {
        if (util_.RandomizeMemory(out.data(), out.size()) &&
            1 == ::secp256k1_ec_seckey_verify(context_, bytes(out))) {
            return ScalarMultiplyBase(out.as_string_view(), std::move(publicKey));
        }
    }

    util::broken_invariant("the random source gives a valid key within two draws");
}

auto Secp256k1::ScalarAdd(std::string_view lhs, std::string_view rhs, Writer&& result) const noexcept -> bool
{
    if (private_key_size_ != lhs.size()) { return fail("Invalid lhs scalar"); }
    if (private_key_size_ != rhs.size()) { return fail("Invalid rhs scalar"); }

    const auto out = result.Reserve(private_key_size_);

    if (false == out.IsValid(private_key_size_)) { return fail("Failed to allocate space for result"); }

    std::memcpy(out.data(), lhs.data(), lhs.size());

    return 1 == ::secp256k1_ec_seckey_tweak_add(context_, bytes(out), bytes(rhs));
}

auto Secp256k1::ScalarMultiplyBase(std::string_view scalar, Writer&& result) const noexcept -> bool
{
    if (private_key_size_ != scalar.size()) { return fail("Invalid scalar"); }

    auto key = ::secp256k1_pubkey{};

    if (1 != ::secp256k1_ec_pubkey_create(context_, &key, bytes(scalar))) { return false; }

    const auto out = result.Reserve(public_key_size_);

    if (false == out.IsValid(public_key_size_)) { return fail("Failed to allocate space for public key"); }

    auto size = public_key_size_;

    return 1 == ::secp256k1_ec_pubkey_serialize(context_, bytes(out), &size, &key, SECP256K1_EC_COMPRESSED);
}

auto Secp256k1::SharedSecret(std::string_view publicKey, std::string_view privateKey, SecretStyle style,
                             base::Secret& secret) const noexcept -> bool
{
    if (private_key_size_ != privateKey.size()) { return fail("Invalid private key"); }

    auto key = ::secp256k1_pubkey{};

    if (1 != ::secp256k1_ec_pubkey_parse(context_, &key, bytes(publicKey), publicKey.size())) {
        return fail("Invalid public key");
    }

    auto writer = secret.WriteInto(base::Secret::Mode::Binary);
    const auto out = writer.Reserve(32);

    if (false == out.IsValid(32)) { util::broken_invariant("the secret reserves 32 bytes"); }

    // A null hash function selects the library's default: SHA-256 of the compressed shared point.
    const auto hash = (SecretStyle::X_only == style) ? x_only : nullptr;

    return 1 == ::secp256k1_ecdh(context_, bytes(out), &key, bytes(privateKey), hash, nullptr);
}

auto Secp256k1::sign(std::string_view plaintext, std::string_view key, HashType hash, bool der) const
    noexcept(false) -> Buffer
{
    const auto digest = this->digest(hash, plaintext);

    if (key.empty()) { throw std::runtime_error{der ? "missing private key" : "Missing private key"}; }
    if (private_key_size_ != key.size()) {
        throw std::runtime_error{der ? "invalid private key" : "Invalid private key"};
    }
    if (is_blank(key)) { throw std::runtime_error{der ? "blank private key" : "Blank private key"}; }

    auto signature = ::secp256k1_ecdsa_signature{};

    if (1 != ::secp256k1_ecdsa_sign(context_, &signature, digest.data(), bytes(key), nullptr, nullptr)) {
        throw std::runtime_error{der ? "secp256k1_ecdsa_sign() failed"
                                     : "Call to secp256k1_ecdsa_sign() failed."};
    }

    auto compact = Buffer{};
    ::secp256k1_ecdsa_signature_serialize_compact(context_, compact.data(), &signature);

    return compact;
}

auto Secp256k1::Sign(std::string_view plaintext, std::string_view key, HashType hash,
                     Writer&& signature) const noexcept -> bool
{
    try {
        const auto compact = sign(plaintext, key, hash, false);
        const auto out = signature.Reserve(signature_size_);

        if (false == out.IsValid(signature_size_)) {
            throw std::runtime_error{"Failed to allocate space for signature"};
        }

        const auto stored = reverse_halves(compact);
        std::memcpy(out.data(), stored.data(), stored.size());

        return true;
    } catch (const std::exception& e) {
        return fail(e.what());
    }
}

auto Secp256k1::SignDER(std::string_view plaintext, std::string_view key, HashType hash,
                        Writer&& signature) const noexcept -> bool
{
    try {
        const auto compact = sign(plaintext, key, hash, true);
        auto parsed = ::secp256k1_ecdsa_signature{};
        ::secp256k1_ecdsa_signature_parse_compact(context_, &parsed, compact.data());
        constexpr auto reserved = std::size_t{80};
        const auto out = signature.Reserve(reserved);

        if (false == out.IsValid(reserved)) {
            throw std::runtime_error{"failed to allocate space for signature"};
        }

        auto size = reserved;

        if (1 != ::secp256k1_ecdsa_signature_serialize_der(context_, bytes(out), &size, &parsed)) {
            throw std::runtime_error{"secp256k1_ecdsa_signature_serialize_der() failed"};
        }

        if (false == signature.Truncate(size)) {
            throw std::runtime_error{"failed to truncate output buffer to final size"};
        }

        return true;
    } catch (const std::exception& e) {
        return fail(e.what());
    }
}

auto Secp256k1::Uncompress(std::string_view publicKey, Writer&& result) const noexcept -> bool
{
    try {
        if (publicKey.empty()) { throw std::runtime_error{"empty pubkey"}; }

        auto key = ::secp256k1_pubkey{};

        if (1 != ::secp256k1_ec_pubkey_parse(context_, &key, bytes(publicKey), publicKey.size())) {
            throw std::runtime_error{"invalid pubkey"};
        }

        const auto out = result.Reserve(uncompressed_size_);

        if (false == out.IsValid(uncompressed_size_)) {
            throw std::runtime_error{"failed to allocate result"};
        }

        auto size = uncompressed_size_;
        ::secp256k1_ec_pubkey_serialize(context_, bytes(out), &size, &key, SECP256K1_EC_UNCOMPRESSED);

        return true;
    } catch (const std::exception& e) {
        return fail(e.what());
    }
}

auto Secp256k1::Verify(std::string_view plaintext, std::string_view key, std::string_view signature,
                       HashType hash) const noexcept -> bool
{
    try {
        const auto digest = this->digest(hash, plaintext);

        if (key.empty()) { throw std::runtime_error{"Missing public key"}; }

        auto pubkey = ::secp256k1_pubkey{};

        if (1 != ::secp256k1_ec_pubkey_parse(context_, &pubkey, bytes(key), key.size())) {
            throw std::runtime_error{"Invalid public key"};
        }

        if (signature_size_ != signature.size()) { throw std::runtime_error{"Invalid signature"}; }

        auto stored = Buffer{};
        std::memcpy(stored.data(), signature.data(), stored.size());
        const auto compact = reverse_halves(stored);
        auto parsed = ::secp256k1_ecdsa_signature{};

        // r or s not below the group order: not a signature of anything.
        if (1 != ::secp256k1_ecdsa_signature_parse_compact(context_, &parsed, compact.data())) {
            return false;
        }

        return 1 == ::secp256k1_ecdsa_verify(context_, &parsed, digest.data(), &pubkey);
    } catch (const std::exception& e) {
        return fail(e.what());
    }
}

Secp256k1::~Secp256k1()
{
    ::secp256k1_context_destroy(context_);
}
} // namespace kessal::crypto::implementation
