#include "kessal/api/FactoryPrivate.hpp"

#include <google/protobuf/message_lite.h>

#include <cstring>
#include <exception>
#include <limits>
#include <memory>
#include <source_location>
#include <string>
#include <utility>

#include "kessal/api/Crypto.hpp"
#include "kessal/api/crypto/Encode.hpp"
#include "kessal/base/Amount.factory.hpp"
#include "kessal/base/Secret.factory.hpp"
#include "kessal/core/Armored.factory.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/crypto/Envelope.hpp"
#include "kessal/identity/Nym.hpp"
#include "kessal/identity/wot/Claim.factory.hpp"
#include "kessal/network/asio/EndpointPrivate.hpp"
#include "kessal/network/blockchain/Address.factory.hpp"
#include "kessal/network/zeromq/Frame.hpp"
#include "kessal/protobuf/BlockchainPeerAddress.pb.h"
#include "kessal/protobuf/Claim.pb.h"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::api
{
namespace
{
// The ZeroMQ port every peer reached over ZeroMQ listens on.
constexpr auto zmq_port = std::uint16_t{8816};

// The record's binary encoding; empty when it has none.
auto encode(const google::protobuf::MessageLite& record) noexcept -> std::string
{
    try {
        const auto size = record.ByteSizeLong();

        if (size > static_cast<std::size_t>(std::numeric_limits<int>::max())) { return {}; }

        auto out = std::string(size, '\0');

        if (false == record.SerializeToArray(out.data(), static_cast<int>(size))) { return {}; }

        return out;
    } catch (...) {
        return {};
    }
}

auto must_exist(std::unique_ptr<kessal::Armored> armour) noexcept -> std::unique_ptr<kessal::Armored>
{
    if (nullptr == armour) { util::broken_invariant("the armour object was made"); }

    return armour;
}

// A record parsed as far as it reads; bytes beyond what a record may hold are not handed to the parser.
template <typename Record>
auto parse(std::string_view bytes) noexcept -> Record
{
    auto out = Record{};

    if (bytes.size() <= static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        (void)out.ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size()));
    }

    return out;
}
} // namespace

// Byte values.
auto FactoryPrivate::Data() const noexcept -> base::ByteArray
{
    return {};
}

auto FactoryPrivate::Data(const Record& record) const noexcept -> base::ByteArray
{
    return base::ByteArray{encode(record)};
}

auto FactoryPrivate::Data(const kessal::Armored& input) const noexcept -> base::ByteArray
{
    auto out = base::ByteArray{};

    try {
        if (input.Exists() && (false == input.GetData(out))) { out.clear(); }
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();
        out.clear();
    }

    return out;
}

auto FactoryPrivate::Data(const Frame& frame) const noexcept -> base::ByteArray
{
    return base::ByteArray{frame.Bytes()};
}

auto FactoryPrivate::Data(std::uint32_t value) const noexcept -> base::ByteArray
{
    return base::ByteArray{value};
}

auto FactoryPrivate::Data(std::uint8_t value) const noexcept -> base::ByteArray
{
    return base::ByteArray{value};
}

auto FactoryPrivate::Data(const std::vector<unsigned char>& bytes) const noexcept -> base::ByteArray
{
    return base::ByteArray{bytes.size(), bytes.data()};
}

auto FactoryPrivate::Data(const std::vector<std::byte>& bytes) const noexcept -> base::ByteArray
{
    return base::ByteArray{bytes.size(), bytes.data()};
}

auto FactoryPrivate::DataFromBytes(std::string_view bytes) const noexcept -> base::ByteArray
{
    return base::ByteArray{bytes};
}

auto FactoryPrivate::DataFromHex(std::string_view hex) const noexcept -> base::ByteArray
{
    try {
        return base::ByteArray{util::hex_type, hex};
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return {};
    }
}

// Secrets and amounts.
auto FactoryPrivate::Secret(std::size_t size) const noexcept -> base::Secret
{
    return factory::Secret(size);
}

