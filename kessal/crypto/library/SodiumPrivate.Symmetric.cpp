#include "kessal/crypto/library/SodiumPrivate.hpp"

extern "C" {
#include <sodium.h>
}

#include <exception>
#include <limits>
#include <source_location>
#include <stdexcept>
#include <string>

#include "kessal/core/Writer.hpp"
#include "kessal/protobuf/Ciphertext.pb.h"
#include "kessal/protobuf/KeyTranslations.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::crypto::library
{
namespace
{
constexpr auto chacha_key_ = std::size_t{crypto_aead_chacha20poly1305_ietf_KEYBYTES};
constexpr auto chacha_nonce_ = std::size_t{crypto_aead_chacha20poly1305_ietf_NPUBBYTES};
constexpr auto chacha_tag_ = std::size_t{crypto_aead_chacha20poly1305_ietf_ABYTES};
constexpr auto argon_salt_ = std::size_t{crypto_pwhash_SALTBYTES};
constexpr auto max_u32_ = std::uint64_t{std::numeric_limits<std::uint32_t>::max()};
constexpr auto min_output_ = std::size_t{16};
constexpr auto min_memory_ = std::uint64_t{8192};
constexpr auto max_memory_ = std::uint64_t{4398046510080};
constexpr auto max_scrypt_ = std::size_t{137438953440};

auto symmetric_fail(std::string_view message,
                    const std::source_location& location = std::source_location::current()) noexcept -> bool
{
    util::LogError()(location)(message).Flush();

    return false;
}

auto unsupported_mode(int mode,
                      const std::source_location& location = std::source_location::current()) noexcept -> void
{
    util::LogError()(location)("Unsupported encryption mode (")(mode)(").").Flush();
}

auto symmetric_bytes(std::string_view view) noexcept -> const unsigned char*
{
    return reinterpret_cast<const unsigned char*>(view.data());
}

auto symmetric_bytes(std::string& text) noexcept -> unsigned char*
{
    return reinterpret_cast<unsigned char*>(text.data());
}
} // namespace

auto SodiumPrivate::Decrypt(const protobuf::Ciphertext& ciphertext, const std::uint8_t* key,
                            std::size_t keySize, std::uint8_t* plaintext) const noexcept -> bool
{
    const auto mode = translate(ciphertext.mode());

    if (KeySize(mode) != keySize) { return symmetric_fail("Incorrect key size."); }

    const auto& iv = ciphertext.iv();

    if (IvSize(mode) != iv.size()) { return symmetric_fail("Incorrect nonce size."); }

    if (protobuf::SMODE_CHACHA20POLY1305 != ciphertext.mode()) {
        unsupported_mode(ciphertext.mode());

        return false;
    }

    const auto& tag = ciphertext.tag();

    // libsodium reads exactly one tag's worth of bytes: a shorter field must never reach it.
    if (chacha_tag_ != tag.size()) { return symmetric_fail("Incorrect tag size."); }

    const auto& data = ciphertext.data();

    // An authentication failure is an ordinary answer (wrong key, tampered record): no log line.
    return 0 == ::crypto_aead_chacha20poly1305_ietf_decrypt_detached(
                    plaintext, nullptr, symmetric_bytes(data), data.size(), symmetric_bytes(tag), nullptr, 0,
                    symmetric_bytes(iv), key);
}

auto SodiumPrivate::DefaultMode() const noexcept -> symmetric::Algorithm
{
    return symmetric::Algorithm::ChaCha20Poly1305;
}

auto SodiumPrivate::Derive(const std::uint8_t* input, std::size_t inputSize, const std::uint8_t* salt,
                           std::size_t saltSize, std::uint64_t operations, std::uint64_t memory,
                           std::uint64_t threads, symmetric::Source type, std::uint8_t* output,
                           std::size_t outputSize) const noexcept -> bool
{
    try {
        const auto [algorithm, min_operations] = [&]() -> std::pair<int, std::uint64_t> {
            switch (type) {
            case symmetric::Source::Argon2i:
                return {crypto_pwhash_ALG_ARGON2I13, 3u};
            case symmetric::Source::Argon2id:
                return {crypto_pwhash_ALG_ARGON2ID13, 1u};
            default:
                throw std::runtime_error{"unsupported algorithm"};
            }
        }();

        if (const auto required = SaltSize(type); required != saltSize) {
            throw std::runtime_error{std::string{"Incorrect salt size ("}
                                         .append(std::to_string(saltSize))
                                         .append("). Required: (")
                                         .append(std::to_string(required))};
        }

        if (nullptr == salt) { util::broken_invariant("the salt is given"); }
        if (outputSize < min_output_) { throw std::runtime_error{"output too small"}; }
        if (outputSize > max_u32_) { throw std::runtime_error{"output too large"}; }
        if (inputSize > max_u32_) { throw std::runtime_error{"input too large"}; }
        if (operations < min_operations) { throw std::runtime_error{"operations too low"}; }
        if (operations > max_u32_) { throw std::runtime_error{"operations too high"}; }
        if (memory < min_memory_) { throw std::runtime_error{"memory too low"}; }
        if (memory > max_memory_) { throw std::runtime_error{"memory too high"}; }

        const auto* password =
            (nullptr == input || 0u == inputSize) ? "" : reinterpret_cast<const char*>(input);
        const auto passwordSize = (nullptr == input) ? std::size_t{0} : inputSize;

        if (1u < threads) {
            // More lanes than libsodium offers; the lane count and the memory in KiB must fit 32 bits.
            if (threads > max_u32_) { throw std::runtime_error{"too many threads"}; }
            if ((memory / 1024u) > max_u32_) { throw std::runtime_error{"memory too high"}; }

            return HashingProvider::Argon(
                type, {password, passwordSize}, {reinterpret_cast<const char*>(salt), saltSize},
                static_cast<std::uint32_t>(operations), memory, static_cast<std::uint32_t>(threads),
                {reinterpret_cast<std::byte*>(output), outputSize});
        }

        if (0 != ::crypto_pwhash(output, outputSize, password, passwordSize, salt, operations,
                                 static_cast<std::size_t>(memory), algorithm)) {
            throw std::runtime_error{"failed to derive hash"};
        }

        return true;
    } catch (const std::exception& e) {
        return symmetric_fail(e.what());
    }
}

auto SodiumPrivate::Encrypt(const std::uint8_t* input, std::size_t inputSize, const std::uint8_t* key,
                            std::size_t keySize, protobuf::Ciphertext& ciphertext) const noexcept -> bool
{
    // An empty plaintext may come without a buffer; a key or a non-empty plaintext must not.
    if ((nullptr == input && 0u != inputSize) || nullptr == key) {
        util::broken_invariant("the input and the key are given");
    }

    static constexpr std::uint8_t nothing{};

    const auto mode = translate(ciphertext.mode());
    auto& tag = *ciphertext.mutable_tag();
    auto& data = *ciphertext.mutable_data();

    if (symmetric::Algorithm::Error == mode) { return symmetric_fail("Incorrect mode."); }
    if (KeySize(mode) != keySize) { return symmetric_fail("Incorrect key size."); }
    if (IvSize(mode) != ciphertext.iv().size()) { return symmetric_fail("Incorrect nonce size."); }

    ciphertext.set_version(1);
    tag.assign(TagSize(mode), '\0');
    data.assign(inputSize, '\0');

    if (symmetric::Algorithm::ChaCha20Poly1305 != mode) {
        unsupported_mode(static_cast<int>(mode));

        return false;
    }

    return 0 == ::crypto_aead_chacha20poly1305_ietf_encrypt_detached(
                    symmetric_bytes(data), symmetric_bytes(tag), nullptr,
                    (nullptr == input) ? &nothing : input, inputSize, nullptr, 0, nullptr,
                    symmetric_bytes(ciphertext.iv()), key);
}

auto SodiumPrivate::Generate(std::string_view input, std::string_view salt, std::uint64_t N, std::uint32_t r,
                             std::uint32_t p, std::size_t size, Writer&& output) const noexcept -> bool
{
    if (size < min_output_) {
        util::LogError()(std::source_location::current())("Too few bytes requested: ")(size)(" vs minimum: ")(
            min_output_)
            .Flush();

        return false;
    }

    if (size > max_scrypt_) {
        util::LogError()(std::source_location::current())("Too many bytes requested: ")(
            size)(" vs maximum: ")(max_scrypt_)
            .Flush();

        return false;
    }

    const auto out = output.Reserve(size);

    if (false == out.IsValid(size)) {
        util::LogError()(std::source_location::current())("Failed to allocated requested ")(size)(" bytes")
            .Flush();

        return false;
    }

    // libsodium refusing the parameters (N not a power of two, too much memory) is an answer, not an error.
    return 0 == ::crypto_pwhash_scryptsalsa208sha256_ll(
                    reinterpret_cast<const std::uint8_t*>(input.data()), input.size(),
                    reinterpret_cast<const std::uint8_t*>(salt.data()), salt.size(), N, r, p,
                    reinterpret_cast<std::uint8_t*>(out.data()), out.size());
}

auto SodiumPrivate::IvSize(symmetric::Algorithm mode) const noexcept -> std::size_t
{
    if (symmetric::Algorithm::ChaCha20Poly1305 == mode) { return chacha_nonce_; }

    unsupported_mode(static_cast<int>(mode));

    return 0;
}

auto SodiumPrivate::KeySize(symmetric::Algorithm mode) const noexcept -> std::size_t
{
    if (symmetric::Algorithm::ChaCha20Poly1305 == mode) { return chacha_key_; }

    unsupported_mode(static_cast<int>(mode));

    return 0;
}

auto SodiumPrivate::SaltSize(symmetric::Source type) const noexcept -> std::size_t
{
    switch (type) {
    case symmetric::Source::Argon2i:
    case symmetric::Source::Argon2id: {
        return argon_salt_;
    }
    default: {
        util::LogError()(std::source_location::current())("Unsupported key type (")(type)(").").Flush();

        return 0;
    }
    }
}

auto SodiumPrivate::TagSize(symmetric::Algorithm mode) const noexcept -> std::size_t
{
    if (symmetric::Algorithm::ChaCha20Poly1305 == mode) { return chacha_tag_; }

    unsupported_mode(static_cast<int>(mode));

    return 0;
}
} // namespace kessal::crypto::library
