// Signing and verifying with an asymmetric key: signature records and raw bytes.

#include <cstddef>
#include <cstdint>
#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "kessal/base/Data.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/crypto/AsymmetricProvider.hpp"
#include "kessal/crypto/asymmetric/Key.imp.hpp"
#include "kessal/identifier/Generic.hpp"
#include "kessal/identifier/Identifier.internal.hpp"
#include "kessal/protobuf/Enums.pb.h"
#include "kessal/protobuf/Factory.hpp"
#include "kessal/protobuf/KeyTranslations.hpp"
#include "kessal/protobuf/Signature.pb.h"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::crypto::asymmetric::implementation
{
namespace
{
using util::log_error;

// A record may name any hash type, and the elliptic-curve providers cut or pad every digest to 32 bytes:
// accepting a short or non-cryptographic one would let a signature stand for far more messages than the
// signer meant. Only the hashes the library signs with, and others as strong, are honoured.
auto acceptable_hash(crypto::HashType hash) noexcept -> bool
{
    using enum crypto::HashType;

    switch (hash) {
    case Sha256:
    case Sha512:
    case Blake2b256:
    case Blake2b512:
    case Sha256D:
    case X11:
    case Keccak256: {
        return true;
    }
    default: {
        return false;
    }
    }
}
} // namespace

auto Key::hashtype_map(crypto::HashType hash) noexcept -> protobuf::HashType
{
    return crypto::translate(hash);
}

auto Key::new_signature(const identifier::Generic& credential, crypto::SignatureRole role,
                        crypto::HashType hash) const noexcept(false) -> protobuf::Signature
{
    const auto index = static_cast<std::size_t>(role);

    if (index >= sig_version_.size()) { throw std::out_of_range{"Invalid signature role."}; }

    auto out = protobuf::Signature{};
    out.set_version(sig_version_[index]);
    static_cast<void>(credential.Internal().Serialize(*out.mutable_credentialid()));
    out.set_role(signaturerole_map(role));
    out.set_hashtype(hashtype_map(hash));

    return out;
}

auto Key::Sign(GetPreimage preimage, crypto::SignatureRole role, protobuf::Signature& signature,
               const identifier::Generic& credential, crypto::HashType hash,
               const PasswordPrompt& reason) const noexcept -> bool
{
    if (crypto::HashType::Error == hash) { hash = PreferredHash(); }

    try {
        signature = new_signature(credential, role, hash);
    } catch (const std::out_of_range&) {
        log_error("Invalid signature role.");

        return false;
    } catch (const std::exception& e) {
        log_error(e.what());

        return false;
    }

    // The callable sees the filled-in record; an exception from it ends the process (this is noexcept).
    const auto bytes = preimage();

    return Sign(bytes, util::writer(signature.mutable_signature()), hash, reason);
}

auto Key::Sign(GetPreimage preimage, crypto::SignatureRole role, protobuf::Signature& signature,
               const identifier::Generic& credential, const PasswordPrompt& reason) const noexcept -> bool
{
    return Sign(std::move(preimage), role, signature, credential, PreferredHash(), reason);
}

auto Key::Sign(std::string_view preimage, Writer&& signature, crypto::HashType hash,
               const PasswordPrompt& reason) const noexcept -> bool
{
    auto lock = Lock{lock_};

    if (false == has_private(lock)) {
        log_error("Missing private key");

        return false;
    }

    // A key that cannot be unlocked has logged why; the provider is not asked to sign with nothing.
    const auto key = private_key(lock, reason);

    if (key.empty() || (false == provider_.Sign(preimage, key, hash, std::move(signature)))) {
        log_error("Failed to sign preimage");

        return false;
    }

    return true;
}

auto Key::signaturerole_map(crypto::SignatureRole role) noexcept -> protobuf::SignatureRole
{
    return crypto::translate(role);
}

auto Key::Verify(const base::Data& plaintext, const protobuf::Signature& signature) const noexcept -> bool
{
    return verify(plaintext.Bytes(), signature);
}

auto Key::Verify(std::string_view plaintext, std::string_view signature) const noexcept -> bool
{
    return verify(plaintext, protobuf::Factory<protobuf::Signature>(signature.data(), signature.size()));
}

auto Key::verify(std::string_view plaintext, const protobuf::Signature& signature) const noexcept -> bool
{
    if (false == has_public_) {
        log_error("Missing public key");

        return false;
    }

    const auto hash = protobuf::translate(signature.hashtype());

    if ((false == acceptable_hash(hash)) ||
        (false == provider_.Verify(plaintext, key_.Bytes(), signature.signature(), hash))) {
        log_error("Invalid signature");

        return false;
    }

    return true;
}
} // namespace kessal::crypto::asymmetric::implementation
