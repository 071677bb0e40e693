#include "kessal/core/crypto/PaymentCode.imp.hpp"

#include <algorithm>
#include <cstring>
#include <new>
#include <optional>
#include <source_location>
#include <stdexcept>
#include <string>
#include <utility>

#include "kessal/api/Crypto.internal.hpp"
#include "kessal/api/Session.hpp"
#include "kessal/api/crypto/Asymmetric.hpp"
#include "kessal/api/crypto/Encode.hpp"
#include "kessal/api/crypto/Hash.hpp"
#include "kessal/api/crypto/Util.hpp"
#include "kessal/api/session/Crypto.hpp"
#include "kessal/base/Secret.factory.hpp"
#include "kessal/blockchain/params/Chains.hpp"
#include "kessal/core/PasswordPrompt.hpp"
#include "kessal/core/WriteBuffer.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/core/crypto/PaymentCode.factory.hpp"
#include "kessal/crypto/Secp256k1.hpp"
#include "kessal/crypto/Types.hpp"
#include "kessal/crypto/asymmetric/key/EllipticCurve.hpp"
#include "kessal/crypto/asymmetric/key/HD.hpp"
#include "kessal/crypto/asymmetric/key/Secp256k1.factory.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/protobuf/PaymentCode.pb.h"
#include "kessal/protobuf/syntax/Check.hpp"
#include "kessal/protobuf/syntax/Declarations.hpp"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::implementation
{
namespace detail
{

// The coin type a version 3 channel uses when the chain has none: it never derives a key.
constexpr auto unknown_coin = std::uint32_t{0xffffffff};

// The chain's BIP-44 coin type from the chain table; none for a chain it does not define.
auto coin_type(blockchain::Type chain) noexcept -> std::optional<std::uint32_t>
{
    try {
        return blockchain::params::Chains().at(chain).bip44_code;
    } catch (...) {
        return std::nullopt;
    }
}

auto blank_key() noexcept -> crypto::asymmetric::key::EllipticCurve
{
    return crypto::asymmetric::key::EllipticCurve{crypto::asymmetric::key::EllipticCurve::Blank()};
}

auto byte_at(std::string_view bytes, std::size_t position) noexcept -> std::uint8_t
{
    return static_cast<std::uint8_t>(bytes[position]);
}

[[noreturn]] auto fail(const char* text) noexcept(false) -> void
{
    throw std::runtime_error{text};
}

auto copy_to(std::string_view bytes, Writer&& destination) noexcept -> bool
{
    auto buffer = destination.Reserve(bytes.size());

    if (false == buffer.IsValid(bytes.size())) { return false; }

    std::memcpy(buffer.data(), bytes.data(), bytes.size());

    return true;
}

auto log_error(std::string_view text, const std::source_location& location) noexcept -> void
{
    util::LogError()(location)(text).Flush();
}

auto sha256d(const api::Session& api, std::string_view key) noexcept -> std::string
{
    auto out = std::string{};
    auto hasher = api.Crypto().Hash().HasherBasic(crypto::HashType::Sha256D);

    if ((false == hasher.IsValid()) || (false == hasher(key, util::writer(out)))) { return {}; }

    return out.substr(0u, chain_code_size);
}

auto parse_preimage(const api::Session& api, std::string_view preimage) noexcept -> kessal::PaymentCode
{
    return kessal::PaymentCode{new (std::nothrow) PaymentCode{
        api, byte_at(preimage, 0u), bitmessage_bit == (byte_at(preimage, 1u) & bitmessage_bit),
        preimage.substr(2u, key_size), preimage.substr(2u + key_size, chain_code_size),
        byte_at(preimage, 67u), byte_at(preimage, 68u)}};
}
auto effective_version(std::uint8_t requested, std::uint8_t allowed) noexcept(false) -> std::uint8_t
{
    const auto version = (0u == requested) ? allowed : requested;

    if (version > allowed) {
        throw std::runtime_error{"Requested version (" + std::to_string(version) +
                                 ") is higher than allowed (" + std::to_string(allowed) + ")"};
    }

    return version;
}

auto check_remote(const identifier::Nym& local, const kessal::PaymentCode& remote) noexcept(false) -> void
{
    if (false == remote.Key().IsValid()) { fail("remote payment code key is invalid"); }
    if (local.Bytes() == remote.ID().Bytes()) {
        fail("remote payment code must be different than local payment code");
    }
}

auto child(const crypto::asymmetric::key::HD& key, crypto::Bip32Index index, const PasswordPrompt& reason,
           const char* missing, const char* failed) noexcept(false) -> crypto::asymmetric::key::HD
{
    if (false == key.IsValid()) { fail(missing); }

    auto out = key.ChildKey(index, reason);

    if (false == out.IsValid()) { fail(failed); }

    return out;
}
} // namespace detail

using namespace detail;

PaymentCode::PaymentCode(const api::Session& api, std::uint8_t version, bool hasBitmessage,
                         std::string_view pubkey, std::string_view chaincode, std::uint8_t bitmessageVersion,
                         std::uint8_t bitmessageStream, crypto::asymmetric::key::Secp256k1&& key) noexcept
    : api_(api)
    , version_(version)
    , hasBitmessage_(hasBitmessage)
    , pubkey_(pubkey)
    , chain_code_(kessal::factory::Secret(chaincode, true))
    , bitmessage_version_(bitmessageVersion)
    , bitmessage_stream_(bitmessageStream)
    , id_(calculate_id())
    , key_(std::move(key))
{
    if (false == id_.empty() && identifier::Type::nym != id_.Type()) {
        util::broken_invariant("the payment code's identifier is a nym identifier");
    }
}

PaymentCode::PaymentCode(const api::Session& api, std::uint8_t version, bool hasBitmessage,
                         std::string_view pubkey, std::string_view chaincode, std::uint8_t bitmessageVersion,
                         std::uint8_t bitmessageStream) noexcept
    : PaymentCode(api, version, hasBitmessage, pubkey, chaincode, bitmessageVersion, bitmessageStream,
                  kessal::factory::Secp256k1Key(api, pubkey, chaincode))
{}

PaymentCode::PaymentCode(const PaymentCode& rhs) noexcept
    : Imp(rhs)
    , api_(rhs.api_)
    , version_(rhs.version_)
    , hasBitmessage_(rhs.hasBitmessage_)
    , pubkey_(rhs.pubkey_)
    , chain_code_(rhs.chain_code_)
    , bitmessage_version_(rhs.bitmessage_version_)
    , bitmessage_stream_(rhs.bitmessage_stream_)
    , id_(rhs.id_)
    , key_(rhs.key_)
{}

auto PaymentCode::operator==(const protobuf::PaymentCode& rhs) const noexcept -> bool
{
    auto mine = protobuf::PaymentCode{};

    if (false == Serialize(mine)) { return false; }

    return mine.SerializeAsString() == rhs.SerializeAsString();
}

PaymentCode::operator const crypto::asymmetric::Key&() const noexcept
{
    return key_;
}

auto PaymentCode::asBase58() const noexcept -> std::string
{
    auto out = std::string{};

    if (false == api_.Crypto().Encode().Base58CheckEncode(binary(), util::writer(out))) {
        log_error("base58 encode error", std::source_location::current());

        return {};
    }

    return out;
}

auto PaymentCode::binary() const noexcept -> std::string
{
    if ((1u == version_) || (2u == version_)) { return std::string{long_prefix} + preimage(); }

    auto out = std::string{short_prefix};
    out.push_back(static_cast<char>(version_));
    out.append(pubkey_.Bytes());

    return out;
}

auto PaymentCode::calculate_id() const noexcept -> identifier::Nym
{
    if (pubkey_.empty() || chain_code_.empty()) { return identifier::Nym{}; }

    auto preimage = std::string{pubkey_.Bytes().substr(0u, key_size)};
    preimage.append(chain_code_.Bytes().substr(0u, chain_code_size));

    return identifier::NymIDFromPreimage(preimage);
}

auto PaymentCode::clone() const noexcept -> Imp*
{
    return new (std::nothrow) PaymentCode{*this};
}

auto PaymentCode::ecdh_x(std::string_view publicKey, std::string_view privateKey) const noexcept(false)
    -> base::Secret
{
    auto out = kessal::factory::Secret(0u);
    const auto& ecdsa = api_.Crypto().Internal().Libsecp256k1();

    if (false == ecdsa.SharedSecret(publicKey, privateKey, crypto::SecretStyle::X_only, out)) {
        fail("Failed to calculate shared secret");
    }

    return out;
}

auto PaymentCode::channel_secret(std::uint8_t version, std::uint32_t coinType, std::string_view privateKey,
                                 std::string_view publicKey) const noexcept(false) -> base::Secret
{
    const auto x = ecdh_x(publicKey, privateKey);
    auto input = kessal::factory::Secret(0u);

    if ((1u == version) || (2u == version)) {
        input = x;
    } else if (3u == version) {
        const char coin[4] = {static_cast<char>(coinType >> 24), static_cast<char>(coinType >> 16),
                              static_cast<char>(coinType >> 8), static_cast<char>(coinType)};

        if (false == api_.Crypto().Hash().HMAC(crypto::HashType::Sha512, x.Bytes(),
                                               std::string_view{coin, 4u},
                                               input.WriteInto(base::Secret::Mode::Binary))) {
            fail("Failed to calculate shared secret hmac");
        }
    } else {
        throw std::runtime_error{"Unsupported version " + std::to_string(version)};
    }

    auto out = kessal::factory::Secret(0u);
    auto hasher = api_.Crypto().Hash().HasherBasic(crypto::HashType::Sha256);

    if ((false == hasher.IsValid()) ||
        (false == hasher(input.Bytes(), out.WriteInto(base::Secret::Mode::Binary)))) {
        fail("Failed to hash shared secret");
    }

    return out;
}

auto PaymentCode::Incoming(const kessal::PaymentCode& sender, crypto::Bip32Index index,
                           blockchain::Type chain, const PasswordPrompt& reason,
                           std::uint8_t version) const noexcept -> crypto::asymmetric::key::EllipticCurve
{
    // The chain's coin type only enters a version 3 channel.
    const auto effective = (0u == version) ? version_ : version;
    const auto coin = coin_type(chain);

    if ((3u <= effective) && (false == coin.has_value())) {
        log_error("BIP-44 coin type of the chain is unknown", std::source_location::current());

        return blank_key();
    }

    return IncomingForCoin(sender, index, coin.value_or(unknown_coin), reason, version);
}

auto PaymentCode::IncomingForCoin(const kessal::PaymentCode& sender, crypto::Bip32Index index,
                                  std::uint32_t coinType, const PasswordPrompt& reason,
                                  std::uint8_t version) const noexcept
    -> crypto::asymmetric::key::EllipticCurve
{
    try {
        check_remote(id_, sender);

        if (false == key_.HasPrivate()) { fail("Private key missing"); }

        const auto v = effective_version(version, version_);
        const auto local =
            child(key_, index, reason, "Failed to obtain local hd key", "Failed to derive local private key");
        const auto remote = child(sender.Key(), 0u, reason, "Failed to obtain remote hd key",
                                  "Failed to derive remote public key");
        const auto secret = channel_secret(v, coinType, local.PrivateKey(reason), remote.PublicKey());
        auto out = local.IncrementPrivate(secret, reason);

        if (false == out.IsValid()) { fail("Failed to increment private key"); }

        return out;
    } catch (const std::exception& e) {
        log_error(e.what(), std::source_location::current());

        return blank_key();
    }
}

auto PaymentCode::Outgoing(const kessal::PaymentCode& recipient, crypto::Bip32Index index,
                           blockchain::Type chain, const PasswordPrompt& reason,
                           std::uint8_t version) const noexcept -> crypto::asymmetric::key::EllipticCurve
{
    const auto effective = (0u == version) ? recipient.Version() : version;
    const auto coin = coin_type(chain);

    if ((3u <= effective) && (false == coin.has_value())) {
        log_error("BIP-44 coin type of the chain is unknown", std::source_location::current());

        return blank_key();
    }

    return OutgoingForCoin(recipient, index, coin.value_or(unknown_coin), reason, version);
}

auto PaymentCode::OutgoingForCoin(const kessal::PaymentCode& recipient, crypto::Bip32Index index,
                                  std::uint32_t coinType, const PasswordPrompt& reason,
                                  std::uint8_t version) const noexcept
    -> crypto::asymmetric::key::EllipticCurve
{
    try {
        check_remote(id_, recipient);

        if (false == key_.HasPrivate()) { fail("Private key missing"); }

        const auto v = effective_version(version, recipient.Version());
        const auto local =
            child(key_, 0u, reason, "Failed to obtain local hd key", "Failed to derive local private key");
        const auto remote = child(recipient.Key(), index, reason, "Failed to obtain remote hd key",
                                  "Failed to derive remote public key");
        const auto secret = channel_secret(v, coinType, local.PrivateKey(reason), remote.PublicKey());
        auto out = remote.IncrementPublic(secret);

        if (false == out.IsValid()) { fail("Failed to increment public key"); }

        return out;
    } catch (const std::exception& e) {
        log_error(e.what(), std::source_location::current());

        return blank_key();
    }
}

auto PaymentCode::preimage() const noexcept -> std::string
{
    auto out = std::string(preimage_size, '\0');
    out[0] = static_cast<char>(version_);
    out[1] = static_cast<char>(hasBitmessage_ ? bitmessage_bit : 0u);
    const auto key = pubkey_.Bytes().substr(0u, key_size);
    std::copy(key.begin(), key.end(), out.begin() + 2);
    const auto code = chain_code_.Bytes().substr(0u, chain_code_size);
    std::copy(code.begin(), code.end(), out.begin() + 2 + key_size);
    out[67] = static_cast<char>(bitmessage_version_);
    out[68] = static_cast<char>(bitmessage_stream_);

    return out;
}

auto PaymentCode::Serialize(protobuf::PaymentCode& output) const noexcept -> bool
{
    output.set_version(version_);
    output.set_key(std::string{pubkey_.Bytes()});
    output.set_chaincode(std::string{chain_code_.Bytes()});
    output.set_bitmessageversion(bitmessage_version_);
    output.set_bitmessagestream(bitmessage_stream_);

    return true;
}

auto PaymentCode::Serialize(Writer&& destination) const noexcept -> bool
{
    auto record = protobuf::PaymentCode{};

    if (false == Serialize(record)) { return false; }

    return copy_to(record.SerializeAsString(), std::move(destination));
}

auto PaymentCode::Sign(const base::Data& preimage, base::Data& output,
                       const PasswordPrompt& reason) const noexcept -> bool
{
    if (false == key_.HasPrivate()) {
        log_error("Private key missing", std::source_location::current());

        return false;
    }

    const auto& ecdsa = api_.Crypto().Internal().Libsecp256k1();

    return ecdsa.Sign(preimage.Bytes(), key_.PrivateKey(reason), crypto::HashType::Sha256,
                      output.WriteInto());
}

auto PaymentCode::Valid() const noexcept -> bool
{
    if (0u == version_ || key_size != pubkey_.size() || chain_code_size != chain_code_.size()) {
        return false;
    }

    auto record = protobuf::PaymentCode{};

    if (false == Serialize(record)) { return false; }

    return protobuf::syntax::check(util::LogTrace(), record);
}

} // namespace kessal::implementation

