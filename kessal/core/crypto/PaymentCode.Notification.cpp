#include <algorithm>
#include <cstring>
#include <new>
#include <source_location>
#include <stdexcept>
#include <string>
#include <utility>

#include "kessal/api/Crypto.internal.hpp"
#include "kessal/api/Session.hpp"
#include "kessal/api/crypto/Asymmetric.hpp"
#include "kessal/api/crypto/Encode.hpp"
#include "kessal/api/crypto/Hash.hpp"
#include "kessal/api/crypto/Util.hpp"
#include "kessal/api/session/Crypto.hpp"
#include "kessal/base/Secret.factory.hpp"
#include "kessal/core/PasswordPrompt.hpp"
#include "kessal/core/WriteBuffer.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/core/crypto/PaymentCode.imp.hpp"
#include "kessal/crypto/Secp256k1.hpp"
#include "kessal/crypto/Types.hpp"
#include "kessal/crypto/asymmetric/key/EllipticCurve.hpp"
#include "kessal/crypto/asymmetric/key/HD.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/protobuf/PaymentCode.pb.h"
#include "kessal/protobuf/syntax/Check.hpp"
#include "kessal/protobuf/syntax/Declarations.hpp"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::implementation
{
using namespace detail;

// Notifications.
namespace
{
auto apply_mask(std::string& bytes, std::size_t offset, std::size_t count, const base::Secret& mask) noexcept
    -> void
{
    const auto m = mask.Bytes();

    for (auto i = std::size_t{0}; (i < count) && (i < m.size()); ++i) {
        bytes[offset + i] = static_cast<char>(bytes[offset + i] ^ m[i]);
    }
}
} // namespace

auto PaymentCode::mask_v1(std::string_view outpoint, std::string_view publicKey,
                          std::string_view privateKey) const noexcept(false) -> base::Secret
{
    const auto x = ecdh_x(publicKey, privateKey);
    auto out = kessal::factory::Secret(0u);

    if (false == api_.Crypto().Hash().HMAC(crypto::HashType::Sha512, outpoint, x.Bytes(),
                                           out.WriteInto(base::Secret::Mode::Binary))) {
        fail("Failed to derive mask");
    }

    return out;
}

auto PaymentCode::mask_v3(std::string_view blindPublic, std::string_view publicKey,
                          std::string_view privateKey) const noexcept(false) -> base::Secret
{
    const auto x = ecdh_x(publicKey, privateKey);
    auto out = kessal::factory::Secret(0u);

    if (false == api_.Crypto().Hash().HMAC(crypto::HashType::Sha512, x.Bytes(), blindPublic,
                                           out.WriteInto(base::Secret::Mode::Binary))) {
        fail("Failed to derive mask");
    }

    return out;
}

auto PaymentCode::notification_key(const PasswordPrompt& reason) const noexcept(false)
    -> crypto::asymmetric::key::HD
{
    if ((false == key_.IsValid()) || (false == key_.HasPrivate())) { fail("Missing private key"); }

    auto out = key_.ChildKey(0u, reason);

    if ((false == out.IsValid()) || (false == out.HasPrivate())) {
        fail("Failed to derive notification key");
    }

    return out;
}

auto PaymentCode::blind_checks(const kessal::PaymentCode& recipient,
                               const crypto::asymmetric::key::EllipticCurve& blind,
                               const PasswordPrompt&) const noexcept(false) -> void
{
    if (false == recipient.Key().IsValid()) { fail("remote payment code key is invalid"); }
    if (blind.PublicKey() == pubkey_.Bytes()) {
        fail("A payment code may not be used as its own blinding key");
    }
}

namespace
{
auto remote_notification_key(const kessal::PaymentCode& recipient,
                             const PasswordPrompt& reason) noexcept(false) -> crypto::asymmetric::key::HD
{
    return child(recipient.Key(), 0u, reason, "Failed to obtain remote hd key",
                 "Failed to derive remote notification key");
}
} // namespace

auto PaymentCode::Blind(const kessal::PaymentCode& recipient,
                        const crypto::asymmetric::key::EllipticCurve& blind, std::string_view outpoint,
                        Writer&& destination, const PasswordPrompt& reason) const noexcept -> bool
{
    try {
        blind_checks(recipient, blind, reason);

        if (3u <= recipient.Version()) { fail("Recipient payment code version too high"); }

        const auto remote = remote_notification_key(recipient, reason);
        const auto mask = mask_v1(outpoint, remote.PublicKey(), blind.PrivateKey(reason));
        auto out = preimage();
        apply_mask(out, 3u, 64u, mask);

        if (false == copy_to(out, std::move(destination))) { fail("Failed to write blinded payment code"); }

        return true;
    } catch (const std::exception& e) {
        log_error(e.what(), std::source_location::current());

        return false;
    }
}

auto PaymentCode::blind_v3(const kessal::PaymentCode& recipient,
                           const crypto::asymmetric::key::EllipticCurve& blind,
                           const PasswordPrompt& reason) const noexcept(false) -> std::string
{
    blind_checks(recipient, blind, reason);

    if (3u > recipient.Version()) { fail("Recipient payment code version too low"); }

    const auto remote = remote_notification_key(recipient, reason);
    const auto mask = mask_v3(blind.PublicKey(), remote.PublicKey(), blind.PrivateKey(reason));

    if ((1u == version_) || (2u == version_)) {
        auto out = preimage();
        apply_mask(out, 3u, 64u, mask);

        return out;
    }

    auto out = std::string{pubkey_.Bytes().substr(0u, key_size)};
    apply_mask(out, 1u, 32u, mask);

    return out;
}

auto PaymentCode::BlindV3(const kessal::PaymentCode& recipient,
                          const crypto::asymmetric::key::EllipticCurve& blind, Writer&& destination,
                          const PasswordPrompt& reason) const noexcept -> bool
{
    try {
        if (false == copy_to(blind_v3(recipient, blind, reason), std::move(destination))) {
            fail("Failed to write blinded payment code");
        }

        return true;
    } catch (const std::exception& e) {
        log_error(e.what(), std::source_location::current());

        return false;
    }
}

auto PaymentCode::locator(std::uint8_t version) const noexcept(false) -> std::string
{
    auto out = std::string{};

    if (2u == version_) {
        auto hasher = api_.Crypto().Hash().HasherBasic(crypto::HashType::Sha256);

        if ((false == hasher.IsValid()) || (false == hasher(preimage(), util::writer(out)))) {
            fail("Failed to calculate version 2 hash");
        }

        return std::string{'\x02'} + out;
    }

    if (1u == version_) { fail("Locator not defined for version 1"); }

    const auto v = static_cast<char>((0u == version) ? version_ : version);

    if (false == api_.Crypto().Hash().HMAC(crypto::HashType::Sha512, chain_code_.Bytes(),
                                           std::string_view{&v, 1u}, util::writer(out))) {
        fail("Failed to hash locator");
    }

    return out.substr(0u, 32u);
}

auto PaymentCode::Locator(Writer&& destination, std::uint8_t version) const noexcept -> bool
{
    try {
        if (false == copy_to(locator(version), std::move(destination))) { fail("Failed to copy locator"); }

        return true;
    } catch (const std::exception& e) {
        log_error(e.what(), std::source_location::current());

        return false;
    }
}

auto PaymentCode::GenerateNotificationElements(const kessal::PaymentCode& recipient,
                                               const crypto::asymmetric::key::EllipticCurve& blind,
                                               const PasswordPrompt& reason,
                                               util::alloc::Strategy alloc) const noexcept -> Elements
{
    try {
        if (false == recipient.Key().IsValid()) { fail("remote payment code key is invalid"); }
        if (3u > recipient.Version()) { fail("Recipient payment code version too low"); }

        auto blinded = std::string{};

        if (false == BlindV3(recipient, blind, util::writer(blinded), reason)) {
            fail("Failed to blind payment code");
        }

        const auto e = blind.PublicKey();

        if (key_size != e.size()) { fail("Failed to copy public key"); }

        auto locatorBytes = std::string{};

        if (false == recipient.Locator(util::writer(locatorBytes), version_)) {
            fail("Failed to copy locator");
        }

        auto f = std::string{};
        auto g = std::string{};

        if ((1u == version_) || (2u == version_)) {
            if ((preimage_size != blinded.size()) || (32u != locatorBytes.size())) {
                util::broken_invariant("the blinded code and locator have their sizes");
            }

            f = std::string{'\x04'} + locatorBytes + blinded.substr(0u, 32u);
            auto padding = std::string(16u, '\0');

            if (false == api_.Crypto().Util().RandomizeMemory(padding.data(), padding.size())) {
                fail("Failed to generate random padding");
            }

            g = std::string{'\x04'} + blinded.substr(32u) + padding;
        } else {
            if ((key_size != blinded.size()) || (32u != locatorBytes.size())) {
                util::broken_invariant("the blinded key and locator have their sizes");
            }

            f = std::string{'\x02'} + locatorBytes;
            g = blinded;
        }

        auto out = Elements(alloc.result);
        out.emplace_back(std::string_view{e});
        out.emplace_back(std::string_view{f});
        out.emplace_back(std::string_view{g});

        return out;
    } catch (const std::exception& e) {
        log_error(e.what(), std::source_location::current());

        return Elements(alloc.result);
    }
}

auto PaymentCode::DecodeNotificationElements(std::uint8_t version, const Elements& elements,
                                             const PasswordPrompt& reason,
                                             util::alloc::Default) const noexcept -> kessal::PaymentCode
{
    try {
        if (3u > version_) { fail("Payment code version too low"); }
        if (3u != elements.size()) { fail("Wrong number of elements"); }

        const auto a = elements[0].Bytes();
        const auto f = elements[1].Bytes();
        const auto g = elements[2].Bytes();

        if (key_size != a.size()) {
            throw std::runtime_error{"Invalid A (" + std::to_string(a.size()) + ") bytes"};
        }
        if (f.size() < key_size) { fail("Invalid F"); }

        auto expected = std::string{};

        try {
            expected = locator(version);
        } catch (...) {
            fail("Failed to calculate locator");
        }

        if (f.substr(1u, expected.size()) != expected) { fail("Invalid locator"); }

        auto masked = std::string{};

        if (3u > version) {
            if (65u != f.size()) {
                throw std::runtime_error{"Invalid F (" + std::to_string(f.size()) + ") bytes"};
            }
            if (65u != g.size()) {
                throw std::runtime_error{"Invalid G (" + std::to_string(g.size()) + ") bytes"};
            }

            masked.append(f.substr(33u, 32u));
            masked.append(g.substr(1u, 48u));
        } else {
            if (key_size != g.size()) {
                throw std::runtime_error{"Invalid G (" + std::to_string(g.size()) + ") bytes"};
            }

            masked.append(g);
        }

        const auto key = api_.Crypto().Asymmetric().InstantiateSecp256k1Key(a, reason);

        // The key object takes any 33 bytes; A comes from a transaction, so it must also be a curve point.
        auto point = std::string{};

        if ((false == key.IsValid()) ||
            (false == api_.Crypto().Internal().Libsecp256k1().Uncompress(a, util::writer(point)))) {
            fail("Failed to instantiate public key");
        }

        return UnblindV3(version, masked, key, reason);
    } catch (const std::exception& e) {
        log_error(e.what(), std::source_location::current());

        return {};
    }
}

auto PaymentCode::unblind_preimage(std::string_view masked, const base::Secret& mask) const noexcept
    -> kessal::PaymentCode
{
    auto bytes = std::string{masked};
    apply_mask(bytes, 3u, 64u, mask);

    return parse_preimage(api_, bytes);
}

auto PaymentCode::Unblind(std::string_view blinded, const crypto::asymmetric::key::EllipticCurve& publicKey,
                          std::string_view outpoint, const PasswordPrompt& reason) const noexcept
    -> kessal::PaymentCode
{
    try {
        if (3u <= version_) { fail("Payment code version too high"); }

        const auto local = notification_key(reason);
        const auto mask = mask_v1(outpoint, publicKey.PublicKey(), local.PrivateKey(reason));

        if (preimage_size != blinded.size()) { fail("Invalid blinded payment code"); }

        return unblind_preimage(blinded, mask);
    } catch (const std::exception& e) {
        log_error(e.what(), std::source_location::current());

        return {};
    }
}

auto PaymentCode::UnblindV3(std::uint8_t version, std::string_view blinded,
                            const crypto::asymmetric::key::EllipticCurve& publicKey,
                            const PasswordPrompt& reason) const noexcept -> kessal::PaymentCode
{
    try {
        if (3u > version_) { fail("Local payment code version too low"); }

        const auto local = notification_key(reason);
        const auto e = publicKey.PublicKey();
        const auto mask = mask_v3(e, e, local.PrivateKey(reason));

        if ((1u == version) || (2u == version)) {
            if (preimage_size != blinded.size()) { fail("Invalid blinded payment code (v1)"); }

            return unblind_preimage(blinded, mask);
        }

        if (key_size != blinded.size()) { fail("Invalid blinded payment code (v3)"); }

        auto key = std::string{blinded};
        apply_mask(key, 1u, 32u, mask);
        const auto code = sha256d(api_, key);

        if (chain_code_size != code.size()) { fail("Failed to calculate chain code"); }

        return kessal::PaymentCode{new (std::nothrow) PaymentCode{api_, version, false, key, code, 0u, 0u}};
    } catch (const std::exception& e) {
        log_error(e.what(), std::source_location::current());

        return {};
    }
}
} // namespace kessal::implementation
