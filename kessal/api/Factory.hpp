#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "kessal/blockchain/type/Type.hpp"
#include "kessal/identifier/Types.hpp"
#include "kessal/identity/wot/claim/Types.hpp"
#include "kessal/network/blockchain/Transport.hpp"
#include "kessal/network/blockchain/Types.hpp"
#include "kessal/network/blockchain/txo/Types.hpp"
#include "kessal/util/Types.hpp"
#include "kessal/util/alloc/Aware.hpp"
#include "kessal/util/alloc/Strategy.hpp"

namespace boost::asio::ip
{
class address;
} // namespace boost::asio::ip

namespace kessal
{
class Armored;
} // namespace kessal

namespace kessal::base
{
class Amount;
class ByteArray;
class Secret;
} // namespace kessal::base

namespace kessal::identifier
{
class Account;
class Generic;
class HDSeed;
class Notary;
class Nym;
class UnitDefinition;
} // namespace kessal::identifier

namespace kessal::identity
{
class Nym;
} // namespace kessal::identity

namespace kessal::identity::wot
{
class Claim;
} // namespace kessal::identity::wot

namespace kessal::network::blockchain
{
class Address;
} // namespace kessal::network::blockchain

namespace kessal::network::zeromq
{
class Frame;
} // namespace kessal::network::zeromq

namespace kessal::rpc::message
{
class Push;
class Response;
} // namespace kessal::rpc::message

namespace kessal::api::internal
{
class Factory;
} // namespace kessal::api::internal

namespace kessal::api
{
/// The library-wide maker of value objects. A handle over the factory's implementation, which owns it; the
/// implementation outlives every handle it gives out. Every operation forwards to the implementation; see
/// api::internal::Factory for what each answers. The claim, peer-address and RPC operations need the
/// library's own factory: over any other implementation they answer the blank object.
class Factory
{
public:
    using allocator_type = util::alloc::Default;
    using Algorithm = identifier::Algorithm;
    using Frame = kessal::network::zeromq::Frame;
    using Services = std::set<kessal::network::blockchain::txo::Service>;
    using Subtype = identifier::AccountSubtype;
    /// Who makes a claim (identity::wot::Claimant).
    using Claimant = std::variant<identifier::Nym, identifier::Generic>;

    [[nodiscard]] auto IdentifierFromBase58(std::string_view text, allocator_type alloc = {}) const noexcept
        -> identifier::Generic;
    [[nodiscard]] auto IdentifierFromBase58Checked(std::string_view text,
                                                   allocator_type alloc = {}) const noexcept
        -> std::optional<identifier::Generic>;
    [[nodiscard]] auto IdentifierFromHash(std::string_view bytes, allocator_type alloc = {}) const noexcept
        -> identifier::Generic;
    [[nodiscard]] auto IdentifierFromHash(std::string_view bytes, Algorithm algorithm,
                                          allocator_type alloc = {}) const noexcept -> identifier::Generic;
    [[nodiscard]] auto IdentifierFromPreimage(std::string_view preimage,
                                              allocator_type alloc = {}) const noexcept
        -> identifier::Generic;
    [[nodiscard]] auto IdentifierFromPreimage(std::string_view preimage, Algorithm algorithm,
                                              allocator_type alloc = {}) const noexcept
        -> identifier::Generic;
    [[nodiscard]] auto IdentifierFromProtobuf(std::string_view bytes,
                                              allocator_type alloc = {}) const noexcept
        -> identifier::Generic;
    [[nodiscard]] auto IdentifierFromRandom(allocator_type alloc = {}) const noexcept -> identifier::Generic;
    [[nodiscard]] auto IdentifierFromRandom(Algorithm algorithm, allocator_type alloc = {}) const noexcept
        -> identifier::Generic;
    [[nodiscard]] auto IdentifierFromZMQ(const Frame& frame, allocator_type alloc = {}) const noexcept
        -> identifier::Generic;

