// Key agreement with an asymmetric key: the tags and session passwords that address sealed envelopes to
// their recipients, and the Curve25519 transport key.

#include "kessal/crypto/asymmetric/Key.hpp"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <source_location>
#include <string_view>

#include "kessal/api/Session.hpp"
#include "kessal/api/crypto/Hash.hpp"
#include "kessal/api/session/Crypto.hpp"
#include "kessal/api/session/Factory.hpp"
#include "kessal/base/Data.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/crypto/AsymmetricProvider.hpp"
#include "kessal/crypto/asymmetric/Key.imp.hpp"
#include "kessal/identifier/Generic.hpp"
#include "kessal/identity/Authority.hpp"
#include "kessal/identity/credential/Primary.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::crypto::asymmetric::implementation
{
namespace
{
using util::log_error;
} // namespace

auto Key::CalculateSessionPassword(const asymmetric::Key& rhs, const PasswordPrompt& reason,
                                   base::Secret& password) const noexcept -> bool
{
    auto lock = Lock{lock_};

    if (false == has_private(lock)) {
        log_error("Not a private key.");

        return false;
    }

    return shared_secret(lock, rhs, reason, password);
}

auto Key::CalculateTag(const asymmetric::Key& rhs, const identifier::Generic& credential,
                       const PasswordPrompt& reason, std::uint32_t& tag) const noexcept -> bool
{
    auto lock = Lock{lock_};

    if (false == has_private(lock)) {
        log_error("Not a private key.");

        return false;
    }

    return get_tag(lock, rhs, credential, reason, tag);
}

auto Key::CalculateTag(const identity::Authority& recipient, asymmetric::Algorithm type,
                       const PasswordPrompt& reason, std::uint32_t& tag,
                       base::Secret& password) const noexcept -> bool
{
    auto lock = Lock{lock_};

    if (false == has_private(lock)) {
        log_error("Not a private key.");

        return false;
    }

    try {
        // The recipient's key is the encryption key of its authority's tag credential for this algorithm; the
        // tag names the authority by its master credential.
        const auto& credential = recipient.GetTagCredential(type);
        const auto& key = credential.GetKeypair(type, asymmetric::Role::Encrypt).GetPublicKey();

        return get_tag_and_password(lock, key, recipient.PrimaryCredential().ID(), reason, tag, password);
    } catch (const std::exception& e) {
        log_error(e.what());

        return false;
    }
}

auto Key::get_tag(const Lock& lock, const asymmetric::Key& rhs, const identifier::Generic& credential,
                  const PasswordPrompt& reason, std::uint32_t& tag) const noexcept -> bool
{
    auto secret = api_.Factory().Secret(0);

    if (false == shared_secret(lock, rhs, reason, secret)) {
        util::LogVerbose()(std::source_location::current())("Failed to calculate shared secret").Flush();

        return false;
    }

    auto hmac = api_.Factory().Secret(0);

    if (false == api_.Crypto().Hash().HMAC(crypto::HashType::Sha256, secret.Bytes(), credential.Bytes(),
                                           hmac.WriteInto(base::Secret::Mode::Binary))) {
        log_error("Failed to hash shared secret");

        return false;
    }

    const auto bytes = hmac.Bytes();

    if (bytes.size() < sizeof(tag)) { util::broken_invariant("the HMAC is long enough for a tag"); }

    tag = 0;

    for (auto i = sizeof(tag); i > 0u; --i) {
        tag = (tag << 8u) | static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[i - 1u]));
    }

    return true;
}

auto Key::get_tag_and_password(const Lock& lock, const asymmetric::Key& recipient,
                               const identifier::Generic& master, const PasswordPrompt& reason,
                               std::uint32_t& tag, base::Secret& password) const noexcept -> bool
{
    if (false == get_tag(lock, recipient, master, reason, tag)) {
        log_error("Failed to calculate tag.");

        return false;
    }

    if (false == shared_secret(lock, recipient, reason, password)) {
        log_error("Failed to calculate session password.");

        return false;
    }

    return true;
}

auto Key::shared_secret(const Lock& lock, const asymmetric::Key& rhs, const PasswordPrompt& reason,
                        base::Secret& output) const noexcept -> bool
{
    // A key that cannot be unlocked has logged why; there is nothing to agree with.
    const auto key = private_key(lock, reason);

    if (key.empty()) { return false; }

    return provider_.SharedSecret(rhs.PublicKey(), key, crypto::SecretStyle::Default, output);
}

auto Key::TransportKey(base::Data& publicKey, base::Secret& privateKey,
                       const PasswordPrompt& reason) const noexcept -> bool
{
    auto lock = Lock{lock_};

    if (false == has_private(lock)) { return false; }

    const auto seed = private_key(lock, reason);

    if (seed.empty()) { return false; }

    return provider_.SeedToCurveKey(seed, privateKey.WriteInto(base::Secret::Mode::Binary),
                                    publicKey.WriteInto());
}
} // namespace kessal::crypto::asymmetric::implementation
