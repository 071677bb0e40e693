#include "kessal/crypto/asymmetric/key/HD.imp.hpp"

#include <array>
#include <cstddef>
#include <exception>
#include <memory_resource>
#include <source_location>
#include <stdexcept>
#include <utility>
#include <vector>

#include "kessal/api/Crypto.internal.hpp"
#include "kessal/api/Session.hpp"
#include "kessal/api/crypto/Symmetric.internal.hpp"
#include "kessal/api/session/Crypto.hpp"
#include "kessal/api/session/Factory.hpp"
#include "kessal/base/Data.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/crypto/Bip32.internal.hpp"
#include "kessal/crypto/EcdsaProvider.hpp"
#include "kessal/crypto/asymmetric/key/Ed25519.factory.hpp"
#include "kessal/crypto/asymmetric/key/Secp256k1.factory.hpp"
#include "kessal/crypto/symmetric/Key.hpp"
#include "kessal/crypto/symmetric/Key.internal.hpp"
#include "kessal/identifier/Generic.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/protobuf/AsymmetricKey.pb.h"
#include "kessal/protobuf/Ciphertext.pb.h"
#include "kessal/protobuf/HDPath.pb.h"
#include "kessal/protobuf/SymmetricKey.pb.h"
#include "kessal/util/Logger.hpp"

