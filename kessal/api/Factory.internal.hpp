#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "kessal/base/Amount.hpp"
#include "kessal/base/ByteArray.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/core/Armored.hpp"
#include "kessal/identifier/Account.hpp"
#include "kessal/identifier/Generic.hpp"
#include "kessal/identifier/HDSeed.hpp"
#include "kessal/identifier/Notary.hpp"
#include "kessal/identifier/Nym.hpp"
#include "kessal/identifier/Types.hpp"
#include "kessal/identifier/UnitDefinition.hpp"
#include "kessal/identity/wot/claim/Types.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/alloc/Aware.hpp"
#include "kessal/vqx/String.hpp"

namespace google::protobuf
{
class MessageLite;
} // namespace google::protobuf

namespace kessal::api
{
class Factory;
class FactoryPrivate;
class Session;
} // namespace kessal::api

namespace kessal::crypto
{
class Envelope;
} // namespace kessal::crypto

namespace kessal::network::zeromq
{
class Frame;
} // namespace kessal::network::zeromq

namespace kessal::protobuf
{
class HDPath;
class Identifier;
} // namespace kessal::protobuf

namespace kessal::api::internal
{
/// The library's object factory: the interface of every factory operation the library offers to its own
/// code. Objects of a lower area reach objects of a higher one only through it; the library context owns the
/// one real instance. Every operation answers blank (an empty value, the blank identifier of its kind, no
/// armour) until an implementation overrides it.
///
/// Identifier operations never throw: a bad input gives a value and, where the implementation says so, one
/// log line. The FromBase58Checked operations are the readers of text from outside (RPC, command line,
/// pages): they refuse what the lenient readers would accept with another kind's type.
class Factory
{
public:
    using allocator_type = util::alloc::Default;
    using Algorithm = identifier::Algorithm;
    using Frame = kessal::network::zeromq::Frame;
    using Record = google::protobuf::MessageLite;
    using Subtype = identifier::AccountSubtype;

    // Generic identifiers.
    [[nodiscard]] virtual auto Identifier(const protobuf::Identifier&, allocator_type alloc) const noexcept
        -> identifier::Generic
    {
        return identifier::Generic{alloc};
    }
    [[nodiscard]] virtual auto IdentifierFromBase58(std::string_view, allocator_type alloc) const noexcept
        -> identifier::Generic
    {
        return identifier::Generic{alloc};
    }
    [[nodiscard]] virtual auto IdentifierFromBase58Checked(std::string_view, allocator_type) const noexcept
        -> std::optional<identifier::Generic>
    {
        return std::nullopt;
    }
    [[nodiscard]] virtual auto IdentifierFromHash(std::string_view, allocator_type alloc) const noexcept
        -> identifier::Generic
    {
        return identifier::Generic{alloc};
    }
    [[nodiscard]] virtual auto IdentifierFromHash(std::string_view, Algorithm,
                                                  allocator_type alloc) const noexcept -> identifier::Generic
    {
        return identifier::Generic{alloc};
    }
    /// The generic identifier of `preimage` under the default identifier algorithm.
    [[nodiscard]] virtual auto IdentifierFromPreimage(std::string_view, allocator_type alloc) const noexcept
        -> identifier::Generic
    {
        return identifier::Generic{alloc};
    }
    [[nodiscard]] virtual auto IdentifierFromPreimage(std::string_view, Algorithm,
                                                      allocator_type alloc) const noexcept
        -> identifier::Generic
    {
        return identifier::Generic{alloc};
    }
    /// The preimage is the record's binary encoding.
    [[nodiscard]] virtual auto IdentifierFromPreimage(const Record&, allocator_type alloc) const noexcept
        -> identifier::Generic
    {
        return identifier::Generic{alloc};
    }
    [[nodiscard]] virtual auto IdentifierFromPreimage(const Record&, Algorithm,
                                                      allocator_type alloc) const noexcept
        -> identifier::Generic
    {
        return identifier::Generic{alloc};
    }
    [[nodiscard]] virtual auto IdentifierFromProtobuf(std::string_view, allocator_type alloc) const noexcept
        -> identifier::Generic
    {
        return identifier::Generic{alloc};
    }
    [[nodiscard]] virtual auto IdentifierFromRandom(allocator_type alloc) const noexcept
        -> identifier::Generic
    {
        return identifier::Generic{alloc};
    }
    [[nodiscard]] virtual auto IdentifierFromRandom(Algorithm, allocator_type alloc) const noexcept
        -> identifier::Generic
    {
        return identifier::Generic{alloc};
    }
    [[nodiscard]] virtual auto IdentifierFromZMQ(std::string_view, allocator_type alloc) const noexcept
        -> identifier::Generic
    {
        return identifier::Generic{alloc};
    }
    [[nodiscard]] virtual auto IdentifierFromZMQ(const Frame&, allocator_type alloc) const noexcept
        -> identifier::Generic
    {
        return identifier::Generic{alloc};
    }

