#pragma once

#include <cstddef>
#include <future>
#include <memory>
#include <mutex>
#include <span>
#include <string_view>

#include "kessal/base/Secret.hpp"
#include "kessal/crypto/Bip32.hpp"
#include "kessal/crypto/Bip32.internal.hpp"
#include "kessal/crypto/Types.hpp"

namespace kessal
{
class Writer;
} // namespace kessal

namespace kessal::api
{
class Crypto;
} // namespace kessal::api

namespace kessal::crypto::implementation
{
class HDNode;
} // namespace kessal::crypto::implementation

namespace kessal::crypto
{
/// The BIP-32 engine of a crypto facade. The blank result (empty secrets made by the library factory) is
/// ready once Init has run; every derivation starts from a copy of it and so waits for Init. After the
/// factory is gone derivations answer that blank result. Each call works on a node of its own.
class Bip32::Imp final : public internal::Bip32
{
public:
    using internal::Bip32::DerivePrivateKey;
    using internal::Bip32::DerivePublicKey;

    [[nodiscard]] auto DeriveKey(EcdsaCurve curve, const base::Secret& seed,
                                 std::span<const Bip32Index> path) const noexcept -> Bip32Key;
    [[nodiscard]] auto DerivePrivateKey(asymmetric::Algorithm type, const protobuf::HDPath& parent,
                                        std::string_view privateKey, std::string_view chainCode,
                                        std::string_view publicKey,
                                        std::span<const Bip32Index> path) const noexcept -> Bip32Key final;
    [[nodiscard]] auto DerivePublicKey(asymmetric::Algorithm type, const protobuf::HDPath& parent,
                                       std::string_view chainCode, std::string_view publicKey,
                                       std::span<const Bip32Index> path) const noexcept -> Bip32Key final;
    [[nodiscard]] auto SeedID(std::string_view preimage) const noexcept -> identifier::HDSeed;
    [[nodiscard]] auto SerializePrivate(Bip32Network version, Bip32Depth depth, Bip32Fingerprint parent,
                                        Bip32Index index, std::string_view chainCode, std::string_view key,
                                        Writer&& out) const noexcept -> bool;
    [[nodiscard]] auto SerializePublic(Bip32Network version, Bip32Depth depth, Bip32Fingerprint parent,
                                       Bip32Index index, std::string_view chainCode, std::string_view key,
                                       Writer&& out) const noexcept -> bool;

    auto Init(const std::shared_ptr<const api::internal::Factory>& factory) noexcept -> void final;

    /// `crypto` must outlive the object.
    explicit Imp(const api::Crypto& crypto) noexcept;
    Imp(const Imp&) = delete;
    Imp(Imp&&) = delete;
    auto operator=(const Imp&) -> Imp& = delete;
    auto operator=(Imp&&) -> Imp& = delete;

    ~Imp() final;

private:
    const api::Crypto& crypto_;
    std::weak_ptr<const api::internal::Factory> factory_;
    std::promise<Bip32Key> blank_promise_;
    std::shared_future<Bip32Key> blank_;
    std::once_flag init_;

    [[nodiscard]] auto blank() const noexcept -> Bip32Key;
    [[nodiscard]] auto derive_existing(bool isPrivate, asymmetric::Algorithm type,
                                       const protobuf::HDPath& parent, std::string_view privateKey,
                                       std::string_view chainCode, std::string_view publicKey,
                                       std::span<const Bip32Index> path) const noexcept -> Bip32Key;
    [[nodiscard]] auto derive_private(implementation::HDNode& node, Bip32Fingerprint& parent,
                                      Bip32Index index) const noexcept -> bool;
    [[nodiscard]] auto derive_public(implementation::HDNode& node, Bip32Fingerprint& parent,
                                     Bip32Index index) const noexcept -> bool;
    [[nodiscard]] auto hmac(implementation::HDNode& node) const noexcept -> bool;
    [[nodiscard]] auto root_node(EcdsaCurve curve, std::string_view entropy, Writer&& privateKey,
                                 Writer&& chainCode, Writer&& publicKey) const noexcept -> bool;
};
} // namespace kessal::crypto

namespace kessal::crypto::implementation
{
/// The working state of one derivation: two node slots of 97 bytes (private key, chain code, compressed
/// public key) that take turns as parent and child, the 37-byte HMAC input and the 64-byte HMAC output, all
/// in locked memory. Next makes the child just written the parent of the next step. One thread.
class HDNode
{
public:
    static constexpr std::size_t key_size_{32};
    static constexpr std::size_t code_size_{32};
    static constexpr std::size_t public_size_{33};
    static constexpr std::size_t data_size_{public_size_ + 4};
    static constexpr std::size_t hash_size_{64};

    /// Writes the final parent slot into `out`: the chain code and, for secp256k1, the private key (after a
    /// private derivation) and the public key as they are. On Ed25519 the private key is expanded as an
    /// Ed25519 seed into the pair written to `out`; without a private key that is impossible. Throws
    /// std::runtime_error on failure, leaving `out` as it was.
    auto Assign(EcdsaCurve curve, bool hasPrivate, Bip32Key& out) const noexcept(false) -> void;
    /// Throws std::runtime_error when a work space lacks its size.
    auto check() const noexcept(false) -> void;
    [[nodiscard]] auto Data() noexcept -> std::span<std::byte>;
    /// The fingerprint of the parent's public key; 0 (after an error line) when it cannot be had.
    [[nodiscard]] auto Fingerprint() const noexcept -> Bip32Fingerprint;
    [[nodiscard]] auto Hash() noexcept -> std::span<std::byte>;
    [[nodiscard]] auto Hash() const noexcept -> std::string_view;
    auto Next() noexcept -> void;

    [[nodiscard]] auto ChildCode() noexcept(false) -> Writer;
    [[nodiscard]] auto ChildPrivate() noexcept(false) -> Writer;
    [[nodiscard]] auto ChildPublic() noexcept(false) -> Writer;
    [[nodiscard]] auto ChildPrivateKey() const noexcept -> std::string_view;
    [[nodiscard]] auto InitCode() noexcept(false) -> Writer;
    [[nodiscard]] auto InitPrivate() noexcept(false) -> Writer;
    [[nodiscard]] auto InitPublic() noexcept(false) -> Writer;
    [[nodiscard]] auto ParentCode() const noexcept -> std::string_view;
    [[nodiscard]] auto ParentPrivate() const noexcept -> std::string_view;
    [[nodiscard]] auto ParentPublic() const noexcept -> std::string_view;

    /// `crypto` (its hash service) must outlive the node.
    explicit HDNode(const api::Crypto& crypto) noexcept(false);
    HDNode(const HDNode&) = delete;
    HDNode(HDNode&&) = delete;
    auto operator=(const HDNode&) -> HDNode& = delete;
    auto operator=(HDNode&&) -> HDNode& = delete;

    ~HDNode();

private:
    static constexpr std::size_t slot_size_{key_size_ + code_size_ + public_size_};
    static constexpr std::size_t code_offset_{key_size_};
    static constexpr std::size_t public_offset_{key_size_ + code_size_};

    base::Secret data_space_;
    base::Secret hash_space_;
    const api::Crypto& crypto_;
    unsigned switch_;
    base::Secret a_;
    base::Secret b_;

    [[nodiscard]] auto child() noexcept -> std::byte*;
    [[nodiscard]] auto child() const noexcept -> const std::byte*;
    [[nodiscard]] auto parent() noexcept -> std::byte*;
    [[nodiscard]] auto parent() const noexcept -> const std::byte*;
};
} // namespace kessal::crypto::implementation