namespace kessal::crypto::asymmetric::key::implementation
{
namespace
{
// The versions of the extended keys of the Bitcoin main network, written whatever chain the key serves.
constexpr auto xprv_version_ = Bip32Network{0x0488ADE4};
constexpr auto xpub_version_ = Bip32Network{0x0488B21E};
constexpr auto max_depth_ = std::size_t{255};

using util::log_error;

auto record_path(const protobuf::AsymmetricKey& serialized) noexcept(false)
    -> std::shared_ptr<const protobuf::HDPath>
{
    if (false == serialized.has_path()) { return {}; }

    return std::make_shared<const protobuf::HDPath>(serialized.path());
}

auto record_chain_code(const protobuf::AsymmetricKey& serialized) noexcept(false)
    -> std::unique_ptr<const protobuf::Ciphertext>
{
    if (false == serialized.has_chaincode()) { return {}; }

    return std::make_unique<const protobuf::Ciphertext>(serialized.chaincode());
}

auto require_chain_code(std::unique_ptr<const protobuf::Ciphertext> encrypted) noexcept(false)
    -> std::unique_ptr<const protobuf::Ciphertext>
{
    if (false == bool(encrypted)) { throw std::runtime_error{"Failed to encrypt chain code"}; }

    return encrypted;
}
} // namespace

// The source's changeable state, read at once under its lock.
struct HD::Snapshot
{
    Path_p path_;
    Chaincode_p chain_code_;
    base::Secret plaintext_;
};

HD::HD(const api::Session& api, const crypto::EcdsaProvider& ecdsa,
       const protobuf::AsymmetricKey& serializedKey, allocator_type alloc) noexcept(false)
    : asymmetric::KeyPrivate(alloc)
    , EllipticCurvePrivate(alloc)
    , HDPrivate(alloc)
    , implementation::EllipticCurve(api, ecdsa, serializedKey, alloc)
    , path_(record_path(serializedKey))
    , chain_code_(record_chain_code(serializedKey))
    , plaintext_chain_code_(api.Factory().Secret(0))
    , parent_(serializedKey.bip32_parent())
{}

HD::HD(const api::Session& api, const crypto::EcdsaProvider& ecdsa, asymmetric::Algorithm keyType,
       asymmetric::Role role, std::uint32_t version, symmetric::Key& sessionKey, const PasswordPrompt& reason,
       allocator_type alloc) noexcept(false)
    : asymmetric::KeyPrivate(alloc)
    , EllipticCurvePrivate(alloc)
    , HDPrivate(alloc)
    , implementation::EllipticCurve(api, ecdsa, keyType, role, version, sessionKey, reason, alloc)
    , path_()
    , chain_code_()
    , plaintext_chain_code_(api.Factory().Secret(0))
    , parent_(0)
{}

HD::HD(const api::Session& api, const crypto::EcdsaProvider& ecdsa, asymmetric::Algorithm keyType,
       const base::Secret& privateKey, const base::Data& publicKey, asymmetric::Role role,
       std::uint32_t version, symmetric::Key& sessionKey, const PasswordPrompt& reason,
       allocator_type alloc) noexcept(false)
    : asymmetric::KeyPrivate(alloc)
    , EllipticCurvePrivate(alloc)
    , HDPrivate(alloc)
    , implementation::EllipticCurve(api, ecdsa, keyType, privateKey, publicKey, role, version, sessionKey,
                                    reason, alloc)
    , path_()
    , chain_code_()
    , plaintext_chain_code_(api.Factory().Secret(0))
    , parent_(0)
{}

HD::HD(const api::Session& api, const crypto::EcdsaProvider& ecdsa, asymmetric::Algorithm keyType,
       const base::Secret& privateKey, const base::Secret& chainCode, const base::Data& publicKey,
       const protobuf::HDPath& path, Bip32Fingerprint parent, asymmetric::Role role, std::uint32_t version,
       symmetric::Key& sessionKey, const PasswordPrompt& reason, allocator_type alloc) noexcept(false)
    : asymmetric::KeyPrivate(alloc)
    , EllipticCurvePrivate(alloc)
    , HDPrivate(alloc)
    , implementation::EllipticCurve(api, ecdsa, keyType, privateKey, publicKey, role, version, sessionKey,
                                    reason, alloc)
    , path_(std::make_shared<const protobuf::HDPath>(path))
    , chain_code_(require_chain_code(encrypt_key(chainCode.Bytes(), false, sessionKey, reason)))
    , plaintext_chain_code_(chainCode)
    , parent_(parent)
{
    if ((false == bool(path_)) || (false == bool(chain_code_))) {
        throw std::runtime_error{"Failed to instantiate path or chain code"};
    }
}

HD::HD(const api::Session& api, const crypto::EcdsaProvider& ecdsa, asymmetric::Algorithm keyType,
       const base::Secret& privateKey, const base::Secret& chainCode, const base::Data& publicKey,
       const protobuf::HDPath& path, Bip32Fingerprint parent, asymmetric::Role role, std::uint32_t version,
       allocator_type alloc) noexcept(false)
    : asymmetric::KeyPrivate(alloc)
    , EllipticCurvePrivate(alloc)
    , HDPrivate(alloc)
    , implementation::EllipticCurve(api, ecdsa, keyType, privateKey, publicKey, role, version, alloc)
    , path_(std::make_shared<const protobuf::HDPath>(path))
    , chain_code_()
    , plaintext_chain_code_(chainCode)
    , parent_(parent)
{}

HD::HD(const HD& rhs, allocator_type alloc) noexcept(false)
    : HD(rhs, rhs.snapshot(), alloc)
{}

HD::HD(const HD& rhs, Snapshot&& snapshot, allocator_type alloc) noexcept(false)
    : asymmetric::KeyPrivate(alloc)
    , EllipticCurvePrivate(alloc)
    , HDPrivate(alloc)
    , implementation::EllipticCurve(rhs, alloc)
    , path_(std::move(snapshot.path_))
    , chain_code_(std::move(snapshot.chain_code_))
    , plaintext_chain_code_(std::move(snapshot.plaintext_))
    , parent_(rhs.parent_)
{}

HD::HD(const HD& rhs, std::string_view newPublic, allocator_type alloc) noexcept(false)
    : asymmetric::KeyPrivate(alloc)
    , EllipticCurvePrivate(alloc)
    , HDPrivate(alloc)
    , implementation::EllipticCurve(rhs, newPublic, alloc)
    , path_()
    , chain_code_()
    , plaintext_chain_code_(rhs.api_.Factory().Secret(0))
    , parent_(0)
{}

HD::HD(const HD& rhs, base::Secret&& newSecretKey, allocator_type alloc) noexcept(false)
    : asymmetric::KeyPrivate(alloc)
    , EllipticCurvePrivate(alloc)
    , HDPrivate(alloc)
    , implementation::EllipticCurve(rhs, std::move(newSecretKey), alloc)
    , path_()
    , chain_code_()
    , plaintext_chain_code_(rhs.api_.Factory().Secret(0))
    , parent_(0)
{}

auto HD::snapshot() const noexcept(false) -> Snapshot
{
    auto lock = Lock{lock_};
    auto path = path_ ? std::make_shared<const protobuf::HDPath>(*path_) : Path_p{};
    auto code = chain_code_ ? std::make_unique<const protobuf::Ciphertext>(*chain_code_) : Chaincode_p{};

    return Snapshot{std::move(path), std::move(code), plaintext_chain_code_};
}

auto HD::Chaincode(const PasswordPrompt& reason) const noexcept -> std::string_view
{
    auto lock = Lock{lock_};

    return chaincode(lock, reason);
}

auto HD::chaincode(const Lock& lock, const PasswordPrompt& reason) const noexcept -> std::string_view
{
    try {
        return get_chain_code(lock, reason).Bytes();
    } catch (const std::exception& e) {
        log_error(e.what());

        return {};
    }
}

auto HD::ChildKey(Bip32Index index, const PasswordPrompt& reason, allocator_type alloc) const noexcept
    -> key::HD
{
    try {
        const auto hasPrivate = [&] {
            auto lock = Lock{lock_};

            return has_private(lock);
        }();
        const auto& bip32 = api_.Crypto().BIP32().Internal();
        const auto indexes = std::array<Bip32Index, 1>{index};
        const auto derived = hasPrivate ? bip32.DerivePrivateKey(*this, indexes, reason)
                                        : bip32.DerivePublicKey(*this, indexes, reason);
        const auto& [privateKey, chainCode, publicKey, fullPath, parent] = derived;

        // A failed derivation leaves no key material; a child made of it would pass for a key.
        if (publicKey.empty()) { throw std::runtime_error{"Failed to derive child key"}; }

        auto path = protobuf::HDPath{};

        {
            auto lock = Lock{lock_};

            if (path_) {
                path = *path_;
                path.add_child(index);
            }
        }

        static const auto blank = api_.Factory().Secret(0);
        const auto& secret = hasPrivate ? privateKey : blank;
        const auto& ecdsa = api_.Crypto().Internal().EllipticProvider(type_);

        switch (type_) {
        case asymmetric::Algorithm::Secp256k1: {
            return factory::Secp256k1Key(api_, ecdsa, secret, chainCode, publicKey, path, parent, role_,
                                         version_, reason, alloc);
        }
        case asymmetric::Algorithm::ED25519: {
            return factory::Ed25519Key(api_, ecdsa, secret, chainCode, publicKey, path, parent, role_,
                                       version_, reason, alloc);
        }
        default: {
            throw std::runtime_error{"Unsupported key type"};
        }
        }
    } catch (const std::exception& e) {
        log_error(e.what());

        return key::HD{alloc};
    }
}

auto HD::Depth() const noexcept -> int
{
    auto lock = Lock{lock_};

    if (false == bool(path_)) { return -1; }

    return path_->child_size();
}

auto HD::erase_private_data(const Lock& lock) -> void
{
    implementation::EllipticCurve::erase_private_data(lock);
    path_.reset();
    chain_code_.reset();
    plaintext_chain_code_.clear();
}

auto HD::Fingerprint() const noexcept -> Bip32Fingerprint
{
    return CalculateFingerprint(api_.Crypto().Hash(), key_.Bytes());
}

auto HD::get_chain_code(const Lock& lock, const PasswordPrompt& reason) const noexcept(false) -> base::Secret&
{
    if (false == plaintext_chain_code_.empty()) { return plaintext_chain_code_; }

    if (nullptr == encrypted_key_) { throw std::runtime_error{"Missing encrypted private key"}; }

    if (nullptr == chain_code_) { throw std::runtime_error{"Missing encrypted chain code"}; }

    decrypt(lock, *chain_code_, plaintext_chain_code_, reason, "Failed to decrypt chain code");

    return plaintext_chain_code_;
}

auto HD::get_params(const Lock&) const noexcept -> std::tuple<bool, Bip32Depth, Bip32Index>
{
    if (false == bool(path_)) {
        log_error("missing path");

        return {false, 0, 0};
    }

    const auto count = static_cast<std::size_t>(path_->child_size());

    if (max_depth_ < count) {
        util::LogError()(std::source_location::current())("Invalid depth (")(count)(")").Flush();

        return {false, 0, 0};
    }

    const auto index = (0u == count) ? Bip32Index{0} : path_->child(path_->child_size() - 1);

    return {true, static_cast<Bip32Depth>(count), index};
}

auto HD::Path() const noexcept -> std::string
{
    try {
        // Formatting asks the crypto facade for the seed's text form: done on a copy, without the lock.
        const auto path = [&]() -> Path_p {
            auto lock = Lock{lock_};

            return path_;
        }();
        auto out = std::string{};

        if ((false == bool(path)) || (false == path->has_seed())) { return out; }

        out = identifier::IdentifierFromProtobuf(path->seed()).asBase58(api_.Crypto());

        for (const auto index : path->child()) {
            out.append(" / ");

            if (bip32_hardened_ <= index) {
                out.append(std::to_string(index ^ bip32_hardened_)).append("'");
            } else {
                out.append(std::to_string(index));
            }
        }

        return out;
    } catch (const std::exception& e) {
        log_error(e.what());

        return {};
    }
}

auto HD::Path(protobuf::HDPath& output) const noexcept -> bool
{
    try {
        auto lock = Lock{lock_};

        if (path_) {
            output = *path_;

            return true;
        }
    } catch (const std::exception& e) {
        log_error(e.what());

        return false;
    }

    log_error("HDPath not instantiated.");

    return false;
}

auto HD::serialize(const Lock& lock, protobuf::AsymmetricKey& output) const noexcept -> bool
{
    if (false == implementation::EllipticCurve::serialize(lock, output)) { return false; }

    try {
        if (has_private(lock)) {
            if (path_) { *output.mutable_path() = *path_; }

            if (chain_code_) { *output.mutable_chaincode() = *chain_code_; }
        }

        if (2u <= version_) { output.set_bip32_parent(parent_); }
    } catch (const std::exception& e) {
        log_error(e.what());

        return false;
    }

    return true;
}

auto HD::serialize_extended(bool isPrivate, const PasswordPrompt& reason, Writer&& output) const noexcept
    -> bool
{
    auto lock = Lock{lock_};
    const auto [valid, depth, index] = get_params(lock);

    if (false == valid) { return false; }

    const auto code = chaincode(lock, reason);
    const auto& bip32 = api_.Crypto().BIP32();

    if (isPrivate) {
        return bip32.SerializePrivate(xprv_version_, depth, parent_, index, code, private_key(lock, reason),
                                      std::move(output));
    }

    return bip32.SerializePublic(xpub_version_, depth, parent_, index, code, key_.Bytes(), std::move(output));
}

auto HD::Xprv(const PasswordPrompt& reason, Writer&& output) const noexcept -> bool
{
    return serialize_extended(true, reason, std::move(output));
}

auto HD::Xpub(const PasswordPrompt& reason, Writer&& output) const noexcept -> bool
{
    return serialize_extended(false, reason, std::move(output));
}

HD::~HD() = default;
} // namespace kessal::crypto::asymmetric::key::implementation