    // Nym identifiers.
    [[nodiscard]] virtual auto NymID(const protobuf::Identifier&, allocator_type alloc) const noexcept
        -> identifier::Nym
    {
        return identifier::Nym{alloc};
    }
    /// A generic or nym identifier as a nym identifier; any other type gives the invalid identifier.
    [[nodiscard]] virtual auto NymIDConvertSafe(const identifier::Generic&,
                                                allocator_type alloc) const noexcept -> identifier::Nym
    {
        return identifier::Nym{alloc};
    }
    [[nodiscard]] virtual auto NymIDFromBase58(std::string_view, allocator_type alloc) const noexcept
        -> identifier::Nym
    {
        return identifier::Nym{alloc};
    }
    [[nodiscard]] virtual auto NymIDFromBase58Checked(std::string_view, allocator_type) const noexcept
        -> std::optional<identifier::Nym>
    {
        return std::nullopt;
    }
    [[nodiscard]] virtual auto NymIDFromHash(std::string_view, allocator_type alloc) const noexcept
        -> identifier::Nym
    {
        return identifier::Nym{alloc};
    }
    [[nodiscard]] virtual auto NymIDFromHash(std::string_view, Algorithm, allocator_type alloc) const noexcept
        -> identifier::Nym
    {
        return identifier::Nym{alloc};
    }
    [[nodiscard]] virtual auto NymIDFromPreimage(std::string_view, allocator_type alloc) const noexcept
        -> identifier::Nym
    {
        return identifier::Nym{alloc};
    }
    [[nodiscard]] virtual auto NymIDFromPreimage(std::string_view, Algorithm,
                                                 allocator_type alloc) const noexcept -> identifier::Nym
    {
        return identifier::Nym{alloc};
    }
    [[nodiscard]] virtual auto NymIDFromProtobuf(std::string_view, allocator_type alloc) const noexcept
        -> identifier::Nym
    {
        return identifier::Nym{alloc};
    }
    [[nodiscard]] virtual auto NymIDFromRandom(allocator_type alloc) const noexcept -> identifier::Nym
    {
        return identifier::Nym{alloc};
    }
    [[nodiscard]] virtual auto NymIDFromRandom(Algorithm, allocator_type alloc) const noexcept
        -> identifier::Nym
    {
        return identifier::Nym{alloc};
    }
    [[nodiscard]] virtual auto NymIDFromZMQ(std::string_view, allocator_type alloc) const noexcept
        -> identifier::Nym
    {
        return identifier::Nym{alloc};
    }
    [[nodiscard]] virtual auto NymIDFromZMQ(const Frame&, allocator_type alloc) const noexcept
        -> identifier::Nym
    {
        return identifier::Nym{alloc};
    }