namespace kessal::factory
{
auto PaymentCode(const api::Session& api, std::string_view base58) noexcept -> kessal::PaymentCode
{
    using implementation::byte_at;
    // The long form and its checksum; each byte takes less than 1.38 Base58 digits.
    constexpr auto longest_text = (1u + implementation::preimage_size + 4u) * 138u / 100u + 1u;
    auto bytes = std::string{};
    const auto decoded = (base58.size() <= longest_text) &&
                         api.Crypto().Encode().Base58CheckDecode(base58, util::writer(bytes));

    if (decoded && (2u + implementation::key_size == bytes.size()) &&
        (implementation::short_prefix == bytes[0]) && (3u <= byte_at(bytes, 1u))) {
        const auto key = std::string_view{bytes}.substr(2u);

        return kessal::PaymentCode{new (std::nothrow) implementation::PaymentCode{
            api, byte_at(bytes, 1u), false, key, implementation::sha256d(api, key), 0u, 0u}};
    }

    if (decoded && (1u + implementation::preimage_size == bytes.size()) &&
        (implementation::long_prefix == bytes[0]) &&
        ((1u == byte_at(bytes, 1u)) || (2u == byte_at(bytes, 1u)))) {
        return implementation::parse_preimage(api, std::string_view{bytes}.substr(1u));
    }

    const auto zeroKey = std::string(implementation::key_size, '\0');
    const auto zeroCode = std::string(implementation::chain_code_size, '\0');

    return kessal::PaymentCode{new (std::nothrow)
                                   implementation::PaymentCode{api, 0u, false, zeroKey, zeroCode, 0u, 0u}};
}

auto PaymentCode(const api::Session& api, const protobuf::PaymentCode& serialized) noexcept
    -> kessal::PaymentCode
{
    return kessal::PaymentCode{new (std::nothrow) implementation::PaymentCode{
        api, static_cast<std::uint8_t>(serialized.version()), serialized.bitmessage(), serialized.key(),
        serialized.chaincode(), static_cast<std::uint8_t>(serialized.bitmessageversion()),
        static_cast<std::uint8_t>(serialized.bitmessagestream())}};
}

auto PaymentCode(const api::Session& api, std::uint8_t version, bool hasBitmessage,
                 std::uint8_t bitmessageVersion, std::uint8_t bitmessageStream,
                 const crypto::asymmetric::key::Secp256k1& key, const PasswordPrompt& reason) noexcept
    -> kessal::PaymentCode
{
    auto copy = crypto::asymmetric::key::Secp256k1{key};
    const auto chaincode = std::string{key.Chaincode(reason)};

    return kessal::PaymentCode{new (std::nothrow) implementation::PaymentCode{
        api, version, hasBitmessage, key.PublicKey(), chaincode, bitmessageVersion, bitmessageStream,
        std::move(copy)}};
}
} // namespace kessal::factory
