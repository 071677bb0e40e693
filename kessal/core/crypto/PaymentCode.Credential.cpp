// A payment code as the ID source of a nym: signing and checking the nym's master credential, and taking
// back the private key from the seed the code came from.

#include <source_location>
#include <string>
#include <utility>

#include "kessal/api/Session.hpp"
#include "kessal/api/crypto/Seed.hpp"
#include "kessal/api/session/Crypto.hpp"
#include "kessal/base/ByteArray.hpp"
#include "kessal/core/crypto/PaymentCode.factory.hpp"
#include "kessal/core/crypto/PaymentCode.imp.hpp"
#include "kessal/crypto/asymmetric/Key.internal.hpp"
#include "kessal/crypto/asymmetric/key/Secp256k1.hpp"
#include "kessal/protobuf/Credential.pb.h"
#include "kessal/protobuf/Enums.pb.h"
#include "kessal/protobuf/MasterCredentialParameters.pb.h"
#include "kessal/protobuf/NymIDSource.pb.h"
#include "kessal/protobuf/PaymentCode.pb.h"
#include "kessal/protobuf/Signature.pb.h"
#include "kessal/protobuf/syntax/Check.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal
{
// The blank code.
auto PaymentCode::Imp::AddPrivateKeys(const identifier::HDSeed&, crypto::Bip32Index,
                                      const PasswordPrompt&) noexcept -> bool
{
    return false;
}
auto PaymentCode::Imp::Sign(const protobuf::Credential&, protobuf::Signature&,
                            const PasswordPrompt&) const noexcept -> bool
{
    return false;
}
auto PaymentCode::Imp::Verify(const protobuf::Credential&, const protobuf::Signature&) const noexcept -> bool
{
    return false;
}
} // namespace kessal

namespace kessal::implementation
{
using detail::log_error;

auto PaymentCode::AddPrivateKeys(const identifier::HDSeed& seed, crypto::Bip32Index index,
                                 const PasswordPrompt& reason) noexcept -> bool
{
    auto key = api_.Crypto().Seed().GetPaymentCode(seed, index, version_, reason);

    if (false == key.IsValid()) {
        log_error("Failed to derive private key", std::source_location::current());

        return false;
    }

    if (key.PublicKey() != pubkey_.Bytes()) {
        log_error("Derived public key does not match this payment code", std::source_location::current());

        return false;
    }

    if (key.Chaincode(reason) != chain_code_.Bytes()) {
        log_error("Derived chain code does not match this payment code", std::source_location::current());

        return false;
    }

    key_ = std::move(key);

    return key_.IsValid();
}

auto PaymentCode::Sign(const protobuf::Credential& credential, protobuf::Signature& signature,
                       const PasswordPrompt& reason) const noexcept -> bool
{
    try {
        auto record = credential;
        auto& entry = *record.add_signature();
        const auto preimage = [&record] { return record.SerializeAsString(); };
        const auto out = key_.Internal().Sign(preimage, crypto::SignatureRole::NymIDSource, entry, id_,
                                              crypto::HashType::Error, reason);
        signature = entry;

        return out;
    } catch (...) {
        return false;
    }
}

auto PaymentCode::Verify(const protobuf::Credential& credential,
                         const protobuf::Signature& signature) const noexcept -> bool
{
    try {
        if (false == protobuf::syntax::check(util::LogError(), credential, protobuf::KEYMODE_PUBLIC,
                                             protobuf::CREDROLE_MASTERKEY, false)) {
            log_error("Invalid master credential syntax.", std::source_location::current());

            return false;
        }

        if (false == (*this == credential.masterdata().source().paymentcode())) {
            log_error("Master credential was not derived from this source.", std::source_location::current());

            return false;
        }

        auto record = credential;
        auto& entry = *record.add_signature();
        entry = signature;
        entry.clear_signature();

        return key_.Internal().Verify(base::ByteArray{record.SerializeAsString()}, signature);
    } catch (...) {
        return false;
    }
}
} // namespace kessal::implementation

namespace kessal::factory
{
auto PaymentCode(const api::Session& api, const identifier::HDSeed& seed, std::uint32_t index,
                 std::uint8_t version, const PasswordPrompt& reason) noexcept -> kessal::PaymentCode
{
    const auto key = api.Crypto().Seed().GetPaymentCode(seed, index, version, reason);

    if (false == key.IsValid()) {
        implementation::detail::log_error("Failed to derive payment code key",
                                          std::source_location::current());

        return {};
    }

    return PaymentCode(api, version, false, 0u, 0u, key, reason);
}
} // namespace kessal::factory