    // Notary identifiers.
    [[nodiscard]] virtual auto NotaryID(const protobuf::Identifier&, allocator_type alloc) const noexcept
        -> identifier::Notary
    {
        return identifier::Notary{alloc};
    }
    /// A generic or notary identifier as a notary identifier; any other type gives the invalid identifier.
    [[nodiscard]] virtual auto NotaryIDConvertSafe(const identifier::Generic&,
                                                   allocator_type alloc) const noexcept -> identifier::Notary
    {
        return identifier::Notary{alloc};
    }
    [[nodiscard]] virtual auto NotaryIDFromBase58(std::string_view, allocator_type alloc) const noexcept
        -> identifier::Notary
    {
        return identifier::Notary{alloc};
    }
    [[nodiscard]] virtual auto NotaryIDFromBase58Checked(std::string_view, allocator_type) const noexcept
        -> std::optional<identifier::Notary>
    {
        return std::nullopt;
    }
    [[nodiscard]] virtual auto NotaryIDFromHash(std::string_view, allocator_type alloc) const noexcept
        -> identifier::Notary
    {
        return identifier::Notary{alloc};
    }
    [[nodiscard]] virtual auto NotaryIDFromHash(std::string_view, Algorithm,
                                                allocator_type alloc) const noexcept -> identifier::Notary
    {
        return identifier::Notary{alloc};
    }
    [[nodiscard]] virtual auto NotaryIDFromPreimage(std::string_view, allocator_type alloc) const noexcept
        -> identifier::Notary
    {
        return identifier::Notary{alloc};
    }
    [[nodiscard]] virtual auto NotaryIDFromPreimage(std::string_view, Algorithm,
                                                    allocator_type alloc) const noexcept -> identifier::Notary
    {
        return identifier::Notary{alloc};
    }
    [[nodiscard]] virtual auto NotaryIDFromPreimage(const Record&, allocator_type alloc) const noexcept
        -> identifier::Notary
    {
        return identifier::Notary{alloc};
    }
    [[nodiscard]] virtual auto NotaryIDFromPreimage(const Record&, Algorithm,
                                                    allocator_type alloc) const noexcept -> identifier::Notary
    {
        return identifier::Notary{alloc};
    }
    [[nodiscard]] virtual auto NotaryIDFromProtobuf(std::string_view, allocator_type alloc) const noexcept
        -> identifier::Notary
    {
        return identifier::Notary{alloc};
    }
    [[nodiscard]] virtual auto NotaryIDFromRandom(allocator_type alloc) const noexcept -> identifier::Notary
    {
        return identifier::Notary{alloc};
    }
    [[nodiscard]] virtual auto NotaryIDFromRandom(Algorithm, allocator_type alloc) const noexcept
        -> identifier::Notary
    {
        return identifier::Notary{alloc};
    }

    // Unit definition identifiers.
    [[nodiscard]] virtual auto UnitID(const protobuf::Identifier&, allocator_type alloc) const noexcept
        -> identifier::UnitDefinition
    {
        return identifier::UnitDefinition{alloc};
    }
    /// A generic or unit definition identifier as a unit definition identifier; any other type gives the
    /// invalid identifier.
    [[nodiscard]] virtual auto UnitIDConvertSafe(const identifier::Generic&,
                                                 allocator_type alloc) const noexcept
        -> identifier::UnitDefinition
    {
        return identifier::UnitDefinition{alloc};
    }
    [[nodiscard]] virtual auto UnitIDFromBase58(std::string_view, allocator_type alloc) const noexcept
        -> identifier::UnitDefinition
    {
        return identifier::UnitDefinition{alloc};
    }
    [[nodiscard]] virtual auto UnitIDFromBase58Checked(std::string_view, allocator_type) const noexcept
        -> std::optional<identifier::UnitDefinition>
    {
        return std::nullopt;
    }
    [[nodiscard]] virtual auto UnitIDFromHash(std::string_view, allocator_type alloc) const noexcept
        -> identifier::UnitDefinition
    {
        return identifier::UnitDefinition{alloc};
    }
    [[nodiscard]] virtual auto UnitIDFromHash(std::string_view, Algorithm,
                                              allocator_type alloc) const noexcept
        -> identifier::UnitDefinition
    {
        return identifier::UnitDefinition{alloc};
    }
    [[nodiscard]] virtual auto UnitIDFromPreimage(std::string_view, allocator_type alloc) const noexcept
        -> identifier::UnitDefinition
    {
        return identifier::UnitDefinition{alloc};
    }
    [[nodiscard]] virtual auto UnitIDFromPreimage(std::string_view, Algorithm,
                                                  allocator_type alloc) const noexcept
        -> identifier::UnitDefinition
    {
        return identifier::UnitDefinition{alloc};
    }
    [[nodiscard]] virtual auto UnitIDFromPreimage(const Record&, allocator_type alloc) const noexcept
        -> identifier::UnitDefinition
    {
        return identifier::UnitDefinition{alloc};
    }
    [[nodiscard]] virtual auto UnitIDFromPreimage(const Record&, Algorithm,
                                                  allocator_type alloc) const noexcept
        -> identifier::UnitDefinition
    {
        return identifier::UnitDefinition{alloc};
    }
    [[nodiscard]] virtual auto UnitIDFromProtobuf(std::string_view, allocator_type alloc) const noexcept
        -> identifier::UnitDefinition
    {
        return identifier::UnitDefinition{alloc};
    }
    [[nodiscard]] virtual auto UnitIDFromRandom(allocator_type alloc) const noexcept
        -> identifier::UnitDefinition
    {
        return identifier::UnitDefinition{alloc};
    }
    [[nodiscard]] virtual auto UnitIDFromRandom(Algorithm, allocator_type alloc) const noexcept
        -> identifier::UnitDefinition
    {
        return identifier::UnitDefinition{alloc};
    }

