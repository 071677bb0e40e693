#include "kessal/api/FactoryPrivate.hpp"

#include <google/protobuf/message_lite.h>

#include <cstring>
#include <exception>
#include <limits>
#include <memory>
#include <source_location>
#include <stdexcept>
#include <string>

#include "kessal/api/Crypto.hpp"
#include "kessal/api/Factory.factory.hpp"
#include "kessal/identifier/Identifier.factory.hpp"
#include "kessal/identifier/Identifier.internal.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/protobuf/HDPath.pb.h"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/util/Logger.hpp"

namespace kessal::factory
{
auto FactoryAPI(const api::Crypto& crypto) noexcept(false) -> std::shared_ptr<api::internal::Factory>
{
    return std::make_shared<api::FactoryPrivate>(crypto);
}
} // namespace kessal::factory

namespace kessal::api
{
namespace
{
using identifier::Algorithm;
using identifier::Type;
using Alloc = util::alloc::Default;

// The record's binary encoding; throws when it has none.
auto serialize(const google::protobuf::MessageLite& record) noexcept(false) -> std::string
{
    const auto size = record.ByteSizeLong();

    if (size > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        throw std::runtime_error{"failed to serialize protobuf"};
    }

    auto out = std::string(size, '\0');

    if (false == record.SerializeToArray(out.data(), static_cast<int>(size))) {
        throw std::runtime_error{"failed to serialize protobuf"};
    }

    return out;
}

template <typename T>
auto invalid(Alloc alloc) noexcept -> T
{
    try {
        return T{factory::IdentifierInvalid(alloc), alloc};
    } catch (...) {
        return T{alloc};
    }
}

// The record's encoding as a preimage; a record that cannot be encoded gives the invalid identifier.
template <typename T, typename F>
auto from_record(const google::protobuf::MessageLite& record, Alloc alloc, F&& make) noexcept -> T
{
    try {
        return make(serialize(record));
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return invalid<T>(alloc);
    }
}

// A generic identifier, or one of the target's own type, as the target kind: the same algorithm and hash, and
// for accounts the same subtype. Any other type gives the invalid identifier.
template <typename T>
auto convert(const identifier::Generic& id, Type target, identifier::AccountSubtype subtype,
             Alloc alloc) noexcept -> T
{
    const auto type = id.Type();

    if ((Type::generic != type) && (target != type)) { return invalid<T>(alloc); }

    try {
        return T{factory::Identifier(target, id.Algorithm(), id.Bytes(), subtype, alloc), alloc};
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return invalid<T>(alloc);
    }
}

auto subtype_of(const identifier::Generic& id) noexcept -> identifier::AccountSubtype
{
    return id.Internal().Get().Subtype();
}
} // namespace

FactoryPrivate::FactoryPrivate(const api::Crypto& crypto) noexcept
    : crypto_(crypto)
    , self_(this)
{}

// Generic identifiers.
auto FactoryPrivate::Identifier(const protobuf::Identifier& record, allocator_type alloc) const noexcept
    -> identifier::Generic
{
    return identifier::IdentifierFromProtobuf(record, alloc);
}

auto FactoryPrivate::IdentifierFromBase58(std::string_view bytes, allocator_type alloc) const noexcept
    -> identifier::Generic
{
    return identifier::IdentifierFromBase58(crypto_, bytes, alloc);
}

auto FactoryPrivate::IdentifierFromBase58Checked(std::string_view bytes, allocator_type alloc) const noexcept
    -> std::optional<identifier::Generic>
{
    return identifier::IdentifierFromBase58Checked(crypto_, bytes, alloc);
}

auto FactoryPrivate::IdentifierFromHash(std::string_view bytes, allocator_type alloc) const noexcept
    -> identifier::Generic
{
    return identifier::IdentifierFromHash(bytes, alloc);
}

auto FactoryPrivate::IdentifierFromHash(std::string_view bytes, Algorithm algorithm,
                                        allocator_type alloc) const noexcept -> identifier::Generic
{
    return identifier::IdentifierFromHash(bytes, algorithm, alloc);
}

auto FactoryPrivate::IdentifierFromPreimage(std::string_view bytes, allocator_type alloc) const noexcept
    -> identifier::Generic
{
    return identifier::IdentifierFromPreimage(bytes, alloc);
}

auto FactoryPrivate::IdentifierFromPreimage(std::string_view bytes, Algorithm algorithm,
                                            allocator_type alloc) const noexcept -> identifier::Generic
{
    return identifier::IdentifierFromPreimage(bytes, algorithm, alloc);
}

auto FactoryPrivate::IdentifierFromPreimage(const Record& record, allocator_type alloc) const noexcept
    -> identifier::Generic
{
    return IdentifierFromPreimage(record, default_identifier_algorithm(), alloc);
}

auto FactoryPrivate::IdentifierFromPreimage(const Record& record, Algorithm algorithm,
                                            allocator_type alloc) const noexcept -> identifier::Generic
{
    return from_record<identifier::Generic>(record, alloc, [&](const std::string& preimage) {
        return identifier::IdentifierFromPreimage(preimage, algorithm, alloc);
    });
}

auto FactoryPrivate::IdentifierFromProtobuf(std::string_view bytes, allocator_type alloc) const noexcept
    -> identifier::Generic
{
    return identifier::IdentifierFromProtobuf(bytes, alloc);
}

auto FactoryPrivate::IdentifierFromRandom(allocator_type alloc) const noexcept -> identifier::Generic
{
    return identifier::IdentifierFromRandom(alloc);
}

auto FactoryPrivate::IdentifierFromRandom(Algorithm algorithm, allocator_type alloc) const noexcept
    -> identifier::Generic
{
    return identifier::IdentifierFromRandom(algorithm, alloc);
}

auto FactoryPrivate::IdentifierFromZMQ(std::string_view bytes, allocator_type alloc) const noexcept
    -> identifier::Generic
{
    return identifier::IdentifierFromZMQ(bytes, alloc);
}

auto FactoryPrivate::IdentifierFromZMQ(const Frame& frame, allocator_type alloc) const noexcept
    -> identifier::Generic
{
    return identifier::IdentifierFromZMQ(frame, alloc);
}

// Nym identifiers.
auto FactoryPrivate::NymID(const protobuf::Identifier& record, allocator_type alloc) const noexcept
    -> identifier::Nym
{
    return identifier::NymIDFromProtobuf(record, alloc);
}

auto FactoryPrivate::NymIDConvertSafe(const identifier::Generic& id, allocator_type alloc) const noexcept
    -> identifier::Nym
{
    return convert<identifier::Nym>(id, Type::nym, identifier::AccountSubtype::invalid_subtype, alloc);
}

auto FactoryPrivate::NymIDFromBase58(std::string_view bytes, allocator_type alloc) const noexcept
    -> identifier::Nym
{
    return identifier::NymIDFromBase58(crypto_, bytes, alloc);
}

auto FactoryPrivate::NymIDFromBase58Checked(std::string_view bytes, allocator_type alloc) const noexcept
    -> std::optional<identifier::Nym>
{
    return identifier::NymIDFromBase58Checked(crypto_, bytes, alloc);
}

auto FactoryPrivate::NymIDFromHash(std::string_view bytes, allocator_type alloc) const noexcept
    -> identifier::Nym
{
    return identifier::NymIDFromHash(bytes, alloc);
}

auto FactoryPrivate::NymIDFromHash(std::string_view bytes, Algorithm algorithm,
                                   allocator_type alloc) const noexcept -> identifier::Nym
{
    return identifier::NymIDFromHash(bytes, algorithm, alloc);
}

auto FactoryPrivate::NymIDFromPreimage(std::string_view bytes, allocator_type alloc) const noexcept
    -> identifier::Nym
{
    return identifier::NymIDFromPreimage(bytes, alloc);
}

auto FactoryPrivate::NymIDFromPreimage(std::string_view bytes, Algorithm algorithm,
                                       allocator_type alloc) const noexcept -> identifier::Nym
{
    return identifier::NymIDFromPreimage(bytes, algorithm, alloc);
}

auto FactoryPrivate::NymIDFromProtobuf(std::string_view bytes, allocator_type alloc) const noexcept
    -> identifier::Nym
{
    return identifier::NymIDFromProtobuf(bytes, alloc);
}

auto FactoryPrivate::NymIDFromRandom(allocator_type alloc) const noexcept -> identifier::Nym
{
    return identifier::NymIDFromRandom(alloc);
}

auto FactoryPrivate::NymIDFromRandom(Algorithm algorithm, allocator_type alloc) const noexcept
    -> identifier::Nym
{
    return identifier::NymIDFromRandom(algorithm, alloc);
}

auto FactoryPrivate::NymIDFromZMQ(std::string_view bytes, allocator_type alloc) const noexcept
    -> identifier::Nym
{
    return identifier::NymIDFromZMQ(bytes, alloc);
}

auto FactoryPrivate::NymIDFromZMQ(const Frame& frame, allocator_type alloc) const noexcept -> identifier::Nym
{
    return identifier::NymIDFromZMQ(frame, alloc);
}

// Notary identifiers.
auto FactoryPrivate::NotaryID(const protobuf::Identifier& record, allocator_type alloc) const noexcept
    -> identifier::Notary
{
    return identifier::NotaryIDFromProtobuf(record, alloc);
}

auto FactoryPrivate::NotaryIDConvertSafe(const identifier::Generic& id, allocator_type alloc) const noexcept
    -> identifier::Notary
{
    return convert<identifier::Notary>(id, Type::notary, identifier::AccountSubtype::invalid_subtype, alloc);
}

auto FactoryPrivate::NotaryIDFromBase58(std::string_view bytes, allocator_type alloc) const noexcept
    -> identifier::Notary
{
    return identifier::NotaryIDFromBase58(crypto_, bytes, alloc);
}

auto FactoryPrivate::NotaryIDFromBase58Checked(std::string_view bytes, allocator_type alloc) const noexcept
    -> std::optional<identifier::Notary>
{
    return identifier::NotaryIDFromBase58Checked(crypto_, bytes, alloc);
}

auto FactoryPrivate::NotaryIDFromHash(std::string_view bytes, allocator_type alloc) const noexcept
    -> identifier::Notary
{
    return identifier::NotaryIDFromHash(bytes, alloc);
}

auto FactoryPrivate::NotaryIDFromHash(std::string_view bytes, Algorithm algorithm,
                                      allocator_type alloc) const noexcept -> identifier::Notary
{
    return identifier::NotaryIDFromHash(bytes, algorithm, alloc);
}

auto FactoryPrivate::NotaryIDFromPreimage(std::string_view bytes, allocator_type alloc) const noexcept
    -> identifier::Notary
{
    return identifier::NotaryIDFromPreimage(bytes, alloc);
}

auto FactoryPrivate::NotaryIDFromPreimage(std::string_view bytes, Algorithm algorithm,
                                          allocator_type alloc) const noexcept -> identifier::Notary
{
    return identifier::NotaryIDFromPreimage(bytes, algorithm, alloc);
}

auto FactoryPrivate::NotaryIDFromPreimage(const Record& record, allocator_type alloc) const noexcept
    -> identifier::Notary
{
    return NotaryIDFromPreimage(record, default_identifier_algorithm(), alloc);
}

auto FactoryPrivate::NotaryIDFromPreimage(const Record& record, Algorithm algorithm,
                                          allocator_type alloc) const noexcept -> identifier::Notary
{
    return from_record<identifier::Notary>(record, alloc, [&](const std::string& preimage) {
        return identifier::NotaryIDFromPreimage(preimage, algorithm, alloc);
    });
}

auto FactoryPrivate::NotaryIDFromProtobuf(std::string_view bytes, allocator_type alloc) const noexcept
    -> identifier::Notary
{
    return identifier::NotaryIDFromProtobuf(bytes, alloc);
}

auto FactoryPrivate::NotaryIDFromRandom(allocator_type alloc) const noexcept -> identifier::Notary
{
    return identifier::NotaryIDFromRandom(alloc);
}

auto FactoryPrivate::NotaryIDFromRandom(Algorithm algorithm, allocator_type alloc) const noexcept
    -> identifier::Notary
{
    return identifier::NotaryIDFromRandom(algorithm, alloc);
}

// Unit definition identifiers.
auto FactoryPrivate::UnitID(const protobuf::Identifier& record, allocator_type alloc) const noexcept
    -> identifier::UnitDefinition
{
    return identifier::UnitIDFromProtobuf(record, alloc);
}

auto FactoryPrivate::UnitIDConvertSafe(const identifier::Generic& id, allocator_type alloc) const noexcept
    -> identifier::UnitDefinition
{
    return convert<identifier::UnitDefinition>(id, Type::unitdefinition,
                                               identifier::AccountSubtype::invalid_subtype, alloc);
}

auto FactoryPrivate::UnitIDFromBase58(std::string_view bytes, allocator_type alloc) const noexcept
    -> identifier::UnitDefinition
{
    return identifier::UnitIDFromBase58(crypto_, bytes, alloc);
}

auto FactoryPrivate::UnitIDFromBase58Checked(std::string_view bytes, allocator_type alloc) const noexcept
    -> std::optional<identifier::UnitDefinition>
{
    return identifier::UnitIDFromBase58Checked(crypto_, bytes, alloc);
}

auto FactoryPrivate::UnitIDFromHash(std::string_view bytes, allocator_type alloc) const noexcept
    -> identifier::UnitDefinition
{
    return identifier::UnitIDFromHash(bytes, alloc);
}

auto FactoryPrivate::UnitIDFromHash(std::string_view bytes, Algorithm algorithm,
                                    allocator_type alloc) const noexcept -> identifier::UnitDefinition
{
    return identifier::UnitIDFromHash(bytes, algorithm, alloc);
}

auto FactoryPrivate::UnitIDFromPreimage(std::string_view bytes, allocator_type alloc) const noexcept
    -> identifier::UnitDefinition
{
    return identifier::UnitIDFromPreimage(bytes, alloc);
}

auto FactoryPrivate::UnitIDFromPreimage(std::string_view bytes, Algorithm algorithm,
                                        allocator_type alloc) const noexcept -> identifier::UnitDefinition
{
    return identifier::UnitIDFromPreimage(bytes, algorithm, alloc);
}

auto FactoryPrivate::UnitIDFromPreimage(const Record& record, allocator_type alloc) const noexcept
    -> identifier::UnitDefinition
{
    return UnitIDFromPreimage(record, default_identifier_algorithm(), alloc);
}

auto FactoryPrivate::UnitIDFromPreimage(const Record& record, Algorithm algorithm,
                                        allocator_type alloc) const noexcept -> identifier::UnitDefinition
{
    return from_record<identifier::UnitDefinition>(record, alloc, [&](const std::string& preimage) {
        return identifier::UnitIDFromPreimage(preimage, algorithm, alloc);
    });
}

auto FactoryPrivate::UnitIDFromProtobuf(std::string_view bytes, allocator_type alloc) const noexcept
    -> identifier::UnitDefinition
{
    return identifier::UnitIDFromProtobuf(bytes, alloc);
}

auto FactoryPrivate::UnitIDFromRandom(allocator_type alloc) const noexcept -> identifier::UnitDefinition
{
    return identifier::UnitIDFromRandom(alloc);
}

auto FactoryPrivate::UnitIDFromRandom(Algorithm algorithm, allocator_type alloc) const noexcept
    -> identifier::UnitDefinition
{
    return identifier::UnitIDFromRandom(algorithm, alloc);
}

// Account identifiers.
auto FactoryPrivate::AccountID(const protobuf::Identifier& record, allocator_type alloc) const noexcept
    -> identifier::Account
{
    return identifier::AccountIDFromProtobuf(record, alloc);
}

auto FactoryPrivate::AccountID(identity::wot::claim::ClaimType type, const protobuf::HDPath& path,
                               allocator_type alloc) const noexcept -> identifier::Account
{
    return from_record<identifier::Account>(path, alloc, [&](std::string preimage) {
        const auto value = static_cast<std::uint32_t>(type);

        for (auto i = 0u; i < 4u; ++i) {
            preimage.push_back(static_cast<char>((value >> (8u * i)) & 0xffu));
        }

        return identifier::AccountIDFromPreimage(preimage, identifier::AccountSubtype::blockchain_subaccount,
                                                 alloc);
    });
}

auto FactoryPrivate::AccountIDConvertSafe(const identifier::Generic& id, allocator_type alloc) const noexcept
    -> identifier::Account
{
    return convert<identifier::Account>(id, Type::account, subtype_of(id), alloc);
}

auto FactoryPrivate::AccountIDFromBase58(std::string_view bytes, allocator_type alloc) const noexcept
    -> identifier::Account
{
    return identifier::AccountIDFromBase58(crypto_, bytes, alloc);
}

auto FactoryPrivate::AccountIDFromBase58Checked(std::string_view bytes, allocator_type alloc) const noexcept
    -> std::optional<identifier::Account>
{
    return identifier::AccountIDFromBase58Checked(crypto_, bytes, alloc);
}

auto FactoryPrivate::AccountIDFromHash(std::string_view bytes, Subtype subtype,
                                       allocator_type alloc) const noexcept -> identifier::Account
{
    return identifier::AccountIDFromHash(bytes, subtype, alloc);
}

auto FactoryPrivate::AccountIDFromHash(std::string_view bytes, Subtype subtype, Algorithm algorithm,
                                       allocator_type alloc) const noexcept -> identifier::Account
{
    return identifier::AccountIDFromHash(bytes, subtype, algorithm, alloc);
}

auto FactoryPrivate::AccountIDFromPreimage(std::string_view bytes, Subtype subtype,
                                           allocator_type alloc) const noexcept -> identifier::Account
{
    return identifier::AccountIDFromPreimage(bytes, subtype, alloc);
}

auto FactoryPrivate::AccountIDFromPreimage(std::string_view bytes, Subtype subtype, Algorithm algorithm,
                                           allocator_type alloc) const noexcept -> identifier::Account
{
    return identifier::AccountIDFromPreimage(bytes, subtype, algorithm, alloc);
}

auto FactoryPrivate::AccountIDFromProtobuf(std::string_view bytes, allocator_type alloc) const noexcept
    -> identifier::Account
{
    return identifier::AccountIDFromProtobuf(bytes, alloc);
}

auto FactoryPrivate::AccountIDFromRandom(Subtype subtype, allocator_type alloc) const noexcept
    -> identifier::Account
{
    return identifier::AccountIDFromRandom(subtype, alloc);
}

auto FactoryPrivate::AccountIDFromRandom(Subtype subtype, Algorithm algorithm,
                                         allocator_type alloc) const noexcept -> identifier::Account
{
    return identifier::AccountIDFromRandom(subtype, algorithm, alloc);
}

auto FactoryPrivate::AccountIDFromZMQ(std::string_view bytes, allocator_type alloc) const noexcept
    -> identifier::Account
{
    return identifier::AccountIDFromZMQ(bytes, alloc);
}

auto FactoryPrivate::AccountIDFromZMQ(const Frame& frame, allocator_type alloc) const noexcept
    -> identifier::Account
{
    return identifier::AccountIDFromZMQ(frame, alloc);
}

// HD seed identifiers.
auto FactoryPrivate::SeedID(const protobuf::Identifier& record, allocator_type alloc) const noexcept
    -> identifier::HDSeed
{
    return identifier::SeedIDFromProtobuf(record, alloc);
}

auto FactoryPrivate::SeedIDFromBase58(std::string_view bytes, allocator_type alloc) const noexcept
    -> identifier::HDSeed
{
    return identifier::SeedIDFromBase58(crypto_, bytes, alloc);
}

auto FactoryPrivate::SeedIDFromBase58Checked(std::string_view bytes, allocator_type alloc) const noexcept
    -> std::optional<identifier::HDSeed>
{
    return identifier::SeedIDFromBase58Checked(crypto_, bytes, alloc);
}

auto FactoryPrivate::SeedIDFromHash(std::string_view bytes, allocator_type alloc) const noexcept
    -> identifier::HDSeed
{
    return identifier::SeedIDFromHash(bytes, alloc);
}

auto FactoryPrivate::SeedIDFromHash(std::string_view bytes, Algorithm algorithm,
                                    allocator_type alloc) const noexcept -> identifier::HDSeed
{
    return identifier::SeedIDFromHash(bytes, algorithm, alloc);
}

auto FactoryPrivate::SeedIDFromPreimage(std::string_view bytes, allocator_type alloc) const noexcept
    -> identifier::HDSeed
{
    return identifier::SeedIDFromPreimage(bytes, alloc);
}

auto FactoryPrivate::SeedIDFromPreimage(std::string_view bytes, Algorithm algorithm,
                                        allocator_type alloc) const noexcept -> identifier::HDSeed
{
    return identifier::SeedIDFromPreimage(bytes, algorithm, alloc);
}

auto FactoryPrivate::SeedIDFromProtobuf(std::string_view bytes, allocator_type alloc) const noexcept
    -> identifier::HDSeed
{
    return identifier::SeedIDFromProtobuf(bytes, alloc);
}

auto FactoryPrivate::SeedIDFromRandom(allocator_type alloc) const noexcept -> identifier::HDSeed
{
    return identifier::SeedIDFromRandom(alloc);
}

auto FactoryPrivate::SeedIDFromRandom(Algorithm algorithm, allocator_type alloc) const noexcept
    -> identifier::HDSeed
{
    return identifier::SeedIDFromRandom(algorithm, alloc);
}

FactoryPrivate::~FactoryPrivate()
{
    internal::Factory::Detach(self_);
}
} // namespace kessal::api
