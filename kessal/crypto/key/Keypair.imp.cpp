#include "kessal/crypto/key/Keypair.imp.hpp"

#include <source_location>
#include <stdexcept>

#include "kessal/base/Data.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/core/crypto/Signature.hpp"
#include "kessal/core/crypto/VQSignatureMetadata.hpp"
#include "kessal/crypto/asymmetric/Key.internal.hpp"
#include "kessal/crypto/key/Keypair.factory.hpp"
#include "kessal/protobuf/AsymmetricKey.pb.h"
#include "kessal/util/Logger.hpp"

namespace kessal::crypto::key::implementation
{
Keypair::Keypair(const api::Session& api, asymmetric::Role role, asymmetric::Key&& publicKey,
                 asymmetric::Key&& privateKey) noexcept
    : api_(api)
    , key_private_(std::move(privateKey))
    , key_public_(std::move(publicKey))
    , role_(role)
{}

Keypair::Keypair(const Keypair& rhs) noexcept(false)
    : key::Keypair(rhs)
    , api_(rhs.api_)
    , key_private_(rhs.key_private_, rhs.key_private_.get_allocator())
    , key_public_(rhs.key_public_, rhs.key_public_.get_allocator())
    , role_(rhs.role_)
{}

Keypair::operator bool() const noexcept
{
    return true;
}

auto Keypair::CheckCapability(identity::NymCapability capability) const noexcept -> bool
{
    return key_private_.HasCapability(capability) || key_public_.HasCapability(capability);
}

auto Keypair::GetPrivateKey() const noexcept(false) -> const asymmetric::Key&
{
    if (false == key_private_.IsValid()) { throw std::runtime_error{"private key missing"}; }

    return key_private_;
}

auto Keypair::GetPublicKey() const noexcept(false) -> const asymmetric::Key&
{
    if (false == key_public_.IsValid()) { throw std::runtime_error{"public key missing"}; }

    return key_public_;
}

// A pair whose public key is missing, or carries no metadata, cannot have made any signature: it matches
// none rather than ending the process.
auto Keypair::GetPublicKeyBySignature(Keys& output, const Signature& signature, bool inclusive) const noexcept
    -> std::int32_t
{
    const auto* metadata = key_public_.Internal().GetMetadata();

    if ((false == key_public_.IsValid()) || (nullptr == metadata)) {
        util::LogError()(std::source_location::current())("public key missing").Flush();

        return 0;
    }

    const auto& theirs = signature.getMetaData();

    if ((false == inclusive) && (false == theirs.HasMetadata())) { return 0; }

    if (theirs.HasMetadata() && metadata->HasMetadata() && (false == (theirs == *metadata))) { return 0; }

    output.push_back(&key_public_);

    return 1;
}

auto Keypair::Serialize(protobuf::AsymmetricKey& output, bool privateKey) const noexcept -> bool
{
    return privateKey ? key_private_.Internal().Serialize(output) : key_public_.Internal().Serialize(output);
}

auto Keypair::GetTransportKey(base::Data& publicKey, base::Secret& privateKey,
                              const PasswordPrompt& reason) const noexcept -> bool
{
    return key_private_.Internal().TransportKey(publicKey, privateKey, reason);
}

auto Keypair::clone() const noexcept(false) -> std::unique_ptr<key::Keypair>
{
    return std::make_unique<Keypair>(*this);
}

Keypair::~Keypair() = default;
} // namespace kessal::crypto::key::implementation

namespace kessal::factory
{
auto Keypair(const api::Session& api, crypto::asymmetric::Role role, crypto::asymmetric::Key&& publicKey,
             crypto::asymmetric::Key&& privateKey) noexcept -> std::unique_ptr<crypto::key::Keypair>
{
    return std::unique_ptr<crypto::key::Keypair>{new (std::nothrow) crypto::key::implementation::Keypair{
        api, role, std::move(publicKey), std::move(privateKey)}};
}
} // namespace kessal::factory