    // Account identifiers: the hash, preimage and random forms take the subtype.
    [[nodiscard]] virtual auto AccountID(const protobuf::Identifier&, allocator_type alloc) const noexcept
        -> identifier::Account
    {
        return identifier::Account{alloc};
    }
    /// The blockchain subaccount of an HD path: the preimage is the path record's binary encoding followed by
    /// the claim type as 4 little-endian bytes.
    [[nodiscard]] virtual auto AccountID(identity::wot::claim::ClaimType, const protobuf::HDPath&,
                                         allocator_type alloc) const noexcept -> identifier::Account
    {
        return identifier::Account{alloc};
    }
    /// A generic or account identifier as an account identifier with the source's subtype; any other type
    /// gives the invalid identifier.
    [[nodiscard]] virtual auto AccountIDConvertSafe(const identifier::Generic&,
                                                    allocator_type alloc) const noexcept
        -> identifier::Account
    {
        return identifier::Account{alloc};
    }
    [[nodiscard]] virtual auto AccountIDFromBase58(std::string_view, allocator_type alloc) const noexcept
        -> identifier::Account
    {
        return identifier::Account{alloc};
    }
    [[nodiscard]] virtual auto AccountIDFromBase58Checked(std::string_view, allocator_type) const noexcept
        -> std::optional<identifier::Account>
    {
        return std::nullopt;
    }
    [[nodiscard]] virtual auto AccountIDFromHash(std::string_view, Subtype,
                                                 allocator_type alloc) const noexcept -> identifier::Account
    {
        return identifier::Account{alloc};
    }
    [[nodiscard]] virtual auto AccountIDFromHash(std::string_view, Subtype, Algorithm,
                                                 allocator_type alloc) const noexcept -> identifier::Account
    {
        return identifier::Account{alloc};
    }
    [[nodiscard]] virtual auto AccountIDFromPreimage(std::string_view, Subtype,
                                                     allocator_type alloc) const noexcept
        -> identifier::Account
    {
        return identifier::Account{alloc};
    }
    [[nodiscard]] virtual auto AccountIDFromPreimage(std::string_view, Subtype, Algorithm,
                                                     allocator_type alloc) const noexcept
        -> identifier::Account
    {
        return identifier::Account{alloc};
    }
    [[nodiscard]] virtual auto AccountIDFromProtobuf(std::string_view, allocator_type alloc) const noexcept
        -> identifier::Account
    {
        return identifier::Account{alloc};
    }
    [[nodiscard]] virtual auto AccountIDFromRandom(Subtype, allocator_type alloc) const noexcept
        -> identifier::Account
    {
        return identifier::Account{alloc};
    }
    [[nodiscard]] virtual auto AccountIDFromRandom(Subtype, Algorithm, allocator_type alloc) const noexcept
        -> identifier::Account
    {
        return identifier::Account{alloc};
    }
    [[nodiscard]] virtual auto AccountIDFromZMQ(std::string_view, allocator_type alloc) const noexcept
        -> identifier::Account
    {
        return identifier::Account{alloc};
    }
    [[nodiscard]] virtual auto AccountIDFromZMQ(const Frame&, allocator_type alloc) const noexcept
        -> identifier::Account
    {
        return identifier::Account{alloc};
    }

