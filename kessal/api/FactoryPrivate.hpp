#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "kessal/api/Factory.hpp"
#include "kessal/api/Factory.internal.hpp"
#include "kessal/identity/wot/Claim.hpp"
#include "kessal/network/blockchain/Address.hpp"

namespace kessal::api
{
class Crypto;
} // namespace kessal::api

namespace kessal::crypto
{
class Envelope;
} // namespace kessal::crypto

namespace kessal::protobuf
{
class Claim;
class ContactItem;
} // namespace kessal::protobuf

namespace kessal::api
{
/// The library's object factory. It holds no state beyond the crypto services and its own handle, so every
/// operation may run on any thread.
class FactoryPrivate final : public internal::Factory
{
public:
    using Attributes = std::span<const identity::wot::claim::Attribute>;
    using ClaimType = identity::wot::claim::ClaimType;
    using Protocol = kessal::network::blockchain::Protocol;
    using SectionType = identity::wot::claim::SectionType;
    using Services = kessal::network::blockchain::Address::ServiceSet;
    using Strategy = util::alloc::Strategy;
    using Transport = kessal::network::blockchain::Transport;

    [[nodiscard]] auto Identifier(const protobuf::Identifier& record, allocator_type alloc) const noexcept
        -> identifier::Generic final;
    [[nodiscard]] auto IdentifierFromBase58(std::string_view bytes, allocator_type alloc) const noexcept
        -> identifier::Generic final;
    [[nodiscard]] auto IdentifierFromBase58Checked(std::string_view bytes, allocator_type) const noexcept
        -> std::optional<identifier::Generic> final;
    [[nodiscard]] auto IdentifierFromHash(std::string_view bytes, allocator_type alloc) const noexcept
        -> identifier::Generic final;
    [[nodiscard]] auto IdentifierFromHash(std::string_view, Algorithm, allocator_type alloc) const noexcept
        -> identifier::Generic final;
    [[nodiscard]] auto IdentifierFromPreimage(std::string_view bytes, allocator_type alloc) const noexcept
        -> identifier::Generic final;
    [[nodiscard]] auto IdentifierFromPreimage(std::string_view, Algorithm,
                                              allocator_type alloc) const noexcept
        -> identifier::Generic final;
    [[nodiscard]] auto IdentifierFromPreimage(const Record&, allocator_type alloc) const noexcept
        -> identifier::Generic final;
    [[nodiscard]] auto IdentifierFromPreimage(const Record&, Algorithm, allocator_type alloc) const noexcept
        -> identifier::Generic final;
    [[nodiscard]] auto IdentifierFromProtobuf(std::string_view bytes, allocator_type alloc) const noexcept
        -> identifier::Generic final;
    [[nodiscard]] auto IdentifierFromRandom(allocator_type alloc) const noexcept -> identifier::Generic final;
    [[nodiscard]] auto IdentifierFromRandom(Algorithm, allocator_type alloc) const noexcept
        -> identifier::Generic final;
    [[nodiscard]] auto IdentifierFromZMQ(std::string_view bytes, allocator_type alloc) const noexcept
        -> identifier::Generic final;
    [[nodiscard]] auto IdentifierFromZMQ(const Frame&, allocator_type alloc) const noexcept
        -> identifier::Generic final;
    [[nodiscard]] auto NymID(const protobuf::Identifier& record, allocator_type alloc) const noexcept
        -> identifier::Nym final;
    [[nodiscard]] auto NymIDConvertSafe(const identifier::Generic&, allocator_type alloc) const noexcept
        -> identifier::Nym final;
    [[nodiscard]] auto NymIDFromBase58(std::string_view bytes, allocator_type alloc) const noexcept
        -> identifier::Nym final;
    [[nodiscard]] auto NymIDFromBase58Checked(std::string_view bytes, allocator_type) const noexcept
        -> std::optional<identifier::Nym> final;
    [[nodiscard]] auto NymIDFromHash(std::string_view bytes, allocator_type alloc) const noexcept
        -> identifier::Nym final;
    [[nodiscard]] auto NymIDFromHash(std::string_view, Algorithm, allocator_type alloc) const noexcept
        -> identifier::Nym final;
    [[nodiscard]] auto NymIDFromPreimage(std::string_view bytes, allocator_type alloc) const noexcept
        -> identifier::Nym final;
    [[nodiscard]] auto NymIDFromPreimage(std::string_view, Algorithm, allocator_type alloc) const noexcept
        -> identifier::Nym final;
    [[nodiscard]] auto NymIDFromProtobuf(std::string_view bytes, allocator_type alloc) const noexcept
        -> identifier::Nym final;
    [[nodiscard]] auto NymIDFromRandom(allocator_type alloc) const noexcept -> identifier::Nym final;
    [[nodiscard]] auto NymIDFromRandom(Algorithm, allocator_type alloc) const noexcept
        -> identifier::Nym final;
    [[nodiscard]] auto NymIDFromZMQ(std::string_view bytes, allocator_type alloc) const noexcept
        -> identifier::Nym final;
    [[nodiscard]] auto NymIDFromZMQ(const Frame&, allocator_type alloc) const noexcept
        -> identifier::Nym final;
    [[nodiscard]] auto NotaryID(const protobuf::Identifier& record, allocator_type alloc) const noexcept
        -> identifier::Notary final;
    [[nodiscard]] auto NotaryIDConvertSafe(const identifier::Generic&, allocator_type alloc) const noexcept
        -> identifier::Notary final;
    [[nodiscard]] auto NotaryIDFromBase58(std::string_view bytes, allocator_type alloc) const noexcept
        -> identifier::Notary final;
    [[nodiscard]] auto NotaryIDFromBase58Checked(std::string_view bytes, allocator_type) const noexcept
        -> std::optional<identifier::Notary> final;
    [[nodiscard]] auto NotaryIDFromHash(std::string_view bytes, allocator_type alloc) const noexcept
        -> identifier::Notary final;
    [[nodiscard]] auto NotaryIDFromHash(std::string_view, Algorithm, allocator_type alloc) const noexcept
        -> identifier::Notary final;
    [[nodiscard]] auto NotaryIDFromPreimage(std::string_view bytes, allocator_type alloc) const noexcept
        -> identifier::Notary final;
    [[nodiscard]] auto NotaryIDFromPreimage(std::string_view, Algorithm, allocator_type alloc) const noexcept
        -> identifier::Notary final;
    [[nodiscard]] auto NotaryIDFromPreimage(const Record&, allocator_type alloc) const noexcept
        -> identifier::Notary final;
    [[nodiscard]] auto NotaryIDFromPreimage(const Record&, Algorithm, allocator_type alloc) const noexcept
        -> identifier::Notary final;
    [[nodiscard]] auto NotaryIDFromProtobuf(std::string_view bytes, allocator_type alloc) const noexcept
        -> identifier::Notary final;
    [[nodiscard]] auto NotaryIDFromRandom(allocator_type alloc) const noexcept -> identifier::Notary final;
    [[nodiscard]] auto NotaryIDFromRandom(Algorithm, allocator_type alloc) const noexcept
        -> identifier::Notary final;
    [[nodiscard]] auto UnitID(const protobuf::Identifier& record, allocator_type alloc) const noexcept
        -> identifier::UnitDefinition final;
    [[nodiscard]] auto UnitIDConvertSafe(const identifier::Generic&, allocator_type alloc) const noexcept
        -> identifier::UnitDefinition final;
    [[nodiscard]] auto UnitIDFromBase58(std::string_view bytes, allocator_type alloc) const noexcept
        -> identifier::UnitDefinition final;
    [[nodiscard]] auto UnitIDFromBase58Checked(std::string_view bytes, allocator_type) const noexcept
        -> std::optional<identifier::UnitDefinition> final;
    [[nodiscard]] auto UnitIDFromHash(std::string_view bytes, allocator_type alloc) const noexcept
        -> identifier::UnitDefinition final;
    [[nodiscard]] auto UnitIDFromHash(std::string_view, Algorithm, allocator_type alloc) const noexcept
        -> identifier::UnitDefinition final;
    [[nodiscard]] auto UnitIDFromPreimage(std::string_view bytes, allocator_type alloc) const noexcept
        -> identifier::UnitDefinition final;
    [[nodiscard]] auto UnitIDFromPreimage(std::string_view, Algorithm, allocator_type alloc) const noexcept
        -> identifier::UnitDefinition final;
    [[nodiscard]] auto UnitIDFromPreimage(const Record&, allocator_type alloc) const noexcept
        -> identifier::UnitDefinition final;
    [[nodiscard]] auto UnitIDFromPreimage(const Record&, Algorithm, allocator_type alloc) const noexcept
        -> identifier::UnitDefinition final;
    [[nodiscard]] auto UnitIDFromProtobuf(std::string_view bytes, allocator_type alloc) const noexcept
        -> identifier::UnitDefinition final;
    [[nodiscard]] auto UnitIDFromRandom(allocator_type alloc) const noexcept
        -> identifier::UnitDefinition final;
    [[nodiscard]] auto UnitIDFromRandom(Algorithm, allocator_type alloc) const noexcept
        -> identifier::UnitDefinition final;
    [[nodiscard]] auto AccountID(const protobuf::Identifier& record, allocator_type alloc) const noexcept
        -> identifier::Account final;
    [[nodiscard]] auto AccountID(identity::wot::claim::ClaimType, const protobuf::HDPath&,
                                 allocator_type alloc) const noexcept -> identifier::Account final;
    [[nodiscard]] auto AccountIDConvertSafe(const identifier::Generic&, allocator_type alloc) const noexcept
        -> identifier::Account final;
    [[nodiscard]] auto AccountIDFromBase58(std::string_view bytes, allocator_type alloc) const noexcept
        -> identifier::Account final;
    [[nodiscard]] auto AccountIDFromBase58Checked(std::string_view bytes, allocator_type) const noexcept
        -> std::optional<identifier::Account> final;
    [[nodiscard]] auto AccountIDFromHash(std::string_view, Subtype, allocator_type alloc) const noexcept
        -> identifier::Account final;
    [[nodiscard]] auto AccountIDFromHash(std::string_view, Subtype, Algorithm,
                                         allocator_type alloc) const noexcept -> identifier::Account final;
    [[nodiscard]] auto AccountIDFromPreimage(std::string_view, Subtype, allocator_type alloc) const noexcept
        -> identifier::Account final;
    [[nodiscard]] auto AccountIDFromPreimage(std::string_view, Subtype, Algorithm,
                                             allocator_type alloc) const noexcept
        -> identifier::Account final;
    [[nodiscard]] auto AccountIDFromProtobuf(std::string_view bytes, allocator_type alloc) const noexcept
        -> identifier::Account final;
    [[nodiscard]] auto AccountIDFromRandom(Subtype, allocator_type alloc) const noexcept
        -> identifier::Account final;
    [[nodiscard]] auto AccountIDFromRandom(Subtype, Algorithm, allocator_type alloc) const noexcept
        -> identifier::Account final;
    [[nodiscard]] auto AccountIDFromZMQ(std::string_view bytes, allocator_type alloc) const noexcept
        -> identifier::Account final;
    [[nodiscard]] auto AccountIDFromZMQ(const Frame&, allocator_type alloc) const noexcept
        -> identifier::Account final;
    [[nodiscard]] auto SeedID(const protobuf::Identifier& record, allocator_type alloc) const noexcept
        -> identifier::HDSeed final;
    [[nodiscard]] auto SeedIDFromBase58(std::string_view bytes, allocator_type alloc) const noexcept
        -> identifier::HDSeed final;
    [[nodiscard]] auto SeedIDFromBase58Checked(std::string_view bytes, allocator_type) const noexcept
        -> std::optional<identifier::HDSeed> final;
    [[nodiscard]] auto SeedIDFromHash(std::string_view bytes, allocator_type alloc) const noexcept
        -> identifier::HDSeed final;
    [[nodiscard]] auto SeedIDFromHash(std::string_view, Algorithm, allocator_type alloc) const noexcept
        -> identifier::HDSeed final;
    [[nodiscard]] auto SeedIDFromPreimage(std::string_view bytes, allocator_type alloc) const noexcept
        -> identifier::HDSeed final;
    [[nodiscard]] auto SeedIDFromPreimage(std::string_view, Algorithm, allocator_type alloc) const noexcept
        -> identifier::HDSeed final;
    [[nodiscard]] auto SeedIDFromProtobuf(std::string_view bytes, allocator_type alloc) const noexcept
        -> identifier::HDSeed final;
    [[nodiscard]] auto SeedIDFromRandom(allocator_type alloc) const noexcept -> identifier::HDSeed final;
    [[nodiscard]] auto SeedIDFromRandom(Algorithm, allocator_type alloc) const noexcept
        -> identifier::HDSeed final;
    [[nodiscard]] auto Data() const noexcept -> base::ByteArray final;
    [[nodiscard]] auto Data(const Record&) const noexcept -> base::ByteArray final;
    [[nodiscard]] auto Data(const kessal::Armored&) const noexcept -> base::ByteArray final;
    [[nodiscard]] auto Data(const Frame&) const noexcept -> base::ByteArray final;
    [[nodiscard]] auto Data(std::uint32_t) const noexcept -> base::ByteArray final;
    [[nodiscard]] auto Data(std::uint8_t) const noexcept -> base::ByteArray final;
    [[nodiscard]] auto Data(const std::vector<unsigned char>&) const noexcept -> base::ByteArray final;
    [[nodiscard]] auto Data(const std::vector<std::byte>&) const noexcept -> base::ByteArray final;
    [[nodiscard]] auto DataFromBytes(std::string_view) const noexcept -> base::ByteArray final;
    [[nodiscard]] auto DataFromHex(std::string_view) const noexcept -> base::ByteArray final;
    [[nodiscard]] auto Secret(std::size_t) const noexcept -> base::Secret final;
    [[nodiscard]] auto SecretFromBytes(std::string_view) const noexcept -> base::Secret final;
    [[nodiscard]] auto SecretFromText(std::string_view) const noexcept -> base::Secret final;
    [[nodiscard]] auto Amount(const Frame&) const noexcept(false) -> base::Amount final;
    [[nodiscard]] auto AmountFromSerialized(std::string_view) const noexcept(false) -> base::Amount final;
    [[nodiscard]] auto Armored() const -> std::unique_ptr<kessal::Armored> final;
    [[nodiscard]] auto Armored(std::string_view) const -> std::unique_ptr<kessal::Armored> final;
    [[nodiscard]] auto Armored(const vqx::String&) const -> std::unique_ptr<kessal::Armored> final;
    [[nodiscard]] auto Armored(const base::Data&) const -> std::unique_ptr<kessal::Armored> final;
    [[nodiscard]] auto Armored(const Record&) const -> std::unique_ptr<kessal::Armored> final;
    [[nodiscard]] auto Armored(std::string_view, std::string_view) const -> util::Pimpl<vqx::String> final;
    [[nodiscard]] auto Armored(const Record&, std::string_view) const -> util::Pimpl<vqx::String> final;
    [[nodiscard]] auto Armored(const kessal::crypto::Envelope& input) const
        -> std::unique_ptr<kessal::Armored> final;
    [[nodiscard]] auto BlockchainAddress(Protocol protocol, Transport network, std::string_view bytes,
                                         std::uint16_t port, blockchain::type::Type chain,
                                         util::Time lastConnected, const Services& services,
                                         Strategy alloc) const noexcept
        -> kessal::network::blockchain::Address;
    /// The transport and bytes come from the address's family: IPv4 or IPv6, in network order.
    [[nodiscard]] auto BlockchainAddress(Protocol protocol, const boost::asio::ip::address& address,
                                         std::uint16_t port, blockchain::type::Type chain,
                                         util::Time lastConnected, const Services& services,
                                         Strategy alloc) const noexcept
        -> kessal::network::blockchain::Address;
    /// An address restored from its record's binary encoding.
    [[nodiscard]] auto BlockchainAddress(std::string_view serialized, Strategy alloc) const noexcept
        -> kessal::network::blockchain::Address;
    [[nodiscard]] auto BlockchainAddress(const Frame& serialized, Strategy alloc) const noexcept
        -> kessal::network::blockchain::Address;
    /// A peer that connected to us, with the cookie it presented.
    [[nodiscard]] auto BlockchainAddressIncoming(Protocol protocol, Transport network, Transport subtype,
                                                 std::string_view bytes, std::uint16_t port,
                                                 blockchain::type::Type chain, util::Time lastConnected,
                                                 const Services& services, std::string_view cookie,
                                                 Strategy alloc) const noexcept
        -> kessal::network::blockchain::Address;
    [[nodiscard]] auto BlockchainAddressZMQ(Protocol protocol, Transport subtype, std::string_view bytes,
                                            blockchain::type::Type chain, util::Time lastConnected,
                                            const Services& services, std::string_view key,
                                            Strategy alloc) const noexcept
        -> kessal::network::blockchain::Address;
    [[nodiscard]] auto BlockchainAddressZMQ(Protocol protocol, const boost::asio::ip::address& address,
                                            blockchain::type::Type chain, util::Time lastConnected,
                                            const Services& services, std::string_view key,
                                            Strategy alloc) const noexcept
        -> kessal::network::blockchain::Address;
    [[nodiscard]] auto Claim(const identity::wot::Claimant& claimant, SectionType section, ClaimType type,
                             std::string_view value, std::string_view subtype, Attributes attributes,
                             util::Time start, util::Time end, std::uint32_t version,
                             Strategy alloc) const noexcept -> identity::wot::Claim;
    [[nodiscard]] auto Claim(const identity::Nym& nym, SectionType section, ClaimType type,
                             std::string_view value, std::string_view subtype, Attributes attributes,
                             util::Time start, util::Time end, std::uint32_t version,
                             Strategy alloc) const noexcept -> identity::wot::Claim;
    /// A claim restored from its record's binary encoding.
    [[nodiscard]] auto Claim(std::string_view serialized, Strategy alloc) const noexcept
        -> identity::wot::Claim;
    [[nodiscard]] auto Claim(const protobuf::Claim& serialized, Strategy alloc) const noexcept
        -> identity::wot::Claim;
    [[nodiscard]] auto Claim(const identity::wot::Claimant& claimant, SectionType section,
                             const protobuf::ContactItem& item, Strategy alloc) const noexcept
        -> identity::wot::Claim;
    [[nodiscard]] auto Library() const noexcept -> const FactoryPrivate* final { return this; }
    [[nodiscard]] auto Self() const noexcept -> const api::Factory& { return self_; }

    explicit FactoryPrivate(const api::Crypto& crypto) noexcept;
    FactoryPrivate(const FactoryPrivate&) = delete;
    FactoryPrivate(FactoryPrivate&&) = delete;
    auto operator=(const FactoryPrivate&) -> FactoryPrivate& = delete;
    auto operator=(FactoryPrivate&&) -> FactoryPrivate& = delete;

    ~FactoryPrivate() final;

private:
    const api::Crypto& crypto_;
    api::Factory self_;
};
} // namespace kessal::api
