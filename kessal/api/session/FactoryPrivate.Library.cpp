// The library factory's operations: the session's factory answers each with the library's factory, unchanged.
#include "kessal/api/session/FactoryPrivate.hpp"

namespace kessal::api::session
{
auto FactoryPrivate::Identifier(const protobuf::Identifier& record, allocator_type alloc) const noexcept
    -> identifier::Generic
{
    return parent_.Identifier(record, alloc);
}

auto FactoryPrivate::IdentifierFromBase58(std::string_view text, allocator_type alloc) const noexcept
    -> identifier::Generic
{
    return parent_.IdentifierFromBase58(text, alloc);
}

auto FactoryPrivate::IdentifierFromBase58Checked(std::string_view text, allocator_type alloc) const noexcept
    -> std::optional<identifier::Generic>
{
    return parent_.IdentifierFromBase58Checked(text, alloc);
}

auto FactoryPrivate::IdentifierFromHash(std::string_view bytes, allocator_type alloc) const noexcept
    -> identifier::Generic
{
    return parent_.IdentifierFromHash(bytes, alloc);
}

auto FactoryPrivate::IdentifierFromHash(std::string_view bytes, Algorithm algorithm,
                                        allocator_type alloc) const noexcept -> identifier::Generic
{
    return parent_.IdentifierFromHash(bytes, algorithm, alloc);
}

auto FactoryPrivate::IdentifierFromPreimage(std::string_view preimage, allocator_type alloc) const noexcept
    -> identifier::Generic
{
    return parent_.IdentifierFromPreimage(preimage, alloc);
}

auto FactoryPrivate::IdentifierFromPreimage(std::string_view preimage, Algorithm algorithm,
                                            allocator_type alloc) const noexcept -> identifier::Generic
{
    return parent_.IdentifierFromPreimage(preimage, algorithm, alloc);
}

auto FactoryPrivate::IdentifierFromPreimage(const Record& record, allocator_type alloc) const noexcept
    -> identifier::Generic
{
    return parent_.IdentifierFromPreimage(record, alloc);
}

auto FactoryPrivate::IdentifierFromPreimage(const Record& record, Algorithm algorithm,
                                            allocator_type alloc) const noexcept -> identifier::Generic
{
    return parent_.IdentifierFromPreimage(record, algorithm, alloc);
}

auto FactoryPrivate::IdentifierFromProtobuf(std::string_view bytes, allocator_type alloc) const noexcept
    -> identifier::Generic
{
    return parent_.IdentifierFromProtobuf(bytes, alloc);
}

auto FactoryPrivate::IdentifierFromRandom(allocator_type alloc) const noexcept -> identifier::Generic
{
    return parent_.IdentifierFromRandom(alloc);
}

auto FactoryPrivate::IdentifierFromRandom(Algorithm algorithm, allocator_type alloc) const noexcept
    -> identifier::Generic
{
    return parent_.IdentifierFromRandom(algorithm, alloc);
}

auto FactoryPrivate::IdentifierFromZMQ(std::string_view bytes, allocator_type alloc) const noexcept
    -> identifier::Generic
{
    return parent_.IdentifierFromZMQ(bytes, alloc);
}

auto FactoryPrivate::IdentifierFromZMQ(const Frame& frame, allocator_type alloc) const noexcept
    -> identifier::Generic
{
    return parent_.IdentifierFromZMQ(frame, alloc);
}

auto FactoryPrivate::NymID(const protobuf::Identifier& record, allocator_type alloc) const noexcept
    -> identifier::Nym
{
    return parent_.NymID(record, alloc);
}

auto FactoryPrivate::NymIDConvertSafe(const identifier::Generic& id, allocator_type alloc) const noexcept
    -> identifier::Nym
{
    return parent_.NymIDConvertSafe(id, alloc);
}

auto FactoryPrivate::NymIDFromBase58(std::string_view text, allocator_type alloc) const noexcept
    -> identifier::Nym
{
    return parent_.NymIDFromBase58(text, alloc);
}

auto FactoryPrivate::NymIDFromBase58Checked(std::string_view text, allocator_type alloc) const noexcept
    -> std::optional<identifier::Nym>
{
    return parent_.NymIDFromBase58Checked(text, alloc);
}

auto FactoryPrivate::NymIDFromHash(std::string_view bytes, allocator_type alloc) const noexcept
    -> identifier::Nym
{
    return parent_.NymIDFromHash(bytes, alloc);
}

auto FactoryPrivate::NymIDFromHash(std::string_view bytes, Algorithm algorithm,
                                   allocator_type alloc) const noexcept -> identifier::Nym
{
    return parent_.NymIDFromHash(bytes, algorithm, alloc);
}

auto FactoryPrivate::NymIDFromPreimage(std::string_view preimage, allocator_type alloc) const noexcept
    -> identifier::Nym
{
    return parent_.NymIDFromPreimage(preimage, alloc);
}

auto FactoryPrivate::NymIDFromPreimage(std::string_view preimage, Algorithm algorithm,
                                       allocator_type alloc) const noexcept -> identifier::Nym
{
    return parent_.NymIDFromPreimage(preimage, algorithm, alloc);
}

auto FactoryPrivate::NymIDFromProtobuf(std::string_view bytes, allocator_type alloc) const noexcept
    -> identifier::Nym
{
    return parent_.NymIDFromProtobuf(bytes, alloc);
}

auto FactoryPrivate::NymIDFromRandom(allocator_type alloc) const noexcept -> identifier::Nym
{
    return parent_.NymIDFromRandom(alloc);
}

auto FactoryPrivate::NymIDFromRandom(Algorithm algorithm, allocator_type alloc) const noexcept
    -> identifier::Nym
{
    return parent_.NymIDFromRandom(algorithm, alloc);
}

auto FactoryPrivate::NymIDFromZMQ(std::string_view bytes, allocator_type alloc) const noexcept
    -> identifier::Nym
{
    return parent_.NymIDFromZMQ(bytes, alloc);
}

auto FactoryPrivate::NymIDFromZMQ(const Frame& frame, allocator_type alloc) const noexcept -> identifier::Nym
{
    return parent_.NymIDFromZMQ(frame, alloc);
}

auto FactoryPrivate::NotaryID(const protobuf::Identifier& record, allocator_type alloc) const noexcept
    -> identifier::Notary
{
    return parent_.NotaryID(record, alloc);
}

auto FactoryPrivate::NotaryIDConvertSafe(const identifier::Generic& id, allocator_type alloc) const noexcept
    -> identifier::Notary
{
    return parent_.NotaryIDConvertSafe(id, alloc);
}

auto FactoryPrivate::NotaryIDFromBase58(std::string_view text, allocator_type alloc) const noexcept
    -> identifier::Notary
{
    return parent_.NotaryIDFromBase58(text, alloc);
}

auto FactoryPrivate::NotaryIDFromBase58Checked(std::string_view text, allocator_type alloc) const noexcept
    -> std::optional<identifier::Notary>
{
    return parent_.NotaryIDFromBase58Checked(text, alloc);
}

auto FactoryPrivate::NotaryIDFromHash(std::string_view bytes, allocator_type alloc) const noexcept
    -> identifier::Notary
{
    return parent_.NotaryIDFromHash(bytes, alloc);
}

auto FactoryPrivate::NotaryIDFromHash(std::string_view bytes, Algorithm algorithm,
                                      allocator_type alloc) const noexcept -> identifier::Notary
{
    return parent_.NotaryIDFromHash(bytes, algorithm, alloc);
}

auto FactoryPrivate::NotaryIDFromPreimage(std::string_view preimage, allocator_type alloc) const noexcept
    -> identifier::Notary
{
    return parent_.NotaryIDFromPreimage(preimage, alloc);
}

auto FactoryPrivate::NotaryIDFromPreimage(std::string_view preimage, Algorithm algorithm,
                                          allocator_type alloc) const noexcept -> identifier::Notary
{
    return parent_.NotaryIDFromPreimage(preimage, algorithm, alloc);
}

auto FactoryPrivate::NotaryIDFromPreimage(const Record& record, allocator_type alloc) const noexcept
    -> identifier::Notary
{
    return parent_.NotaryIDFromPreimage(record, alloc);
}

auto FactoryPrivate::NotaryIDFromPreimage(const Record& record, Algorithm algorithm,
                                          allocator_type alloc) const noexcept -> identifier::Notary
{
    return parent_.NotaryIDFromPreimage(record, algorithm, alloc);
}

auto FactoryPrivate::NotaryIDFromProtobuf(std::string_view bytes, allocator_type alloc) const noexcept
    -> identifier::Notary
{
    return parent_.NotaryIDFromProtobuf(bytes, alloc);
}

auto FactoryPrivate::NotaryIDFromRandom(allocator_type alloc) const noexcept -> identifier::Notary
{
    return parent_.NotaryIDFromRandom(alloc);
}

auto FactoryPrivate::NotaryIDFromRandom(Algorithm algorithm, allocator_type alloc) const noexcept
    -> identifier::Notary
{
    return parent_.NotaryIDFromRandom(algorithm, alloc);
}

auto FactoryPrivate::UnitID(const protobuf::Identifier& record, allocator_type alloc) const noexcept
    -> identifier::UnitDefinition
{
    return parent_.UnitID(record, alloc);
}

auto FactoryPrivate::UnitIDConvertSafe(const identifier::Generic& id, allocator_type alloc) const noexcept
    -> identifier::UnitDefinition
{
    return parent_.UnitIDConvertSafe(id, alloc);
}

auto FactoryPrivate::UnitIDFromBase58(std::string_view text, allocator_type alloc) const noexcept
    -> identifier::UnitDefinition
{
    return parent_.UnitIDFromBase58(text, alloc);
}

auto FactoryPrivate::UnitIDFromBase58Checked(std::string_view text, allocator_type alloc) const noexcept
    -> std::optional<identifier::UnitDefinition>
{
    return parent_.UnitIDFromBase58Checked(text, alloc);
}

auto FactoryPrivate::UnitIDFromHash(std::string_view bytes, allocator_type alloc) const noexcept
    -> identifier::UnitDefinition
{
    return parent_.UnitIDFromHash(bytes, alloc);
}

auto FactoryPrivate::UnitIDFromHash(std::string_view bytes, Algorithm algorithm,
                                    allocator_type alloc) const noexcept -> identifier::UnitDefinition
{
    return parent_.UnitIDFromHash(bytes, algorithm, alloc);
}

auto FactoryPrivate::UnitIDFromPreimage(std::string_view preimage, allocator_type alloc) const noexcept
    -> identifier::UnitDefinition
{
    return parent_.UnitIDFromPreimage(preimage, alloc);
}

auto FactoryPrivate::UnitIDFromPreimage(std::string_view preimage, Algorithm algorithm,
                                        allocator_type alloc) const noexcept -> identifier::UnitDefinition
{
    return parent_.UnitIDFromPreimage(preimage, algorithm, alloc);
}

auto FactoryPrivate::UnitIDFromPreimage(const Record& record, allocator_type alloc) const noexcept
    -> identifier::UnitDefinition
{
    return parent_.UnitIDFromPreimage(record, alloc);
}

auto FactoryPrivate::UnitIDFromPreimage(const Record& record, Algorithm algorithm,
                                        allocator_type alloc) const noexcept -> identifier::UnitDefinition
{
    return parent_.UnitIDFromPreimage(record, algorithm, alloc);
}

auto FactoryPrivate::UnitIDFromProtobuf(std::string_view bytes, allocator_type alloc) const noexcept
    -> identifier::UnitDefinition
{
    return parent_.UnitIDFromProtobuf(bytes, alloc);
}

auto FactoryPrivate::UnitIDFromRandom(allocator_type alloc) const noexcept -> identifier::UnitDefinition
{
    return parent_.UnitIDFromRandom(alloc);
}

auto FactoryPrivate::UnitIDFromRandom(Algorithm algorithm, allocator_type alloc) const noexcept
    -> identifier::UnitDefinition
{
    return parent_.UnitIDFromRandom(algorithm, alloc);
}

auto FactoryPrivate::AccountID(const protobuf::Identifier& record, allocator_type alloc) const noexcept
    -> identifier::Account
{
    return parent_.AccountID(record, alloc);
}

auto FactoryPrivate::AccountID(identity::wot::claim::ClaimType type, const protobuf::HDPath& path,
                               allocator_type alloc) const noexcept -> identifier::Account
{
    return parent_.AccountID(type, path, alloc);
}

auto FactoryPrivate::AccountIDConvertSafe(const identifier::Generic& id, allocator_type alloc) const noexcept
    -> identifier::Account
{
    return parent_.AccountIDConvertSafe(id, alloc);
}

auto FactoryPrivate::AccountIDFromBase58(std::string_view text, allocator_type alloc) const noexcept
    -> identifier::Account
{
    return parent_.AccountIDFromBase58(text, alloc);
}

auto FactoryPrivate::AccountIDFromBase58Checked(std::string_view text, allocator_type alloc) const noexcept
    -> std::optional<identifier::Account>
{
    return parent_.AccountIDFromBase58Checked(text, alloc);
}

auto FactoryPrivate::AccountIDFromHash(std::string_view bytes, Subtype subtype,
                                       allocator_type alloc) const noexcept -> identifier::Account
{
    return parent_.AccountIDFromHash(bytes, subtype, alloc);
}

auto FactoryPrivate::AccountIDFromHash(std::string_view bytes, Subtype subtype, Algorithm algorithm,
                                       allocator_type alloc) const noexcept -> identifier::Account
{
    return parent_.AccountIDFromHash(bytes, subtype, algorithm, alloc);
}

auto FactoryPrivate::AccountIDFromPreimage(std::string_view preimage, Subtype subtype,
                                           allocator_type alloc) const noexcept -> identifier::Account
{
    return parent_.AccountIDFromPreimage(preimage, subtype, alloc);
}

auto FactoryPrivate::AccountIDFromPreimage(std::string_view preimage, Subtype subtype, Algorithm algorithm,
                                           allocator_type alloc) const noexcept -> identifier::Account
{
    return parent_.AccountIDFromPreimage(preimage, subtype, algorithm, alloc);
}

auto FactoryPrivate::AccountIDFromProtobuf(std::string_view bytes, allocator_type alloc) const noexcept
    -> identifier::Account
{
    return parent_.AccountIDFromProtobuf(bytes, alloc);
}

auto FactoryPrivate::AccountIDFromRandom(Subtype subtype, allocator_type alloc) const noexcept
    -> identifier::Account
{
    return parent_.AccountIDFromRandom(subtype, alloc);
}

auto FactoryPrivate::AccountIDFromRandom(Subtype subtype, Algorithm algorithm,
                                         allocator_type alloc) const noexcept -> identifier::Account
{
    return parent_.AccountIDFromRandom(subtype, algorithm, alloc);
}

auto FactoryPrivate::AccountIDFromZMQ(std::string_view bytes, allocator_type alloc) const noexcept
    -> identifier::Account
{
    return parent_.AccountIDFromZMQ(bytes, alloc);
}

auto FactoryPrivate::AccountIDFromZMQ(const Frame& frame, allocator_type alloc) const noexcept
    -> identifier::Account
{
    return parent_.AccountIDFromZMQ(frame, alloc);
}

auto FactoryPrivate::SeedID(const protobuf::Identifier& record, allocator_type alloc) const noexcept
    -> identifier::HDSeed
{
    return parent_.SeedID(record, alloc);
}

auto FactoryPrivate::SeedIDFromBase58(std::string_view text, allocator_type alloc) const noexcept
    -> identifier::HDSeed
{
    return parent_.SeedIDFromBase58(text, alloc);
}

auto FactoryPrivate::SeedIDFromBase58Checked(std::string_view text, allocator_type alloc) const noexcept
    -> std::optional<identifier::HDSeed>
{
    return parent_.SeedIDFromBase58Checked(text, alloc);
}

auto FactoryPrivate::SeedIDFromHash(std::string_view bytes, allocator_type alloc) const noexcept
    -> identifier::HDSeed
{
    return parent_.SeedIDFromHash(bytes, alloc);
}

auto FactoryPrivate::SeedIDFromHash(std::string_view bytes, Algorithm algorithm,
                                    allocator_type alloc) const noexcept -> identifier::HDSeed
{
    return parent_.SeedIDFromHash(bytes, algorithm, alloc);
}

auto FactoryPrivate::SeedIDFromPreimage(std::string_view preimage, allocator_type alloc) const noexcept
    -> identifier::HDSeed
{
    return parent_.SeedIDFromPreimage(preimage, alloc);
}

auto FactoryPrivate::SeedIDFromPreimage(std::string_view preimage, Algorithm algorithm,
                                        allocator_type alloc) const noexcept -> identifier::HDSeed
{
    return parent_.SeedIDFromPreimage(preimage, algorithm, alloc);
}

auto FactoryPrivate::SeedIDFromProtobuf(std::string_view bytes, allocator_type alloc) const noexcept
    -> identifier::HDSeed
{
    return parent_.SeedIDFromProtobuf(bytes, alloc);
}

auto FactoryPrivate::SeedIDFromRandom(allocator_type alloc) const noexcept -> identifier::HDSeed
{
    return parent_.SeedIDFromRandom(alloc);
}

auto FactoryPrivate::SeedIDFromRandom(Algorithm algorithm, allocator_type alloc) const noexcept
    -> identifier::HDSeed
{
    return parent_.SeedIDFromRandom(algorithm, alloc);
}

auto FactoryPrivate::Data() const noexcept -> base::ByteArray
{
    return parent_.Data();
}

auto FactoryPrivate::Data(const Record& record) const noexcept -> base::ByteArray
{
    return parent_.Data(record);
}

auto FactoryPrivate::Data(const kessal::Armored& armored) const noexcept -> base::ByteArray
{
    return parent_.Data(armored);
}

auto FactoryPrivate::Data(const Frame& frame) const noexcept -> base::ByteArray
{
    return parent_.Data(frame);
}

auto FactoryPrivate::Data(std::uint32_t value) const noexcept -> base::ByteArray
{
    return parent_.Data(value);
}

auto FactoryPrivate::Data(std::uint8_t value) const noexcept -> base::ByteArray
{
    return parent_.Data(value);
}

auto FactoryPrivate::Data(const std::vector<unsigned char>& bytes) const noexcept -> base::ByteArray
{
    return parent_.Data(bytes);
}

auto FactoryPrivate::Data(const std::vector<std::byte>& bytes) const noexcept -> base::ByteArray
{
    return parent_.Data(bytes);
}

auto FactoryPrivate::DataFromBytes(std::string_view bytes) const noexcept -> base::ByteArray
{
    return parent_.DataFromBytes(bytes);
}

auto FactoryPrivate::DataFromHex(std::string_view hex) const noexcept -> base::ByteArray
{
    return parent_.DataFromHex(hex);
}

auto FactoryPrivate::Secret(std::size_t size) const noexcept -> base::Secret
{
    return parent_.Secret(size);
}

auto FactoryPrivate::SecretFromBytes(std::string_view bytes) const noexcept -> base::Secret
{
    return parent_.SecretFromBytes(bytes);
}

auto FactoryPrivate::SecretFromText(std::string_view text) const noexcept -> base::Secret
{
    return parent_.SecretFromText(text);
}

auto FactoryPrivate::Amount(const Frame& frame) const noexcept(false) -> base::Amount
{
    return parent_.Amount(frame);
}

auto FactoryPrivate::AmountFromSerialized(std::string_view text) const noexcept(false) -> base::Amount
{
    return parent_.AmountFromSerialized(text);
}

auto FactoryPrivate::Armored() const -> std::unique_ptr<kessal::Armored>
{
    return parent_.Armored();
}

auto FactoryPrivate::Armored(std::string_view text) const -> std::unique_ptr<kessal::Armored>
{
    return parent_.Armored(text);
}

auto FactoryPrivate::Armored(const vqx::String& text) const -> std::unique_ptr<kessal::Armored>
{
    return parent_.Armored(text);
}

auto FactoryPrivate::Armored(const base::Data& data) const -> std::unique_ptr<kessal::Armored>
{
    return parent_.Armored(data);
}

auto FactoryPrivate::Armored(const Record& record) const -> std::unique_ptr<kessal::Armored>
{
    return parent_.Armored(record);
}

auto FactoryPrivate::Armored(const kessal::crypto::Envelope& envelope) const
    -> std::unique_ptr<kessal::Armored>
{
    return parent_.Armored(envelope);
}

auto FactoryPrivate::Armored(std::string_view bytes, std::string_view header) const
    -> util::Pimpl<vqx::String>
{
    return parent_.Armored(bytes, header);
}

auto FactoryPrivate::Armored(const Record& record, std::string_view header) const -> util::Pimpl<vqx::String>
{
    return parent_.Armored(record, header);
}
} // namespace kessal::api::session