    // HD seed identifiers.
    [[nodiscard]] virtual auto SeedID(const protobuf::Identifier&, allocator_type alloc) const noexcept
        -> identifier::HDSeed
    {
        return identifier::HDSeed{alloc};
    }
    [[nodiscard]] virtual auto SeedIDFromBase58(std::string_view, allocator_type alloc) const noexcept
        -> identifier::HDSeed
    {
        return identifier::HDSeed{alloc};
    }
    [[nodiscard]] virtual auto SeedIDFromBase58Checked(std::string_view, allocator_type) const noexcept
        -> std::optional<identifier::HDSeed>
    {
        return std::nullopt;
    }
    [[nodiscard]] virtual auto SeedIDFromHash(std::string_view, allocator_type alloc) const noexcept
        -> identifier::HDSeed
    {
        return identifier::HDSeed{alloc};
    }
    [[nodiscard]] virtual auto SeedIDFromHash(std::string_view, Algorithm,
                                              allocator_type alloc) const noexcept -> identifier::HDSeed
    {
        return identifier::HDSeed{alloc};
    }
    [[nodiscard]] virtual auto SeedIDFromPreimage(std::string_view, allocator_type alloc) const noexcept
        -> identifier::HDSeed
    {
        return identifier::HDSeed{alloc};
    }
    [[nodiscard]] virtual auto SeedIDFromPreimage(std::string_view, Algorithm,
                                                  allocator_type alloc) const noexcept -> identifier::HDSeed
    {
        return identifier::HDSeed{alloc};
    }
    [[nodiscard]] virtual auto SeedIDFromProtobuf(std::string_view, allocator_type alloc) const noexcept
        -> identifier::HDSeed
    {
        return identifier::HDSeed{alloc};
    }
    [[nodiscard]] virtual auto SeedIDFromRandom(allocator_type alloc) const noexcept -> identifier::HDSeed
    {
        return identifier::HDSeed{alloc};
    }
    [[nodiscard]] virtual auto SeedIDFromRandom(Algorithm, allocator_type alloc) const noexcept
        -> identifier::HDSeed
    {
        return identifier::HDSeed{alloc};
    }

    // Byte values.
    /// An empty byte array.
    [[nodiscard]] virtual auto Data() const noexcept -> base::ByteArray { return {}; }
    /// The binary encoding of `record`; empty when it cannot be encoded.
    [[nodiscard]] virtual auto Data(const Record&) const noexcept -> base::ByteArray { return {}; }
    /// The decoded bytes of armoured text; empty when the text does not exist or does not decode.
    [[nodiscard]] virtual auto Data(const kessal::Armored&) const noexcept -> base::ByteArray { return {}; }
    [[nodiscard]] virtual auto Data(const Frame&) const noexcept -> base::ByteArray { return {}; }
    /// Four bytes, the most significant first.
    [[nodiscard]] virtual auto Data(std::uint32_t) const noexcept -> base::ByteArray { return {}; }
    [[nodiscard]] virtual auto Data(std::uint8_t) const noexcept -> base::ByteArray { return {}; }
    [[nodiscard]] virtual auto Data(const std::vector<unsigned char>&) const noexcept -> base::ByteArray
    {
        return {};
    }
    [[nodiscard]] virtual auto Data(const std::vector<std::byte>&) const noexcept -> base::ByteArray
    {
        return {};
    }
    /// A byte array holding a copy of `bytes`.
    [[nodiscard]] virtual auto DataFromBytes(std::string_view) const noexcept -> base::ByteArray
    {
        return {};
    }
    /// The bytes hex text encodes; text that is not hex gives an empty array and an error line.
    [[nodiscard]] virtual auto DataFromHex(std::string_view) const noexcept -> base::ByteArray { return {}; }

