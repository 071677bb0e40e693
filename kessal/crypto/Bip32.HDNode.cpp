#include <cstring>
#include <source_location>
#include <stdexcept>
#include <string>

#include "kessal/api/Crypto.hpp"
#include "kessal/api/crypto/Hash.hpp"
#include "kessal/base/Secret.factory.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/crypto/Bip32.imp.hpp"
#include "kessal/crypto/hasher/Basic.hpp"
#include "kessal/crypto/sodium/Sodium.hpp"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::crypto::implementation
{
namespace
{
auto view(const std::byte* data, std::size_t size) noexcept -> std::string_view
{
    return {reinterpret_cast<const char*>(data), size};
}
} // namespace

HDNode::HDNode(const api::Crypto& crypto) noexcept(false)
    : data_space_(factory::Secret(data_size_))
    , hash_space_(factory::Secret(hash_size_))
    , crypto_(crypto)
    , switch_(0)
    , a_(factory::Secret(slot_size_))
    , b_(factory::Secret(slot_size_))
{
    if ((slot_size_ != a_.size()) || (slot_size_ != b_.size())) {
        throw std::runtime_error{"Failed to allocate node space"};
    }
}

auto HDNode::Assign(EcdsaCurve curve, bool hasPrivate, Bip32Key& out) const noexcept(false) -> void
{
    const auto* slot = parent();
    auto privateKey = factory::Secret(0);
    auto publicKey = base::ByteArray{};

    if (EcdsaCurve::ed25519 == curve) {
        // A node without its private key has no Ed25519 seed to expand.
        if ((false == hasPrivate) ||
            (false ==
             sodium::ExpandSeed(view(slot, key_size_), privateKey.WriteInto(), publicKey.WriteInto()))) {
            throw std::runtime_error{"Failed to expand seed"};
        }
    } else {
        if (hasPrivate) { privateKey.Assign(view(slot, key_size_)); }

        publicKey.Assign(view(slot + public_offset_, public_size_));
    }

    auto& [outPrivate, outCode, outPublic, path, parentFingerprint] = out;
    outCode.Assign(view(slot + code_offset_, code_size_));
    outPrivate = std::move(privateKey);
    outPublic = std::move(publicKey);
}

auto HDNode::check() const noexcept(false) -> void
{
    if (data_size_ != data_space_.size()) {
        throw std::runtime_error{"Failed to allocate temporary data space"};
    }

    if (hash_size_ != hash_space_.size()) {
        throw std::runtime_error{"Failed to allocate temporary hash space"};
    }
}

auto HDNode::child() noexcept -> std::byte*
{
    return static_cast<std::byte*>((0u == switch_ % 2u) ? b_.data() : a_.data());
}

auto HDNode::child() const noexcept -> const std::byte*
{
    return static_cast<const std::byte*>((0u == switch_ % 2u) ? b_.data() : a_.data());
}

auto HDNode::ChildCode() noexcept(false) -> Writer
{
    return util::preallocated(code_size_, child() + code_offset_);
}

auto HDNode::ChildPrivate() noexcept(false) -> Writer
{
    return util::preallocated(key_size_, child());
}

auto HDNode::ChildPrivateKey() const noexcept -> std::string_view
{
    return view(child(), key_size_);
}

auto HDNode::ChildPublic() noexcept(false) -> Writer
{
    return util::preallocated(public_size_, child() + public_offset_);
}

auto HDNode::Data() noexcept -> std::span<std::byte>
{
    return data_space_.get();
}

auto HDNode::Fingerprint() const noexcept -> Bip32Fingerprint
{
    const auto key = ParentPublic();

    if (public_size_ != key.size()) {
        util::LogError()(std::source_location::current())("Invalid public key").Flush();

        return 0;
    }

    try {
        auto hasher = crypto_.Hash().HasherBasic(HashType::Bitcoin);
        auto digest = std::string{};

        if ((false == hasher.IsValid()) || (false == hasher(key, util::writer(digest)))) {
            util::LogError()(std::source_location::current())("Failed to calculate public key hash").Flush();

            return 0;
        }

        if (4u > digest.size()) {
            util::LogError()(std::source_location::current())("Failed to set output").Flush();

            return 0;
        }

        const auto* bytes = reinterpret_cast<const unsigned char*>(digest.data());

        return (Bip32Fingerprint{bytes[0]} << 24) | (Bip32Fingerprint{bytes[1]} << 16) |
               (Bip32Fingerprint{bytes[2]} << 8) | Bip32Fingerprint{bytes[3]};
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return 0;
    }
}

auto HDNode::Hash() noexcept -> std::span<std::byte>
{
    return hash_space_.get();
}

auto HDNode::Hash() const noexcept -> std::string_view
{
    return hash_space_.Bytes();
}

auto HDNode::InitCode() noexcept(false) -> Writer
{
    return util::preallocated(code_size_, parent() + code_offset_);
}

auto HDNode::InitPrivate() noexcept(false) -> Writer
{
    return util::preallocated(key_size_, parent());
}

auto HDNode::InitPublic() noexcept(false) -> Writer
{
    return util::preallocated(public_size_, parent() + public_offset_);
}

auto HDNode::Next() noexcept -> void
{
    ++switch_;
}

auto HDNode::parent() noexcept -> std::byte*
{
    return static_cast<std::byte*>((0u == switch_ % 2u) ? a_.data() : b_.data());
}

auto HDNode::parent() const noexcept -> const std::byte*
{
    return static_cast<const std::byte*>((0u == switch_ % 2u) ? a_.data() : b_.data());
}

auto HDNode::ParentCode() const noexcept -> std::string_view
{
    return view(parent() + code_offset_, code_size_);
}

auto HDNode::ParentPrivate() const noexcept -> std::string_view
{
    return view(parent(), key_size_);
}

auto HDNode::ParentPublic() const noexcept -> std::string_view
{
    return view(parent() + public_offset_, public_size_);
}

HDNode::~HDNode() = default;
} // namespace kessal::crypto::implementation