    [[nodiscard]] auto NymIDFromBase58(std::string_view text, allocator_type alloc = {}) const noexcept
        -> identifier::Nym;
    [[nodiscard]] auto NymIDFromBase58Checked(std::string_view text, allocator_type alloc = {}) const noexcept
        -> std::optional<identifier::Nym>;
    [[nodiscard]] auto NymIDFromHash(std::string_view bytes, allocator_type alloc = {}) const noexcept
        -> identifier::Nym;
    [[nodiscard]] auto NymIDFromHash(std::string_view bytes, Algorithm algorithm,
                                     allocator_type alloc = {}) const noexcept -> identifier::Nym;
    [[nodiscard]] auto NymIDFromPreimage(std::string_view preimage, allocator_type alloc = {}) const noexcept
        -> identifier::Nym;
    [[nodiscard]] auto NymIDFromPreimage(std::string_view preimage, Algorithm algorithm,
                                         allocator_type alloc = {}) const noexcept -> identifier::Nym;
    [[nodiscard]] auto NymIDFromProtobuf(std::string_view bytes, allocator_type alloc = {}) const noexcept
        -> identifier::Nym;
    [[nodiscard]] auto NymIDFromRandom(allocator_type alloc = {}) const noexcept -> identifier::Nym;
    [[nodiscard]] auto NymIDFromRandom(Algorithm algorithm, allocator_type alloc = {}) const noexcept
        -> identifier::Nym;
    [[nodiscard]] auto NymIDFromZMQ(const Frame& frame, allocator_type alloc = {}) const noexcept
        -> identifier::Nym;
    [[nodiscard]] auto NymIDFromZMQ(std::string_view bytes, allocator_type alloc = {}) const noexcept
        -> identifier::Nym;

    [[nodiscard]] auto NotaryIDFromBase58(std::string_view text, allocator_type alloc = {}) const noexcept
        -> identifier::Notary;
    [[nodiscard]] auto NotaryIDFromBase58Checked(std::string_view text,
                                                 allocator_type alloc = {}) const noexcept
        -> std::optional<identifier::Notary>;
    [[nodiscard]] auto NotaryIDFromHash(std::string_view bytes, allocator_type alloc = {}) const noexcept
        -> identifier::Notary;
    [[nodiscard]] auto NotaryIDFromHash(std::string_view bytes, Algorithm algorithm,
                                        allocator_type alloc = {}) const noexcept -> identifier::Notary;
    [[nodiscard]] auto NotaryIDFromPreimage(std::string_view preimage,
                                            allocator_type alloc = {}) const noexcept -> identifier::Notary;
    [[nodiscard]] auto NotaryIDFromPreimage(std::string_view preimage, Algorithm algorithm,
                                            allocator_type alloc = {}) const noexcept -> identifier::Notary;
    [[nodiscard]] auto NotaryIDFromProtobuf(std::string_view bytes, allocator_type alloc = {}) const noexcept
        -> identifier::Notary;
    [[nodiscard]] auto NotaryIDFromRandom(allocator_type alloc = {}) const noexcept -> identifier::Notary;
    [[nodiscard]] auto NotaryIDFromRandom(Algorithm algorithm, allocator_type alloc = {}) const noexcept
        -> identifier::Notary;

    [[nodiscard]] auto UnitIDFromBase58(std::string_view text, allocator_type alloc = {}) const noexcept
        -> identifier::UnitDefinition;
    [[nodiscard]] auto UnitIDFromBase58Checked(std::string_view text,
                                               allocator_type alloc = {}) const noexcept
        -> std::optional<identifier::UnitDefinition>;
    [[nodiscard]] auto UnitIDFromHash(std::string_view bytes, allocator_type alloc = {}) const noexcept
        -> identifier::UnitDefinition;
    [[nodiscard]] auto UnitIDFromHash(std::string_view bytes, Algorithm algorithm,
                                      allocator_type alloc = {}) const noexcept -> identifier::UnitDefinition;
    [[nodiscard]] auto UnitIDFromPreimage(std::string_view preimage, allocator_type alloc = {}) const noexcept
        -> identifier::UnitDefinition;
    [[nodiscard]] auto UnitIDFromPreimage(std::string_view preimage, Algorithm algorithm,
                                          allocator_type alloc = {}) const noexcept
        -> identifier::UnitDefinition;
    [[nodiscard]] auto UnitIDFromProtobuf(std::string_view bytes, allocator_type alloc = {}) const noexcept
        -> identifier::UnitDefinition;
    [[nodiscard]] auto UnitIDFromRandom(allocator_type alloc = {}) const noexcept
        -> identifier::UnitDefinition;
    [[nodiscard]] auto UnitIDFromRandom(Algorithm algorithm, allocator_type alloc = {}) const noexcept
        -> identifier::UnitDefinition;