    // Secrets and amounts.
    /// A binary secret of `size` zero bytes; 0 gives an empty secret.
    [[nodiscard]] virtual auto Secret(std::size_t) const noexcept -> base::Secret
    {
        return base::Secret::Blank(base::Secret::Mode::Binary);
    }
    /// A binary secret holding a copy of `bytes`.
    [[nodiscard]] virtual auto SecretFromBytes(std::string_view) const noexcept -> base::Secret
    {
        return base::Secret::Blank(base::Secret::Mode::Binary);
    }
    /// A text secret holding a copy of `text`.
    [[nodiscard]] virtual auto SecretFromText(std::string_view) const noexcept -> base::Secret
    {
        return base::Secret::Blank(base::Secret::Mode::Text);
    }
    /// The amount whose canonical decimal text the frame carries. Throws std::runtime_error for any other
    /// text and std::overflow_error beyond the amount's range.
    [[nodiscard]] virtual auto Amount(const Frame&) const noexcept(false) -> base::Amount { return {}; }
    /// The raw fixed-point value written as canonical decimal text; throws as above.
    [[nodiscard]] virtual auto AmountFromSerialized(std::string_view) const noexcept(false) -> base::Amount
    {
        return {};
    }

    // Armoured text. A factory without crypto services makes none and answers null.
    [[nodiscard]] virtual auto Armored() const -> std::unique_ptr<kessal::Armored> { return {}; }
    /// Armour of a legacy string holding `text`.
    [[nodiscard]] virtual auto Armored(std::string_view) const -> std::unique_ptr<kessal::Armored>
    {
        return {};
    }
    [[nodiscard]] virtual auto Armored(const vqx::String&) const -> std::unique_ptr<kessal::Armored>
    {
        return {};
    }
    [[nodiscard]] virtual auto Armored(const base::Data&) const -> std::unique_ptr<kessal::Armored>
    {
        return {};
    }
    /// Armour of the record's binary encoding.
    [[nodiscard]] virtual auto Armored(const Record&) const -> std::unique_ptr<kessal::Armored> { return {}; }
    /// Armour of a sealed envelope's record; null when the envelope cannot be armoured.
    [[nodiscard]] virtual auto Armored(const kessal::crypto::Envelope&) const
        -> std::unique_ptr<kessal::Armored>
    {
        return {};
    }
    /// `bytes` armoured and written out as armoured text between bookends of type `header`.
    [[nodiscard]] virtual auto Armored(std::string_view, std::string_view) const -> util::Pimpl<vqx::String>
    {
        return vqx::String::Factory();
    }
    /// The record's binary encoding armoured as by the operation above.
    [[nodiscard]] virtual auto Armored(const Record&, std::string_view) const -> util::Pimpl<vqx::String>
    {
        return vqx::String::Factory();
    }

    /// The factory of the library, which also makes the objects of the areas above this one (claims, peer
    /// addresses, RPC messages); null for a factory that makes none.
    [[nodiscard]] virtual auto Library() const noexcept -> const api::FactoryPrivate* { return nullptr; }
    /// The session this factory belongs to. The library's factory belongs to none: asking it is a broken
    /// invariant.
    [[nodiscard]] virtual auto Session() const noexcept -> const api::Session&
    {
        util::broken_invariant("not a session instance");
    }

    /// Sets the handle's implementation pointer to null, for handles embedded in the object they point at.
    static auto Detach(api::Factory& self) noexcept -> void;

    virtual ~Factory() = default;

protected:
    Factory() = default;
    Factory(const Factory&) = default;
    Factory(Factory&&) = default;
    auto operator=(const Factory&) -> Factory& = default;
    auto operator=(Factory&&) -> Factory& = default;
};
} // namespace kessal::api::internal
