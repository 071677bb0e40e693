#pragma once

#include <cstdint>

#include "kessal/crypto/asymmetric/Key.internal.hpp"
#include "kessal/crypto/key/Keypair.hpp"
#include "kessal/identity/credential/Base.hpp"

namespace kessal
{
class Signature;
} // namespace kessal

namespace kessal::protobuf
{
class Signature;
} // namespace kessal::protobuf

namespace kessal::identity::credential
{
/// A credential holding the nym's authentication, encryption and signing key pairs.
class Key : virtual public Base
{
public:
    /// The pair of `role` (1 authentication, 2 encryption, 3 signing) whose public key is of `type` (Null:
    /// any). Throws std::out_of_range "wrong key type" otherwise.
    [[nodiscard]] virtual auto GetKeypair(Algorithm type, KeyRole role) const noexcept(false)
        -> const crypto::key::Keypair& = 0;
    [[nodiscard]] virtual auto GetKeypair(KeyRole role) const noexcept(false)
        -> const crypto::key::Keypair& = 0;
    /// Appends the public keys that may have made `signature`: of the pair the letter 'A', 'E' or 'S' names,
    /// or, for '0', of the pair the signature's metadata names. Returns how many were appended.
    [[nodiscard]] virtual auto GetPublicKeysBySignature(crypto::key::Keypair::Keys& output,
                                                        const kessal::Signature& signature,
                                                        char type) const noexcept -> std::int32_t = 0;
    /// Signs with the private key of the authentication (1) or signing (3) pair; the signature names this
    /// credential.
    [[nodiscard]] virtual auto Sign(const GetPreimage& preimage, crypto::SignatureRole role,
                                    protobuf::Signature& signature, const PasswordPrompt& reason,
                                    KeyRole key = KeyRole::Sign,
                                    crypto::HashType hash = crypto::HashType::Error) const noexcept
        -> bool = 0;

    ~Key() override = default;

protected:
    Key() noexcept = default;
};
} // namespace kessal::identity::credential
