#include "kessal/crypto/Bip32.imp.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <exception>
#include <source_location>
#include <stdexcept>
#include <utility>

#include "kessal/api/Crypto.hpp"
#include "kessal/api/Crypto.internal.hpp"
#include "kessal/api/Factory.internal.hpp"
#include "kessal/api/crypto/Encode.internal.hpp"
#include "kessal/api/crypto/Hash.hpp"
#include "kessal/base/Secret.factory.hpp"
#include "kessal/core/WriteBuffer.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/crypto/Bip32.factory.hpp"
#include "kessal/crypto/EcdsaProvider.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/protobuf/HDPath.pb.h"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::crypto
{
namespace
{
using implementation::HDNode;

// The HMAC key of every root node, on both curves.
constexpr auto root_key_ = std::string_view{"Bitcoin seed"};
constexpr auto min_entropy_ = std::size_t{16};
constexpr auto max_entropy_ = std::size_t{64};
constexpr auto extended_size_ = std::size_t{78};

auto fail(const char* text, const std::source_location& location = std::source_location::current()) noexcept
    -> bool
{
    util::LogError()(location)(text).Flush();

    return false;
}

// The curve's provider of root public keys.
auto provider(const api::Crypto& crypto, EcdsaCurve curve) noexcept -> const EcdsaProvider&
{
    using enum asymmetric::Algorithm;

    switch (curve) {
    case EcdsaCurve::secp256k1:
        return crypto.Internal().EllipticProvider(Secp256k1);
    case EcdsaCurve::ed25519:
        return crypto.Internal().EllipticProvider(ED25519);
    case EcdsaCurve::invalid:
    default:
        return crypto.Internal().EllipticProvider(Error);
    }
}

// Child steps use the secp256k1 arithmetic whatever the curve.
auto arithmetic(const api::Crypto& crypto) noexcept -> const EcdsaProvider&
{
    return crypto.Internal().EllipticProvider(asymmetric::Algorithm::Secp256k1);
}

auto curve_of(asymmetric::Algorithm type) noexcept -> EcdsaCurve
{
    return (asymmetric::Algorithm::ED25519 == type) ? EcdsaCurve::ed25519 : EcdsaCurve::secp256k1;
}

auto put_big_endian(std::uint32_t value, std::byte* out) noexcept -> void
{
    out[0] = std::byte(value >> 24);
    out[1] = std::byte(value >> 16);
    out[2] = std::byte(value >> 8);
    out[3] = std::byte(value);
}

// Copies exactly `size` bytes into a node part; any other length is refused.
auto init_part(std::string_view value, std::size_t size, Writer&& out) noexcept -> bool
{
    if (size != value.size()) { return false; }

    auto buffer = out.Reserve(size);

    if (false == buffer.IsValid(size)) { return false; }

    std::memcpy(buffer.data(), value.data(), size);

    return true;
}
} // namespace

Bip32::Imp::Imp(const api::Crypto& crypto) noexcept
    : crypto_(crypto)
    , factory_()
    , blank_promise_()
    , blank_(blank_promise_.get_future().share())
    , init_()
{}

auto Bip32::Imp::blank() const noexcept -> Bip32Key
{
    return blank_.get();
}

auto Bip32::Imp::DeriveKey(EcdsaCurve curve, const base::Secret& seed,
                           std::span<const Bip32Index> path) const noexcept -> Bip32Key
{
    auto out = blank();
    const auto factory = factory_.lock();

    if (false == bool(factory)) { return out; }

    auto& [privateKey, chainCode, publicKey, fullPath, parent] = out;
    fullPath.assign(path.begin(), path.end());

    try {
        auto node = HDNode{crypto_};

        if (false == root_node(curve, seed.Bytes(), node.InitPrivate(), node.InitCode(), node.InitPublic())) {
            throw std::runtime_error{"Failed to derive root node"};
        }

        node.check();

        for (const auto index : path) {
            if (false == derive_private(node, parent, index)) {
                throw std::runtime_error{"Failed to derive child node"};
            }
        }

        node.Assign(curve, true, out);
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();
    }

    return out;
}

auto Bip32::Imp::DerivePrivateKey(asymmetric::Algorithm type, const protobuf::HDPath& parent,
                                  std::string_view privateKey, std::string_view chainCode,
                                  std::string_view publicKey, std::span<const Bip32Index> path) const noexcept
    -> Bip32Key
{
    return derive_existing(true, type, parent, privateKey, chainCode, publicKey, path);
}

auto Bip32::Imp::DerivePublicKey(asymmetric::Algorithm type, const protobuf::HDPath& parent,
                                 std::string_view chainCode, std::string_view publicKey,
                                 std::span<const Bip32Index> path) const noexcept -> Bip32Key
{
    return derive_existing(false, type, parent, {}, chainCode, publicKey, path);
}

auto Bip32::Imp::derive_existing(bool isPrivate, asymmetric::Algorithm type,
                                 const protobuf::HDPath& parentPath, std::string_view privateKey,
                                 std::string_view chainCode, std::string_view publicKey,
                                 std::span<const Bip32Index> path) const noexcept -> Bip32Key
{
    auto out = blank();
    auto& [outPrivate, outCode, outPublic, fullPath, parent] = out;

    try {
        fullPath.assign(parentPath.child().begin(), parentPath.child().end());
        fullPath.insert(fullPath.end(), path.begin(), path.end());
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return out;
    }

    const auto factory = factory_.lock();

    if (false == bool(factory)) { return out; }

    const auto curve = curve_of(type);
    // An Ed25519 node's public part is its 32-byte point followed by a zero byte, as at the root.
    const auto publicSize = ((EcdsaCurve::ed25519 == curve) && (HDNode::key_size_ == publicKey.size()))
                                ? HDNode::key_size_
                                : HDNode::public_size_;

    try {
        auto node = HDNode{crypto_};

        if (isPrivate && (false == init_part(privateKey, HDNode::key_size_, node.InitPrivate()))) {
            throw std::runtime_error{"Failed to initialize private key"};
        }

        if (false == init_part(chainCode, HDNode::code_size_, node.InitCode())) {
            throw std::runtime_error{"Failed to initialize chain code"};
        }

        if (false == init_part(publicKey, publicSize, node.InitPublic())) {
            throw std::runtime_error{"Failed to initialize public key"};
        }

        node.check();

        for (const auto index : path) {
            const auto derived =
                isPrivate ? derive_private(node, parent, index) : derive_public(node, parent, index);

            if (false == derived) { throw std::runtime_error{"Failed to derive child node"}; }
        }

        node.Assign(curve, isPrivate, out);
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();
    }

    return out;
}

auto Bip32::Imp::derive_private(HDNode& node, Bip32Fingerprint& parent, Bip32Index index) const noexcept
    -> bool
{
    parent = node.Fingerprint();
    auto data = node.Data();

    if (bip32_hardened_ <= index) {
        const auto key = node.ParentPrivate();
        data[0] = std::byte{0};
        std::memcpy(data.data() + 1, key.data(), key.size());
    } else {
        const auto key = node.ParentPublic();
        std::memcpy(data.data(), key.data(), key.size());
    }

    put_big_endian(index, data.data() + HDNode::public_size_);

    if (false == hmac(node)) { return fail("Failed to calculate hash"); }

    const auto& ecdsa = arithmetic(crypto_);
    const auto hash = std::as_const(node).Hash();

    try {
        if (false ==
            ecdsa.ScalarAdd(node.ParentPrivate(), hash.substr(0, HDNode::key_size_), node.ChildPrivate())) {
            return fail("Invalid scalar");
        }

        if (false == ecdsa.ScalarMultiplyBase(node.ChildPrivateKey(), node.ChildPublic())) {
            return fail("Failed to calculate public key");
        }

        if (false == init_part(hash.substr(HDNode::key_size_), HDNode::code_size_, node.ChildCode())) {
            return fail("Failed to copy chain code");
        }
    } catch (const std::exception& e) {
        return fail(e.what());
    }

    node.Next();

    return true;
}

auto Bip32::Imp::derive_public(HDNode& node, Bip32Fingerprint& parent, Bip32Index index) const noexcept
    -> bool
{
    parent = node.Fingerprint();

    if (bip32_hardened_ <= index) { return fail("Hardened public derivation is not possible"); }

    auto data = node.Data();
    const auto key = node.ParentPublic();
    std::memcpy(data.data(), key.data(), key.size());
    put_big_endian(index, data.data() + HDNode::public_size_);

    if (false == hmac(node)) { return fail("Failed to calculate hash"); }

    const auto& ecdsa = arithmetic(crypto_);
    const auto hash = std::as_const(node).Hash();

    try {
        if (false ==
            ecdsa.PubkeyAdd(node.ParentPublic(), hash.substr(0, HDNode::key_size_), node.ChildPublic())) {
            return fail("Failed to calculate public key");
        }

        if (false == init_part(hash.substr(HDNode::key_size_), HDNode::code_size_, node.ChildCode())) {
            return fail("Failed to copy chain code");
        }
    } catch (const std::exception& e) {
        return fail(e.what());
    }

    node.Next();

    return true;
}

// The hash space gets HMAC-SHA512 of the data space under the parent chain code.
auto Bip32::Imp::hmac(HDNode& node) const noexcept -> bool
{
    try {
        auto hash = node.Hash();
        const auto data = node.Data();

        return crypto_.Hash().HMAC(HashType::Sha512, node.ParentCode(), util::reader(data),
                                   util::preallocated(hash.size(), hash.data()));
    } catch (...) {
        return false;
    }
}

auto Bip32::Imp::Init(const std::shared_ptr<const api::internal::Factory>& factory) noexcept -> void
{
    if (false == bool(factory)) { util::broken_invariant("the BIP-32 service has the library factory"); }

    std::call_once(init_, [&] {
        factory_ = factory;
        blank_promise_.set_value(Bip32Key{factory->Secret(0), factory->Secret(0), base::ByteArray{},
                                          Bip32Path{}, Bip32Fingerprint{0}});
    });
}

auto Bip32::Imp::root_node(EcdsaCurve curve, std::string_view entropy, Writer&& privateKey,
                           Writer&& chainCode, Writer&& publicKey) const noexcept -> bool
{
    if ((min_entropy_ > entropy.size()) || (max_entropy_ < entropy.size())) {
        util::LogError()(std::source_location::current())("Invalid entropy size (")(entropy.size())(")")
            .Flush();

        return false;
    }

    auto key = privateKey.Reserve(HDNode::key_size_);
    auto code = chainCode.Reserve(HDNode::code_size_);

    if ((false == key.IsValid(HDNode::key_size_)) || (false == code.IsValid(HDNode::code_size_))) {
        return fail("failed to allocate output space");
    }

    auto hash = factory::Secret(0);

    try {
        if (false == crypto_.Hash().HMAC(HashType::Sha512, root_key_, entropy, hash.WriteInto())) {
            return fail("Failed to instantiate root node");
        }
    } catch (...) {
        return fail("Failed to instantiate root node");
    }

    if (HDNode::hash_size_ != hash.size()) { util::broken_invariant("HMAC-SHA512 gives 64 bytes"); }

    const auto bytes = hash.Bytes();
    std::memcpy(key.data(), bytes.data(), HDNode::key_size_);
    std::memcpy(code.data(), bytes.data() + HDNode::key_size_, HDNode::code_size_);

    if (false == provider(crypto_, curve)
                     .ScalarMultiplyBase(bytes.substr(0, HDNode::key_size_), std::move(publicKey))) {
        return fail("Failed to calculate root public key");
    }

    return true;
}

auto Bip32::Imp::SeedID(std::string_view preimage) const noexcept -> identifier::HDSeed
{
    if (false == bool(factory_.lock())) {
        util::broken_invariant("the library factory outlives the BIP-32 service");
    }

    return identifier::SeedIDFromPreimage(preimage);
}

auto Bip32::Imp::SerializePrivate(Bip32Network version, Bip32Depth depth, Bip32Fingerprint parent,
                                  Bip32Index index, std::string_view chainCode, std::string_view key,
                                  Writer&& out) const noexcept -> bool
{
    if (HDNode::key_size_ != key.size()) {
        util::LogError()(std::source_location::current())("Invalid key size (")(key.size())(")").Flush();

        return false;
    }

    try {
        auto padded = factory::Secret(HDNode::public_size_);
        std::memcpy(static_cast<std::byte*>(padded.data()) + 1, key.data(), key.size());

        return SerializePublic(version, depth, parent, index, chainCode, padded.Bytes(), std::move(out));
    } catch (const std::exception& e) {
        return fail(e.what());
    }
}

auto Bip32::Imp::SerializePublic(Bip32Network version, Bip32Depth depth, Bip32Fingerprint parent,
                                 Bip32Index index, std::string_view chainCode, std::string_view key,
                                 Writer&& out) const noexcept -> bool
{
    if (HDNode::public_size_ != key.size()) {
        util::LogError()(std::source_location::current())("Invalid key size (")(key.size())(")").Flush();

        return false;
    }

    if (HDNode::code_size_ != chainCode.size()) {
        util::LogError()(std::source_location::current())("Invalid chain code size (")(chainCode.size())(")")
            .Flush();

        return false;
    }

    try {
        // Private key material passes through here: keep the record in locked memory.
        auto record = factory::Secret(extended_size_);
        auto* i = static_cast<std::byte*>(record.data());
        put_big_endian(version, i);
        i += 4;
        *i++ = std::byte{depth};
        put_big_endian(parent, i);
        i += 4;
        put_big_endian(index, i);
        i += 4;
        std::memcpy(i, chainCode.data(), chainCode.size());
        i += chainCode.size();
        std::memcpy(i, key.data(), key.size());
        i += key.size();
        const auto size = static_cast<std::size_t>(i - static_cast<std::byte*>(record.data()));

        if (extended_size_ != size) {
            util::broken_invariant_stream()("Invalid extended key size (")(size)(")").Abort();
        }

        return crypto_.Encode().InternalEncode().SecretBase58CheckEncode(record.Bytes(), std::move(out));
    } catch (const std::exception& e) {
        return fail(e.what());
    }
}

Bip32::Imp::~Imp() = default;
} // namespace kessal::crypto

namespace kessal::factory
{
auto Bip32(const api::Crypto& crypto) noexcept -> crypto::Bip32
{
    return crypto::Bip32{std::make_unique<crypto::Bip32::Imp>(crypto)};
}
} // namespace kessal::factory