auto FactoryPrivate::SecretFromBytes(std::string_view bytes) const noexcept -> base::Secret
{
    return factory::Secret(bytes, true);
}

auto FactoryPrivate::SecretFromText(std::string_view text) const noexcept -> base::Secret
{
    return factory::Secret(text, false);
}

auto FactoryPrivate::Amount(const Frame& frame) const noexcept(false) -> base::Amount
{
    return factory::Amount(frame);
}

auto FactoryPrivate::AmountFromSerialized(std::string_view text) const noexcept(false) -> base::Amount
{
    return factory::Amount(text, false);
}

// Armoured text.
auto FactoryPrivate::Armored() const -> std::unique_ptr<kessal::Armored>
{
    return must_exist(factory::Armored(crypto_));
}

auto FactoryPrivate::Armored(std::string_view text) const -> std::unique_ptr<kessal::Armored>
{
    return must_exist(factory::Armored(crypto_, vqx::String::Factory(text.data(), text.size())));
}

auto FactoryPrivate::Armored(const vqx::String& input) const -> std::unique_ptr<kessal::Armored>
{
    return must_exist(factory::Armored(crypto_, input));
}

auto FactoryPrivate::Armored(const base::Data& input) const -> std::unique_ptr<kessal::Armored>
{
    return must_exist(factory::Armored(crypto_, input));
}

auto FactoryPrivate::Armored(const Record& record) const -> std::unique_ptr<kessal::Armored>
{
    return Armored(base::ByteArray{encode(record)});
}

auto FactoryPrivate::Armored(const kessal::crypto::Envelope& input) const -> std::unique_ptr<kessal::Armored>
{
    auto out = factory::Armored(crypto_, input);

    if (nullptr == out) {
        util::LogError()(std::source_location::current())("failed to armour the envelope").Flush();
    }

    return out;
}

auto FactoryPrivate::Armored(std::string_view bytes, std::string_view header) const
    -> util::Pimpl<vqx::String>
{
    auto out = vqx::String::Factory();

    if (false == Armored(base::ByteArray{bytes})->WriteArmoredString(out, header, false)) {
        util::LogError()(std::source_location::current())("failed to write armoured text").Flush();
    }

    return out;
}

auto FactoryPrivate::Armored(const Record& record, std::string_view header) const -> util::Pimpl<vqx::String>
{
    return Armored(std::string_view{encode(record)}, header);
}

// Peer addresses.
auto FactoryPrivate::BlockchainAddress(Protocol protocol, Transport network, std::string_view bytes,
                                       std::uint16_t port, blockchain::type::Type chain,
                                       util::Time lastConnected, const Services& services,
                                       Strategy alloc) const noexcept -> kessal::network::blockchain::Address
{
    return factory::BlockchainAddress(protocol, network, Transport::invalid, {}, bytes, port, chain,
                                      lastConnected, services, false, {}, alloc);
}

auto FactoryPrivate::BlockchainAddress(Protocol protocol, const boost::asio::ip::address& address,
                                       std::uint16_t port, blockchain::type::Type chain,
                                       util::Time lastConnected, const Services& services,
                                       Strategy alloc) const noexcept -> kessal::network::blockchain::Address
{
    return BlockchainAddress(protocol, kessal::network::asio::type(address),
                             kessal::network::asio::serialize(address).Bytes(), port, chain, lastConnected,
                             services, alloc);
}

auto FactoryPrivate::BlockchainAddress(std::string_view serialized, Strategy alloc) const noexcept
    -> kessal::network::blockchain::Address
{
    return factory::BlockchainAddress(parse<protobuf::BlockchainPeerAddress>(serialized), alloc);
}

auto FactoryPrivate::BlockchainAddress(const Frame& serialized, Strategy alloc) const noexcept
    -> kessal::network::blockchain::Address
{
    return BlockchainAddress(serialized.Bytes(), alloc);
}

