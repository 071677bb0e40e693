#include "kessal/crypto/key/Keypair.hpp"

#include <new>
#include <stdexcept>

#include "kessal/crypto/asymmetric/Key.hpp"
#include "kessal/crypto/key/Keypair.factory.hpp"
#include "kessal/protobuf/AsymmetricKey.pb.h"

namespace kessal::crypto::key
{
auto Keypair::Blank() noexcept -> const Keypair&
{
    static const auto null = Keypair{};

    return null;
}

Keypair::operator bool() const noexcept
{
    return false;
}

auto Keypair::CheckCapability(identity::NymCapability) const noexcept -> bool
{
    return false;
}

auto Keypair::GetPrivateKey() const noexcept(false) -> const asymmetric::Key&
{
    return asymmetric::Key::Blank();
}

auto Keypair::GetPublicKey() const noexcept(false) -> const asymmetric::Key&
{
    return asymmetric::Key::Blank();
}

auto Keypair::GetPublicKeyBySignature(Keys&, const Signature&, bool) const noexcept -> std::int32_t
{
    return 0;
}

auto Keypair::Serialize(protobuf::AsymmetricKey&, bool) const noexcept -> bool
{
    return false;
}

auto Keypair::GetTransportKey(base::Data&, base::Secret&, const PasswordPrompt&) const noexcept -> bool
{
    return false;
}

Keypair::~Keypair() = default;

auto Keypair::clone() const noexcept(false) -> std::unique_ptr<Keypair>
{
    return std::make_unique<blank::Keypair>();
}
} // namespace kessal::crypto::key

namespace kessal::crypto::key::blank
{
auto Keypair::GetPrivateKey() const noexcept(false) -> const asymmetric::Key&
{
    throw std::runtime_error{""};
}

auto Keypair::GetPublicKey() const noexcept(false) -> const asymmetric::Key&
{
    throw std::runtime_error{""};
}

auto Keypair::Serialize(protobuf::AsymmetricKey& output, bool) const noexcept -> bool
{
    output.Clear();

    return false;
}

auto Keypair::clone() const noexcept(false) -> std::unique_ptr<key::Keypair>
{
    return std::make_unique<Keypair>();
}
} // namespace kessal::crypto::key::blank

namespace kessal::factory
{
auto Keypair() noexcept -> std::unique_ptr<crypto::key::Keypair>
{
    return std::unique_ptr<crypto::key::Keypair>{new (std::nothrow) crypto::key::blank::Keypair{}};
}
} // namespace kessal::factory
