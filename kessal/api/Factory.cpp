#include "kessal/api/Factory.hpp"

#include "kessal/api/Factory.internal.hpp"
#include "kessal/util/Invariant.hpp"

namespace kessal::api::internal
{
auto Factory::Detach(api::Factory& self) noexcept -> void
{
    self.imp_ = nullptr;
}
} // namespace kessal::api::internal

namespace kessal::api
{
Factory::Factory(internal::Factory* imp) noexcept
    : imp_(imp)
{
    if (nullptr == imp_) { util::broken_invariant("the handle holds its implementation"); }
}

auto Factory::IdentifierFromBase58(std::string_view text, allocator_type alloc) const noexcept
    -> identifier::Generic
{
    return imp_->IdentifierFromBase58(text, alloc);
}

auto Factory::IdentifierFromBase58Checked(std::string_view text, allocator_type alloc) const noexcept
    -> std::optional<identifier::Generic>
{
    return imp_->IdentifierFromBase58Checked(text, alloc);
}

auto Factory::IdentifierFromHash(std::string_view bytes, allocator_type alloc) const noexcept
    -> identifier::Generic
{
    return imp_->IdentifierFromHash(bytes, alloc);
}

auto Factory::IdentifierFromHash(std::string_view bytes, Algorithm algorithm,
                                 allocator_type alloc) const noexcept -> identifier::Generic
{
    return imp_->IdentifierFromHash(bytes, algorithm, alloc);
}

auto Factory::IdentifierFromPreimage(std::string_view preimage, allocator_type alloc) const noexcept
    -> identifier::Generic
{
    return imp_->IdentifierFromPreimage(preimage, alloc);
}

auto Factory::IdentifierFromPreimage(std::string_view preimage, Algorithm algorithm,
                                     allocator_type alloc) const noexcept -> identifier::Generic
{
    return imp_->IdentifierFromPreimage(preimage, algorithm, alloc);
}

auto Factory::IdentifierFromProtobuf(std::string_view bytes, allocator_type alloc) const noexcept
    -> identifier::Generic
{
    return imp_->IdentifierFromProtobuf(bytes, alloc);
}

auto Factory::IdentifierFromRandom(allocator_type alloc) const noexcept -> identifier::Generic
{
    return imp_->IdentifierFromRandom(alloc);
}

auto Factory::IdentifierFromRandom(Algorithm algorithm, allocator_type alloc) const noexcept
    -> identifier::Generic
{
    return imp_->IdentifierFromRandom(algorithm, alloc);
}

auto Factory::IdentifierFromZMQ(const Frame& frame, allocator_type alloc) const noexcept
    -> identifier::Generic
{
    return imp_->IdentifierFromZMQ(frame, alloc);
}

auto Factory::NymIDFromBase58(std::string_view text, allocator_type alloc) const noexcept -> identifier::Nym
{
    return imp_->NymIDFromBase58(text, alloc);
}

auto Factory::NymIDFromBase58Checked(std::string_view text, allocator_type alloc) const noexcept
    -> std::optional<identifier::Nym>
{
    return imp_->NymIDFromBase58Checked(text, alloc);
}

auto Factory::NymIDFromHash(std::string_view bytes, allocator_type alloc) const noexcept -> identifier::Nym
{
    return imp_->NymIDFromHash(bytes, alloc);
}

auto Factory::NymIDFromHash(std::string_view bytes, Algorithm algorithm, allocator_type alloc) const noexcept
    -> identifier::Nym
{
    return imp_->NymIDFromHash(bytes, algorithm, alloc);
}

auto Factory::NymIDFromPreimage(std::string_view preimage, allocator_type alloc) const noexcept
    -> identifier::Nym
{
    return imp_->NymIDFromPreimage(preimage, alloc);
}

auto Factory::NymIDFromPreimage(std::string_view preimage, Algorithm algorithm,
                                allocator_type alloc) const noexcept -> identifier::Nym
{
    return imp_->NymIDFromPreimage(preimage, algorithm, alloc);
}

auto Factory::NymIDFromProtobuf(std::string_view bytes, allocator_type alloc) const noexcept
    -> identifier::Nym
{
    return imp_->NymIDFromProtobuf(bytes, alloc);
}

auto Factory::NymIDFromRandom(allocator_type alloc) const noexcept -> identifier::Nym
{
    return imp_->NymIDFromRandom(alloc);
}

auto Factory::NymIDFromRandom(Algorithm algorithm, allocator_type alloc) const noexcept -> identifier::Nym
{
    return imp_->NymIDFromRandom(algorithm, alloc);
}

auto Factory::NymIDFromZMQ(const Frame& frame, allocator_type alloc) const noexcept -> identifier::Nym
{
    return imp_->NymIDFromZMQ(frame, alloc);
}

auto Factory::NymIDFromZMQ(std::string_view bytes, allocator_type alloc) const noexcept -> identifier::Nym
{
    return imp_->NymIDFromZMQ(bytes, alloc);
}

auto Factory::NotaryIDFromBase58(std::string_view text, allocator_type alloc) const noexcept
    -> identifier::Notary
{
    return imp_->NotaryIDFromBase58(text, alloc);
}

auto Factory::NotaryIDFromBase58Checked(std::string_view text, allocator_type alloc) const noexcept
    -> std::optional<identifier::Notary>
{
    return imp_->NotaryIDFromBase58Checked(text, alloc);
}

auto Factory::NotaryIDFromHash(std::string_view bytes, allocator_type alloc) const noexcept
    -> identifier::Notary
{
    return imp_->NotaryIDFromHash(bytes, alloc);
}

auto Factory::NotaryIDFromHash(std::string_view bytes, Algorithm algorithm,
                               allocator_type alloc) const noexcept -> identifier::Notary
{
    return imp_->NotaryIDFromHash(bytes, algorithm, alloc);
}

auto Factory::NotaryIDFromPreimage(std::string_view preimage, allocator_type alloc) const noexcept
    -> identifier::Notary
{
    return imp_->NotaryIDFromPreimage(preimage, alloc);
}

auto Factory::NotaryIDFromPreimage(std::string_view preimage, Algorithm algorithm,
                                   allocator_type alloc) const noexcept -> identifier::Notary
{
    return imp_->NotaryIDFromPreimage(preimage, algorithm, alloc);
}

auto Factory::NotaryIDFromProtobuf(std::string_view bytes, allocator_type alloc) const noexcept
    -> identifier::Notary
{
    return imp_->NotaryIDFromProtobuf(bytes, alloc);
}

auto Factory::NotaryIDFromRandom(allocator_type alloc) const noexcept -> identifier::Notary
{
    return imp_->NotaryIDFromRandom(alloc);
}

auto Factory::NotaryIDFromRandom(Algorithm algorithm, allocator_type alloc) const noexcept
    -> identifier::Notary
{
    return imp_->NotaryIDFromRandom(algorithm, alloc);
}

auto Factory::UnitIDFromBase58(std::string_view text, allocator_type alloc) const noexcept
    -> identifier::UnitDefinition
{
    return imp_->UnitIDFromBase58(text, alloc);
}

auto Factory::UnitIDFromBase58Checked(std::string_view text, allocator_type alloc) const noexcept
    -> std::optional<identifier::UnitDefinition>
{
    return imp_->UnitIDFromBase58Checked(text, alloc);
}

auto Factory::UnitIDFromHash(std::string_view bytes, allocator_type alloc) const noexcept
    -> identifier::UnitDefinition
{
    return imp_->UnitIDFromHash(bytes, alloc);
}

auto Factory::UnitIDFromHash(std::string_view bytes, Algorithm algorithm, allocator_type alloc) const noexcept
    -> identifier::UnitDefinition
{
    return imp_->UnitIDFromHash(bytes, algorithm, alloc);
}

auto Factory::UnitIDFromPreimage(std::string_view preimage, allocator_type alloc) const noexcept
    -> identifier::UnitDefinition
{
    return imp_->UnitIDFromPreimage(preimage, alloc);
}

auto Factory::UnitIDFromPreimage(std::string_view preimage, Algorithm algorithm,
                                 allocator_type alloc) const noexcept -> identifier::UnitDefinition
{
    return imp_->UnitIDFromPreimage(preimage, algorithm, alloc);
}

auto Factory::UnitIDFromProtobuf(std::string_view bytes, allocator_type alloc) const noexcept
    -> identifier::UnitDefinition
{
    return imp_->UnitIDFromProtobuf(bytes, alloc);
}

auto Factory::UnitIDFromRandom(allocator_type alloc) const noexcept -> identifier::UnitDefinition
{
    return imp_->UnitIDFromRandom(alloc);
}

auto Factory::UnitIDFromRandom(Algorithm algorithm, allocator_type alloc) const noexcept
    -> identifier::UnitDefinition
{
    return imp_->UnitIDFromRandom(algorithm, alloc);
}

auto Factory::AccountIDFromBase58(std::string_view text, allocator_type alloc) const noexcept
    -> identifier::Account
{
    return imp_->AccountIDFromBase58(text, alloc);
}

auto Factory::AccountIDFromBase58Checked(std::string_view text, allocator_type alloc) const noexcept
    -> std::optional<identifier::Account>
{
    return imp_->AccountIDFromBase58Checked(text, alloc);
}

auto Factory::AccountIDFromHash(std::string_view bytes, Subtype subtype, allocator_type alloc) const noexcept
    -> identifier::Account
{
    return imp_->AccountIDFromHash(bytes, subtype, alloc);
}

auto Factory::AccountIDFromHash(std::string_view bytes, Subtype subtype, Algorithm algorithm,
                                allocator_type alloc) const noexcept -> identifier::Account
{
    return imp_->AccountIDFromHash(bytes, subtype, algorithm, alloc);
}

auto Factory::AccountIDFromPreimage(std::string_view preimage, Subtype subtype,
                                    allocator_type alloc) const noexcept -> identifier::Account
{
    return imp_->AccountIDFromPreimage(preimage, subtype, alloc);
}

auto Factory::AccountIDFromPreimage(std::string_view preimage, Subtype subtype, Algorithm algorithm,
                                    allocator_type alloc) const noexcept -> identifier::Account
{
    return imp_->AccountIDFromPreimage(preimage, subtype, algorithm, alloc);
}

auto Factory::AccountIDFromProtobuf(std::string_view bytes, allocator_type alloc) const noexcept
    -> identifier::Account
{
    return imp_->AccountIDFromProtobuf(bytes, alloc);
}

auto Factory::AccountIDFromRandom(Subtype subtype, allocator_type alloc) const noexcept -> identifier::Account
{
    return imp_->AccountIDFromRandom(subtype, alloc);
}

auto Factory::AccountIDFromRandom(Subtype subtype, Algorithm algorithm, allocator_type alloc) const noexcept
    -> identifier::Account
{
    return imp_->AccountIDFromRandom(subtype, algorithm, alloc);
}

auto Factory::AccountIDFromZMQ(const Frame& frame, allocator_type alloc) const noexcept -> identifier::Account
{
    return imp_->AccountIDFromZMQ(frame, alloc);
}

auto Factory::AccountIDFromZMQ(std::string_view bytes, allocator_type alloc) const noexcept
    -> identifier::Account
{
    return imp_->AccountIDFromZMQ(bytes, alloc);
}

auto Factory::SeedIDFromBase58(std::string_view text, allocator_type alloc) const noexcept
    -> identifier::HDSeed
{
    return imp_->SeedIDFromBase58(text, alloc);
}

auto Factory::SeedIDFromBase58Checked(std::string_view text, allocator_type alloc) const noexcept
    -> std::optional<identifier::HDSeed>
{
    return imp_->SeedIDFromBase58Checked(text, alloc);
}

auto Factory::SeedIDFromHash(std::string_view bytes, allocator_type alloc) const noexcept
    -> identifier::HDSeed
{
    return imp_->SeedIDFromHash(bytes, alloc);
}

auto Factory::SeedIDFromHash(std::string_view bytes, Algorithm algorithm, allocator_type alloc) const noexcept
    -> identifier::HDSeed
{
    return imp_->SeedIDFromHash(bytes, algorithm, alloc);
}

auto Factory::SeedIDFromPreimage(std::string_view preimage, allocator_type alloc) const noexcept
    -> identifier::HDSeed
{
    return imp_->SeedIDFromPreimage(preimage, alloc);
}

auto Factory::SeedIDFromPreimage(std::string_view preimage, Algorithm algorithm,
                                 allocator_type alloc) const noexcept -> identifier::HDSeed
{
    return imp_->SeedIDFromPreimage(preimage, algorithm, alloc);
}

auto Factory::SeedIDFromProtobuf(std::string_view bytes, allocator_type alloc) const noexcept
    -> identifier::HDSeed
{
    return imp_->SeedIDFromProtobuf(bytes, alloc);
}

auto Factory::SeedIDFromRandom(allocator_type alloc) const noexcept -> identifier::HDSeed
{
    return imp_->SeedIDFromRandom(alloc);
}

auto Factory::SeedIDFromRandom(Algorithm algorithm, allocator_type alloc) const noexcept -> identifier::HDSeed
{
    return imp_->SeedIDFromRandom(algorithm, alloc);
}

auto Factory::Amount(const Frame& frame) const noexcept(false) -> base::Amount
{
    return imp_->Amount(frame);
}

auto Factory::AmountFromSerialized(std::string_view text) const noexcept(false) -> base::Amount
{
    return imp_->AmountFromSerialized(text);
}

auto Factory::Data() const noexcept -> base::ByteArray
{
    return imp_->Data();
}

auto Factory::Data(const kessal::Armored& input) const noexcept -> base::ByteArray
{
    return imp_->Data(input);
}

auto Factory::Data(const Frame& frame) const noexcept -> base::ByteArray
{
    return imp_->Data(frame);
}

auto Factory::Data(std::uint8_t value) const noexcept -> base::ByteArray
{
    return imp_->Data(value);
}

auto Factory::Data(std::uint32_t value) const noexcept -> base::ByteArray
{
    return imp_->Data(value);
}

auto Factory::Data(const std::vector<unsigned char>& bytes) const noexcept -> base::ByteArray
{
    return imp_->Data(bytes);
}

auto Factory::Data(const std::vector<std::byte>& bytes) const noexcept -> base::ByteArray
{
    return imp_->Data(bytes);
}

auto Factory::DataFromBytes(std::string_view bytes) const noexcept -> base::ByteArray
{
    return imp_->DataFromBytes(bytes);
}

auto Factory::DataFromHex(std::string_view hex) const noexcept -> base::ByteArray
{
    return imp_->DataFromHex(hex);
}

auto Factory::Secret(std::size_t size) const noexcept -> base::Secret
{
    return imp_->Secret(size);
}

auto Factory::SecretFromBytes(std::string_view bytes) const noexcept -> base::Secret
{
    return imp_->SecretFromBytes(bytes);
}

auto Factory::SecretFromText(std::string_view text) const noexcept -> base::Secret
{
    return imp_->SecretFromText(text);
}

auto Factory::Internal() const noexcept -> const internal::Factory&
{
    return *imp_;
}

Factory::~Factory() = default;
} // namespace kessal::api