auto FactoryPrivate::BlockchainAddressIncoming(Protocol protocol, Transport network, Transport subtype,
                                               std::string_view bytes, std::uint16_t port,
                                               blockchain::type::Type chain, util::Time lastConnected,
                                               const Services& services, std::string_view cookie,
                                               Strategy alloc) const noexcept
    -> kessal::network::blockchain::Address
{
    return factory::BlockchainAddress(protocol, network, subtype, {}, bytes, port, chain, lastConnected,
                                      services, true, cookie, alloc);
}

auto FactoryPrivate::BlockchainAddressZMQ(Protocol protocol, Transport subtype, std::string_view bytes,
                                          blockchain::type::Type chain, util::Time lastConnected,
                                          const Services& services, std::string_view key,
                                          Strategy alloc) const noexcept
    -> kessal::network::blockchain::Address
{
    // Lengths that are multiples of both 4 and 5 are raw keys: the order of these tests decides them.
    auto decoded = std::string{};

    if (0u == (key.size() % 4u)) {
        if (key.empty()) { return {}; }
    } else if (0u == (key.size() % 5u)) {
        auto decodes = false;

        try {
            decodes = crypto_.Encode().Z85Decode(key, util::writer(decoded));
        } catch (...) {
            decodes = false;
        }

        if (false == decodes) {
            util::LogError()(std::source_location::current())("unable to decode key as Z85: ")
                .asHex(key)
                .Flush();

            return {};
        }

        if (decoded.empty()) { return {}; }

        key = decoded;
    } else {
        util::LogError()(std::source_location::current())("invalid key length: ")(key.size()).Flush();

        return {};
    }

    return factory::BlockchainAddress(protocol, Transport::zmq, subtype, key, bytes, zmq_port, chain,
                                      lastConnected, services, false, {}, alloc);
}

auto FactoryPrivate::BlockchainAddressZMQ(Protocol protocol, const boost::asio::ip::address& address,
                                          blockchain::type::Type chain, util::Time lastConnected,
                                          const Services& services, std::string_view key,
                                          Strategy alloc) const noexcept
    -> kessal::network::blockchain::Address
{
    return BlockchainAddressZMQ(protocol, kessal::network::asio::type(address),
                                kessal::network::asio::serialize(address).Bytes(), chain, lastConnected,
                                services, key, alloc);
}

// Claims.
auto FactoryPrivate::Claim(const identity::wot::Claimant& claimant, SectionType section, ClaimType type,
                           std::string_view value, std::string_view subtype, Attributes attributes,
                           util::Time start, util::Time end, std::uint32_t version,
                           Strategy alloc) const noexcept -> identity::wot::Claim
{
    return factory::Claim(claimant, section, type, value, subtype, attributes, start, end, version, alloc);
}

auto FactoryPrivate::Claim(const identity::Nym& nym, SectionType section, ClaimType type,
                           std::string_view value, std::string_view subtype, Attributes attributes,
                           util::Time start, util::Time end, std::uint32_t version,
                           Strategy alloc) const noexcept -> identity::wot::Claim
{
    try {
        return Claim(identity::wot::Claimant{nym.ID()}, section, type, value, subtype, attributes, start, end,
                     version, alloc);
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return identity::wot::Claim{alloc.result};
    }
}

auto FactoryPrivate::Claim(std::string_view serialized, Strategy alloc) const noexcept -> identity::wot::Claim
{
    return Claim(parse<protobuf::Claim>(serialized), alloc);
}

auto FactoryPrivate::Claim(const protobuf::Claim& serialized, Strategy alloc) const noexcept
    -> identity::wot::Claim
{
    return factory::Claim(serialized, alloc);
}

auto FactoryPrivate::Claim(const identity::wot::Claimant& claimant, SectionType section,
                           const protobuf::ContactItem& item, Strategy alloc) const noexcept
    -> identity::wot::Claim
{
    return factory::Claim(claimant, section, item, alloc);
}
} // namespace kessal::api
