#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "kessal/crypto/Bip32.hpp"
#include "kessal/crypto/Types.hpp"

namespace kessal
{
class PasswordPrompt;
} // namespace kessal

namespace kessal::api::internal
{
class Factory;
} // namespace kessal::api::internal

namespace kessal::crypto::asymmetric::key
{
class HDPrivate;
} // namespace kessal::crypto::asymmetric::key

namespace kessal::crypto::internal
{
/// BIP-32 as the library sees it: derivation below a node it already has. The node is given by its key
/// material and its own path record; the result's path is that record's children followed by `path`.
/// `type` ED25519 derives as DeriveKey does on Ed25519, every other type on secp256k1. Answers here are
/// those of the blank object: empty key material.
class Bip32
{
public:
    /// Private derivation: `privateKey` and `chainCode` of 32 bytes, `publicKey` of 33 (32 for an ED25519
    /// node, whose public part is its point).
    [[nodiscard]] virtual auto
    DerivePrivateKey([[maybe_unused]] asymmetric::Algorithm type,
                     [[maybe_unused]] const protobuf::HDPath& parent,
                     [[maybe_unused]] std::string_view privateKey,
                     [[maybe_unused]] std::string_view chainCode, [[maybe_unused]] std::string_view publicKey,
                     [[maybe_unused]] std::span<const Bip32Index> path) const noexcept -> Bip32Key
    {
        return blank_key();
    }
    /// Public derivation: no hardened index, and no private key in the result.
    [[nodiscard]] virtual auto
    DerivePublicKey([[maybe_unused]] asymmetric::Algorithm type,
                    [[maybe_unused]] const protobuf::HDPath& parent,
                    [[maybe_unused]] std::string_view chainCode, [[maybe_unused]] std::string_view publicKey,
                    [[maybe_unused]] std::span<const Bip32Index> path) const noexcept -> Bip32Key
    {
        return blank_key();
    }
    /// Private derivation below an HD key along `path`, from the key's own algorithm, path record, private
    /// key (unlocked with the password `reason` obtains), chain code and public key. An Ed25519 key's 64-byte
    /// private key is used by its 32-byte seed half, the value its node was expanded from.
    [[nodiscard]] auto DerivePrivateKey(const asymmetric::key::HDPrivate& parent,
                                        std::span<const Bip32Index> path,
                                        const PasswordPrompt& reason) const noexcept -> Bip32Key;
    /// Public derivation below an HD key along `path`, from its algorithm, path record, chain code and public
    /// key; a hardened index fails.
    [[nodiscard]] auto DerivePublicKey(const asymmetric::key::HDPrivate& parent,
                                       std::span<const Bip32Index> path,
                                       const PasswordPrompt& reason) const noexcept -> Bip32Key;
    /// Keeps a weak reference to the library's object factory. An empty pointer is a broken invariant.
    /// Called once, by the crypto facade.
    virtual auto Init(const std::shared_ptr<const api::internal::Factory>& factory) noexcept -> void;

    Bip32(const Bip32&) = delete;
    Bip32(Bip32&&) = delete;
    auto operator=(const Bip32&) -> Bip32& = delete;
    auto operator=(Bip32&&) -> Bip32& = delete;

    virtual ~Bip32() = default;

protected:
    Bip32() noexcept = default;

private:
    [[nodiscard]] static auto blank_key() noexcept -> Bip32Key;
};
} // namespace kessal::crypto::internal