    [[nodiscard]] auto AccountIDFromBase58(std::string_view text, allocator_type alloc = {}) const noexcept
        -> identifier::Account;
    [[nodiscard]] auto AccountIDFromBase58Checked(std::string_view text,
                                                  allocator_type alloc = {}) const noexcept
        -> std::optional<identifier::Account>;
    [[nodiscard]] auto AccountIDFromHash(std::string_view bytes, Subtype subtype,
                                         allocator_type alloc = {}) const noexcept -> identifier::Account;
    [[nodiscard]] auto AccountIDFromHash(std::string_view bytes, Subtype subtype, Algorithm algorithm,
                                         allocator_type alloc = {}) const noexcept -> identifier::Account;
    [[nodiscard]] auto AccountIDFromPreimage(std::string_view preimage, Subtype subtype,
                                             allocator_type alloc = {}) const noexcept -> identifier::Account;
    [[nodiscard]] auto AccountIDFromPreimage(std::string_view preimage, Subtype subtype, Algorithm algorithm,
                                             allocator_type alloc = {}) const noexcept -> identifier::Account;
    [[nodiscard]] auto AccountIDFromProtobuf(std::string_view bytes, allocator_type alloc = {}) const noexcept
        -> identifier::Account;
    [[nodiscard]] auto AccountIDFromRandom(Subtype subtype, allocator_type alloc = {}) const noexcept
        -> identifier::Account;
    [[nodiscard]] auto AccountIDFromRandom(Subtype subtype, Algorithm algorithm,
                                           allocator_type alloc = {}) const noexcept -> identifier::Account;
    [[nodiscard]] auto AccountIDFromZMQ(const Frame& frame, allocator_type alloc = {}) const noexcept
        -> identifier::Account;
    [[nodiscard]] auto AccountIDFromZMQ(std::string_view bytes, allocator_type alloc = {}) const noexcept
        -> identifier::Account;

    [[nodiscard]] auto SeedIDFromBase58(std::string_view text, allocator_type alloc = {}) const noexcept
        -> identifier::HDSeed;
    [[nodiscard]] auto SeedIDFromBase58Checked(std::string_view text,
                                               allocator_type alloc = {}) const noexcept
        -> std::optional<identifier::HDSeed>;
    [[nodiscard]] auto SeedIDFromHash(std::string_view bytes, allocator_type alloc = {}) const noexcept
        -> identifier::HDSeed;
    [[nodiscard]] auto SeedIDFromHash(std::string_view bytes, Algorithm algorithm,
                                      allocator_type alloc = {}) const noexcept -> identifier::HDSeed;
    [[nodiscard]] auto SeedIDFromPreimage(std::string_view preimage, allocator_type alloc = {}) const noexcept
        -> identifier::HDSeed;
    [[nodiscard]] auto SeedIDFromPreimage(std::string_view preimage, Algorithm algorithm,
                                          allocator_type alloc = {}) const noexcept -> identifier::HDSeed;
    [[nodiscard]] auto SeedIDFromProtobuf(std::string_view bytes, allocator_type alloc = {}) const noexcept
        -> identifier::HDSeed;
    [[nodiscard]] auto SeedIDFromRandom(allocator_type alloc = {}) const noexcept -> identifier::HDSeed;
    [[nodiscard]] auto SeedIDFromRandom(Algorithm algorithm, allocator_type alloc = {}) const noexcept
        -> identifier::HDSeed;

    /// Throws for text that is not canonical decimal (see api::internal::Factory).
    [[nodiscard]] auto Amount(const Frame& frame) const noexcept(false) -> base::Amount;
    [[nodiscard]] auto AmountFromSerialized(std::string_view text) const noexcept(false) -> base::Amount;
    [[nodiscard]] auto Data() const noexcept -> base::ByteArray;
    [[nodiscard]] auto Data(const kessal::Armored& input) const noexcept -> base::ByteArray;
    [[nodiscard]] auto Data(const Frame& frame) const noexcept -> base::ByteArray;
    [[nodiscard]] auto Data(std::uint8_t value) const noexcept -> base::ByteArray;
    [[nodiscard]] auto Data(std::uint32_t value) const noexcept -> base::ByteArray;
    [[nodiscard]] auto Data(const std::vector<unsigned char>& bytes) const noexcept -> base::ByteArray;
    [[nodiscard]] auto Data(const std::vector<std::byte>& bytes) const noexcept -> base::ByteArray;
    [[nodiscard]] auto DataFromBytes(std::string_view bytes) const noexcept -> base::ByteArray;
    [[nodiscard]] auto DataFromHex(std::string_view hex) const noexcept -> base::ByteArray;
    [[nodiscard]] auto Internal() const noexcept -> const internal::Factory&;
    [[nodiscard]] auto Secret(std::size_t size) const noexcept -> base::Secret;
    [[nodiscard]] auto SecretFromBytes(std::string_view bytes) const noexcept -> base::Secret;
    [[nodiscard]] auto SecretFromText(std::string_view text) const noexcept -> base::Secret;

    /// A peer address without a key; not incoming, no cookie.
    [[nodiscard]] auto
    BlockchainAddress(kessal::network::blockchain::Protocol protocol,
                      kessal::network::blockchain::Transport network, std::string_view bytes,
                      std::uint16_t port, blockchain::type::Type chain, util::Time lastConnected,
                      const Services& services, util::alloc::Strategy alloc = {}) const noexcept
        -> kessal::network::blockchain::Address;
    /// A peer reached over ZeroMQ at the address `bytes` of transport `subtype`. `key` is the peer's CurveZMQ
    /// public key, raw or as Z85 text; a key that is neither gives the empty address and an error line.
    [[nodiscard]] auto
    BlockchainAddressZMQ(kessal::network::blockchain::Protocol protocol,
                         kessal::network::blockchain::Transport subtype, std::string_view bytes,
                         blockchain::type::Type chain, util::Time lastConnected, const Services& services,
                         std::string_view key, util::alloc::Strategy alloc = {}) const noexcept
        -> kessal::network::blockchain::Address;
    /// The same for an IP address, whose family gives the subtype.
    [[nodiscard]] auto BlockchainAddressZMQ(kessal::network::blockchain::Protocol protocol,
                                            const boost::asio::ip::address& address,
                                            blockchain::type::Type chain, util::Time lastConnected,
                                            const Services& services, std::string_view key,
                                            util::alloc::Strategy alloc = {}) const noexcept
        -> kessal::network::blockchain::Address;
    [[nodiscard]] auto Claim(const Claimant& claimant, identity::wot::claim::SectionType section,
                             identity::wot::claim::ClaimType type, std::string_view value,
                             std::span<const identity::wot::claim::Attribute> attributes = {},
                             util::Time start = {}, util::Time end = {}, std::string_view subtype = {},
                             std::uint32_t version = 1, util::alloc::Strategy alloc = {}) const noexcept
        -> identity::wot::Claim;
    /// The claimant is the nym's identifier.
    [[nodiscard]] auto Claim(const identity::Nym& nym, identity::wot::claim::SectionType section,
                             identity::wot::claim::ClaimType type, std::string_view value,
                             std::span<const identity::wot::claim::Attribute> attributes = {},
                             util::Time start = {}, util::Time end = {}, std::string_view subtype = {},
                             std::uint32_t version = 1, util::alloc::Strategy alloc = {}) const noexcept
        -> identity::wot::Claim;
    /// A claim restored from its record's binary encoding.
    [[nodiscard]] auto Claim(std::string_view serialized, util::alloc::Strategy alloc = {}) const noexcept
        -> identity::wot::Claim;
    /// An RPC push restored from its record's binary encoding.
    [[nodiscard]] static auto RPCPush(std::string_view serialized, util::alloc::Strategy alloc = {}) noexcept
        -> rpc::message::Push;
    /// An RPC response restored from its record's binary encoding.
    [[nodiscard]] static auto RPCResponse(std::string_view serialized,
                                          util::alloc::Strategy alloc = {}) noexcept
        -> rpc::message::Response;

    /// A null implementation is a broken invariant.
    explicit Factory(internal::Factory* imp) noexcept;
    Factory(const Factory&) = delete;
    Factory(Factory&&) = delete;
    auto operator=(const Factory&) -> Factory& = delete;
    auto operator=(Factory&&) -> Factory& = delete;

    virtual ~Factory();

protected:
    friend internal::Factory;

    internal::Factory* imp_;
};
} // namespace kessal::api
