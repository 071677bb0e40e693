#include "kessal/identifier/Readers.hpp"

#include <sodium.h>

#include <exception>
#include <source_location>
#include <stdexcept>
#include <string>

#include "kessal/identifier/Identifier.factory.hpp"
#include "kessal/identifier/IdentifierPrivate.hpp"
#include "kessal/identifier/Readers.internal.hpp"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/util/Logger.hpp"

namespace kessal::identifier
{
namespace
{
using Alloc = util::alloc::Default;

template <typename T>
constexpr auto kind = identifier::Type::invalid;
template <>
constexpr auto kind<Generic> = identifier::Type::generic;
template <>
constexpr auto kind<Nym> = identifier::Type::nym;
template <>
constexpr auto kind<Notary> = identifier::Type::notary;
template <>
constexpr auto kind<UnitDefinition> = identifier::Type::unitdefinition;
template <>
constexpr auto kind<Account> = identifier::Type::account;
template <>
constexpr auto kind<HDSeed> = identifier::Type::hdseed;

template <typename T>
auto make(identifier::Type type, Algorithm algorithm, std::string_view hash, AccountSubtype subtype,
          Alloc alloc) noexcept(false) -> T
{
    return T{factory::Identifier(type, algorithm, hash, subtype, alloc), alloc};
}

template <typename T>
auto invalid(Alloc alloc) noexcept -> T
{
    return T{factory::IdentifierInvalid(alloc), alloc};
}

// The printed name of a hash for failure texts.
auto hash_name(Algorithm algorithm) noexcept -> std::string_view
{
    switch (algorithm) {
    case Algorithm::sha256:
        return "Sha256";
    case Algorithm::blake2b160:
        return "Blake2b160";
    case Algorithm::blake2b256:
        return "Blake2b256";
    case Algorithm::invalid:
    default:
        return "Error";
    }
}

auto calculate_digest(Algorithm algorithm, std::string_view preimage, std::span<std::byte> out) noexcept
    -> bool
{
    if (-1 == ::sodium_init()) { return false; }

    const auto* in = reinterpret_cast<const unsigned char*>(preimage.data());
    auto* digest = reinterpret_cast<unsigned char*>(out.data());

    switch (algorithm) {
    case Algorithm::sha256: {
        return (crypto_hash_sha256_BYTES == out.size()) &&
               (0 == ::crypto_hash_sha256(digest, in, preimage.size()));
    }
    case Algorithm::blake2b160:
    case Algorithm::blake2b256: {
        return (0 == ::crypto_generichash(digest, out.size(), in, preimage.size(), nullptr, 0u));
    }
    case Algorithm::invalid:
    default:
        return false;
    }
}

template <typename T>
auto from_base58(const api::Crypto& crypto, std::string_view text, Alloc alloc) noexcept -> T
{
    if (text.empty()) { return T{alloc}; }

    try {
        const auto decoded = internal::decode_base58(crypto, text, kind<T>);

        return make<T>(decoded.type, decoded.algorithm, decoded.hash, decoded.subtype, alloc);
    } catch (const std::exception& e) {
        util::LogTrace()(std::source_location::current())(e.what()).Flush();

        return invalid<T>(alloc);
    }
}

template <typename T>
auto from_base58_checked(const api::Crypto& crypto, std::string_view text, Alloc alloc) noexcept
    -> std::optional<T>
{
    constexpr auto expected = kind<T>;
    const auto refuse = [](std::string_view why) {
        util::LogError()("refused ")(print(expected))(" identifier text: ")(why).Flush();

        return std::nullopt;
    };

    try {
        if (text.empty()) { return refuse("empty text"); }

        const auto decoded = internal::decode_base58(crypto, text, expected);

        if (Algorithm::invalid == decoded.algorithm) { return refuse("unknown hash algorithm"); }

        if (identifier::Type::invalid == decoded.type) { return refuse("unknown identifier type"); }

        if ((identifier::Type::generic != expected) && (decoded.type != expected)) {
            return refuse(std::string{"the text names an identifier of type "}.append(
                std::to_string(static_cast<std::uint16_t>(decoded.type))));
        }

        if (decoded.hash.empty()) { return refuse("no hash"); }

        if (0u != decoded.trailing) {
            return refuse(std::to_string(decoded.trailing).append(" unexpected bytes after the identifier"));
        }

        return make<T>(decoded.type, decoded.algorithm, decoded.hash, decoded.subtype, alloc);
    } catch (const std::exception& e) {
        return refuse(e.what());
    }
}

template <typename T>
auto from_hash(std::string_view bytes, AccountSubtype subtype, Algorithm algorithm, Alloc alloc) noexcept -> T
{
    try {
        auto out = make<T>(kind<T>, algorithm, {}, subtype, alloc);
        const auto expected = identifier_expected_hash_bytes(algorithm);

        if (bytes.size() == expected) {
            out.Internal().SetBytes(bytes);
        } else {
            util::LogError()(std::source_location::current())("expected ")(
                expected)(" bytes but supplied hash is ")(bytes.size())(" bytes")
                .Flush();
        }

        return out;
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return invalid<T>(alloc);
    }
}

template <typename T>
auto from_preimage(std::string_view preimage, AccountSubtype subtype, Algorithm algorithm,
                   Alloc alloc) noexcept -> T
{
    try {
        // Refuses unknown algorithms with "unknown algorithm".
        [[maybe_unused]] const auto type = get_hash_type(algorithm);
        auto out = make<T>(kind<T>, algorithm, {}, subtype, alloc);

        if (false == out.resize(identifier_expected_hash_bytes(algorithm))) {
            throw std::runtime_error{"failed to reserve space for hash"};
        }

        if (false == calculate_digest(algorithm, preimage, out.get())) {
            throw std::runtime_error{
                std::string{"failed to calculate "}.append(hash_name(algorithm)).append(" digest")};
        }

        return out;
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return invalid<T>(alloc);
    }
}

template <typename T>
auto from_random(AccountSubtype subtype, Algorithm algorithm, Alloc alloc) noexcept -> T
{
    try {
        auto out = make<T>(kind<T>, algorithm, {}, subtype, alloc);
        const auto size = identifier_expected_hash_bytes(algorithm);

        if (0u == size) { throw std::runtime_error{"invalid hash type"}; }

        if (false == out.resize(size)) { throw std::runtime_error{"failed to reserve space for hash"}; }

        if (-1 == ::sodium_init()) { throw std::runtime_error{"failed to randomize hash"}; }

        ::randombytes_buf(out.data(), size);

        return out;
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return T{alloc};
    }
}

template <typename T>
auto from_protobuf(const protobuf::Identifier& record, Alloc alloc) noexcept -> T
{
    try {
        const auto type = deserialize_identifier_type(static_cast<std::uint16_t>(record.type() & 0xffffu));
        const auto algorithm = deserialize_algorithm(static_cast<std::uint8_t>(record.algorithm() & 0xffu));
        const auto subtype =
            deserialize_account_subtype(static_cast<std::uint16_t>(record.account_subtype() & 0xffffu));
        const auto& hash = record.hash();

        if ((false == hash.empty()) && (hash.size() != identifier_expected_hash_bytes(algorithm))) {
            throw std::runtime_error{"wrong hash size"};
        }

        if constexpr (identifier::Type::generic != kind<T>) {
            if (type != kind<T>) {
                throw std::runtime_error{std::string{"serialized type ("}
                                             .append(print(type))
                                             .append(") does not match expected type (")
                                             .append(print(kind<T>))
                                             .append(")")};
            }
        }

        return make<T>(type, algorithm, hash, subtype, alloc);
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return invalid<T>(alloc);
    }
}

// Four numbers (a tag and at most five bytes each) and the longest hash with its tag and length.
constexpr auto longest_record = std::size_t{4u * (1u + 5u) + (1u + 1u + 32u)};

// False for bytes that are not a whole record, and for more bytes than any record has, before parsing.
auto parse(std::string_view bytes, protobuf::Identifier& out) noexcept -> bool
{
    try {
        return (bytes.size() <= longest_record) &&
               out.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()));
    } catch (...) {
        return false;
    }
}

template <typename T>
auto from_serialized(std::string_view bytes, Alloc alloc) noexcept -> T
{
    auto record = protobuf::Identifier{};

    if (false == parse(bytes, record)) {
        util::LogError()(std::source_location::current())("failed to parse an identifier record of ")(
            bytes.size())(" bytes")
            .Flush();

        return invalid<T>(alloc);
    }

    return from_protobuf<T>(record, alloc);
}
} // namespace

auto IdentifierFromBase58(const api::Crypto& crypto, std::string_view text,
                          util::alloc::Default alloc) noexcept -> Generic
{
    return from_base58<Generic>(crypto, text, alloc);
}

auto IdentifierFromBase58Checked(const api::Crypto& crypto, std::string_view text,
                                 util::alloc::Default alloc) noexcept -> std::optional<Generic>
{
    return from_base58_checked<Generic>(crypto, text, alloc);
}

auto IdentifierFromHash(std::string_view bytes, util::alloc::Default alloc) noexcept -> Generic
{
    return from_hash<Generic>(bytes, AccountSubtype::invalid_subtype, default_identifier_algorithm(), alloc);
}

auto IdentifierFromHash(std::string_view bytes, Algorithm algorithm, util::alloc::Default alloc) noexcept
    -> Generic
{
    return from_hash<Generic>(bytes, AccountSubtype::invalid_subtype, algorithm, alloc);
}

auto IdentifierFromPreimage(std::string_view preimage, util::alloc::Default alloc) noexcept -> Generic
{
    return from_preimage<Generic>(preimage, AccountSubtype::invalid_subtype, default_identifier_algorithm(),
                                  alloc);
}

auto IdentifierFromPreimage(std::string_view preimage, Algorithm algorithm,
                            util::alloc::Default alloc) noexcept -> Generic
{
    return from_preimage<Generic>(preimage, AccountSubtype::invalid_subtype, algorithm, alloc);
}

auto IdentifierFromProtobuf(std::string_view serialized, util::alloc::Default alloc) noexcept -> Generic
{
    return from_serialized<Generic>(serialized, alloc);
}

auto IdentifierFromProtobuf(const protobuf::Identifier& record, util::alloc::Default alloc) noexcept
    -> Generic
{
    return from_protobuf<Generic>(record, alloc);
}

auto IdentifierFromRandom(util::alloc::Default alloc) noexcept -> Generic
{
    return from_random<Generic>(AccountSubtype::invalid_subtype, default_identifier_algorithm(), alloc);
}

auto IdentifierFromRandom(Algorithm algorithm, util::alloc::Default alloc) noexcept -> Generic
{
    return from_random<Generic>(AccountSubtype::invalid_subtype, algorithm, alloc);
}

auto IdentifierFromZMQ(std::string_view bytes, util::alloc::Default alloc) noexcept -> Generic
{
    return from_serialized<Generic>(bytes, alloc);
}
auto NymIDFromBase58(const api::Crypto& crypto, std::string_view text, util::alloc::Default alloc) noexcept
    -> Nym
{
    return from_base58<Nym>(crypto, text, alloc);
}

auto NymIDFromBase58Checked(const api::Crypto& crypto, std::string_view text,
                            util::alloc::Default alloc) noexcept -> std::optional<Nym>
{
    return from_base58_checked<Nym>(crypto, text, alloc);
}

auto NymIDFromHash(std::string_view bytes, util::alloc::Default alloc) noexcept -> Nym
{
    return from_hash<Nym>(bytes, AccountSubtype::invalid_subtype, default_identifier_algorithm(), alloc);
}

auto NymIDFromHash(std::string_view bytes, Algorithm algorithm, util::alloc::Default alloc) noexcept -> Nym
{
    return from_hash<Nym>(bytes, AccountSubtype::invalid_subtype, algorithm, alloc);
}

auto NymIDFromPreimage(std::string_view preimage, util::alloc::Default alloc) noexcept -> Nym
{
    return from_preimage<Nym>(preimage, AccountSubtype::invalid_subtype, default_identifier_algorithm(),
                              alloc);
}

auto NymIDFromPreimage(std::string_view preimage, Algorithm algorithm, util::alloc::Default alloc) noexcept
    -> Nym
{
    return from_preimage<Nym>(preimage, AccountSubtype::invalid_subtype, algorithm, alloc);
}

auto NymIDFromProtobuf(std::string_view serialized, util::alloc::Default alloc) noexcept -> Nym
{
    return from_serialized<Nym>(serialized, alloc);
}

auto NymIDFromProtobuf(const protobuf::Identifier& record, util::alloc::Default alloc) noexcept -> Nym
{
    return from_protobuf<Nym>(record, alloc);
}

auto NymIDFromRandom(util::alloc::Default alloc) noexcept -> Nym
{
    return from_random<Nym>(AccountSubtype::invalid_subtype, default_identifier_algorithm(), alloc);
}

auto NymIDFromRandom(Algorithm algorithm, util::alloc::Default alloc) noexcept -> Nym
{
    return from_random<Nym>(AccountSubtype::invalid_subtype, algorithm, alloc);
}

auto NymIDFromZMQ(std::string_view bytes, util::alloc::Default alloc) noexcept -> Nym
{
    return from_serialized<Nym>(bytes, alloc);
}
auto NotaryIDFromBase58(const api::Crypto& crypto, std::string_view text, util::alloc::Default alloc) noexcept
    -> Notary
{
    return from_base58<Notary>(crypto, text, alloc);
}

auto NotaryIDFromBase58Checked(const api::Crypto& crypto, std::string_view text,
                               util::alloc::Default alloc) noexcept -> std::optional<Notary>
{
    return from_base58_checked<Notary>(crypto, text, alloc);
}

auto NotaryIDFromHash(std::string_view bytes, util::alloc::Default alloc) noexcept -> Notary
{
    return from_hash<Notary>(bytes, AccountSubtype::invalid_subtype, default_identifier_algorithm(), alloc);
}

auto NotaryIDFromHash(std::string_view bytes, Algorithm algorithm, util::alloc::Default alloc) noexcept
    -> Notary
{
    return from_hash<Notary>(bytes, AccountSubtype::invalid_subtype, algorithm, alloc);
}

auto NotaryIDFromPreimage(std::string_view preimage, util::alloc::Default alloc) noexcept -> Notary
{
    return from_preimage<Notary>(preimage, AccountSubtype::invalid_subtype, default_identifier_algorithm(),
                                 alloc);
}

auto NotaryIDFromPreimage(std::string_view preimage, Algorithm algorithm, util::alloc::Default alloc) noexcept
    -> Notary
{
    return from_preimage<Notary>(preimage, AccountSubtype::invalid_subtype, algorithm, alloc);
}

auto NotaryIDFromProtobuf(std::string_view serialized, util::alloc::Default alloc) noexcept -> Notary
{
    return from_serialized<Notary>(serialized, alloc);
}

auto NotaryIDFromProtobuf(const protobuf::Identifier& record, util::alloc::Default alloc) noexcept -> Notary
{
    return from_protobuf<Notary>(record, alloc);
}

auto NotaryIDFromRandom(util::alloc::Default alloc) noexcept -> Notary
{
    return from_random<Notary>(AccountSubtype::invalid_subtype, default_identifier_algorithm(), alloc);
}

auto NotaryIDFromRandom(Algorithm algorithm, util::alloc::Default alloc) noexcept -> Notary
{
    return from_random<Notary>(AccountSubtype::invalid_subtype, algorithm, alloc);
}

auto NotaryIDFromZMQ(std::string_view bytes, util::alloc::Default alloc) noexcept -> Notary
{
    return from_serialized<Notary>(bytes, alloc);
}
auto UnitIDFromBase58(const api::Crypto& crypto, std::string_view text, util::alloc::Default alloc) noexcept
    -> UnitDefinition
{
    return from_base58<UnitDefinition>(crypto, text, alloc);
}

auto UnitIDFromBase58Checked(const api::Crypto& crypto, std::string_view text,
                             util::alloc::Default alloc) noexcept -> std::optional<UnitDefinition>
{
    return from_base58_checked<UnitDefinition>(crypto, text, alloc);
}

auto UnitIDFromHash(std::string_view bytes, util::alloc::Default alloc) noexcept -> UnitDefinition
{
    return from_hash<UnitDefinition>(bytes, AccountSubtype::invalid_subtype, default_identifier_algorithm(),
                                     alloc);
}

auto UnitIDFromHash(std::string_view bytes, Algorithm algorithm, util::alloc::Default alloc) noexcept
    -> UnitDefinition
{
    return from_hash<UnitDefinition>(bytes, AccountSubtype::invalid_subtype, algorithm, alloc);
}

auto UnitIDFromPreimage(std::string_view preimage, util::alloc::Default alloc) noexcept -> UnitDefinition
{
    return from_preimage<UnitDefinition>(preimage, AccountSubtype::invalid_subtype,
                                         default_identifier_algorithm(), alloc);
}

auto UnitIDFromPreimage(std::string_view preimage, Algorithm algorithm, util::alloc::Default alloc) noexcept
    -> UnitDefinition
{
    return from_preimage<UnitDefinition>(preimage, AccountSubtype::invalid_subtype, algorithm, alloc);
}

auto UnitIDFromProtobuf(std::string_view serialized, util::alloc::Default alloc) noexcept -> UnitDefinition
{
    return from_serialized<UnitDefinition>(serialized, alloc);
}

auto UnitIDFromProtobuf(const protobuf::Identifier& record, util::alloc::Default alloc) noexcept
    -> UnitDefinition
{
    return from_protobuf<UnitDefinition>(record, alloc);
}

auto UnitIDFromRandom(util::alloc::Default alloc) noexcept -> UnitDefinition
{
    return from_random<UnitDefinition>(AccountSubtype::invalid_subtype, default_identifier_algorithm(),
                                       alloc);
}

auto UnitIDFromRandom(Algorithm algorithm, util::alloc::Default alloc) noexcept -> UnitDefinition
{
    return from_random<UnitDefinition>(AccountSubtype::invalid_subtype, algorithm, alloc);
}

auto UnitIDFromZMQ(std::string_view bytes, util::alloc::Default alloc) noexcept -> UnitDefinition
{
    return from_serialized<UnitDefinition>(bytes, alloc);
}
auto AccountIDFromBase58(const api::Crypto& crypto, std::string_view text,
                         util::alloc::Default alloc) noexcept -> Account
{
    return from_base58<Account>(crypto, text, alloc);
}

auto AccountIDFromBase58Checked(const api::Crypto& crypto, std::string_view text,
                                util::alloc::Default alloc) noexcept -> std::optional<Account>
{
    return from_base58_checked<Account>(crypto, text, alloc);
}

auto AccountIDFromHash(std::string_view bytes, AccountSubtype subtype, util::alloc::Default alloc) noexcept
    -> Account
{
    return from_hash<Account>(bytes, subtype, default_identifier_algorithm(), alloc);
}

auto AccountIDFromHash(std::string_view bytes, AccountSubtype subtype, Algorithm algorithm,
                       util::alloc::Default alloc) noexcept -> Account
{
    return from_hash<Account>(bytes, subtype, algorithm, alloc);
}

auto AccountIDFromPreimage(std::string_view preimage, AccountSubtype subtype,
                           util::alloc::Default alloc) noexcept -> Account
{
    return from_preimage<Account>(preimage, subtype, default_identifier_algorithm(), alloc);
}

auto AccountIDFromPreimage(std::string_view preimage, AccountSubtype subtype, Algorithm algorithm,
                           util::alloc::Default alloc) noexcept -> Account
{
    return from_preimage<Account>(preimage, subtype, algorithm, alloc);
}

auto AccountIDFromProtobuf(std::string_view serialized, util::alloc::Default alloc) noexcept -> Account
{
    return from_serialized<Account>(serialized, alloc);
}

auto AccountIDFromProtobuf(const protobuf::Identifier& record, util::alloc::Default alloc) noexcept -> Account
{
    return from_protobuf<Account>(record, alloc);
}

auto AccountIDFromRandom(AccountSubtype subtype, util::alloc::Default alloc) noexcept -> Account
{
    return from_random<Account>(subtype, default_identifier_algorithm(), alloc);
}

auto AccountIDFromRandom(AccountSubtype subtype, Algorithm algorithm, util::alloc::Default alloc) noexcept
    -> Account
{
    return from_random<Account>(subtype, algorithm, alloc);
}

auto AccountIDFromZMQ(std::string_view bytes, util::alloc::Default alloc) noexcept -> Account
{
    return from_serialized<Account>(bytes, alloc);
}
auto SeedIDFromBase58(const api::Crypto& crypto, std::string_view text, util::alloc::Default alloc) noexcept
    -> HDSeed
{
    return from_base58<HDSeed>(crypto, text, alloc);
}

auto SeedIDFromBase58Checked(const api::Crypto& crypto, std::string_view text,
                             util::alloc::Default alloc) noexcept -> std::optional<HDSeed>
{
    return from_base58_checked<HDSeed>(crypto, text, alloc);
}

auto SeedIDFromHash(std::string_view bytes, util::alloc::Default alloc) noexcept -> HDSeed
{
    return from_hash<HDSeed>(bytes, AccountSubtype::invalid_subtype, default_identifier_algorithm(), alloc);
}

auto SeedIDFromHash(std::string_view bytes, Algorithm algorithm, util::alloc::Default alloc) noexcept
    -> HDSeed
{
    return from_hash<HDSeed>(bytes, AccountSubtype::invalid_subtype, algorithm, alloc);
}

auto SeedIDFromPreimage(std::string_view preimage, util::alloc::Default alloc) noexcept -> HDSeed
{
    return from_preimage<HDSeed>(preimage, AccountSubtype::invalid_subtype, default_identifier_algorithm(),
                                 alloc);
}

auto SeedIDFromPreimage(std::string_view preimage, Algorithm algorithm, util::alloc::Default alloc) noexcept
    -> HDSeed
{
    return from_preimage<HDSeed>(preimage, AccountSubtype::invalid_subtype, algorithm, alloc);
}

auto SeedIDFromProtobuf(std::string_view serialized, util::alloc::Default alloc) noexcept -> HDSeed
{
    return from_serialized<HDSeed>(serialized, alloc);
}

auto SeedIDFromProtobuf(const protobuf::Identifier& record, util::alloc::Default alloc) noexcept -> HDSeed
{
    return from_protobuf<HDSeed>(record, alloc);
}

auto SeedIDFromRandom(util::alloc::Default alloc) noexcept -> HDSeed
{
    return from_random<HDSeed>(AccountSubtype::invalid_subtype, default_identifier_algorithm(), alloc);
}

auto SeedIDFromRandom(Algorithm algorithm, util::alloc::Default alloc) noexcept -> HDSeed
{
    return from_random<HDSeed>(AccountSubtype::invalid_subtype, algorithm, alloc);
}

auto SeedIDFromZMQ(std::string_view bytes, util::alloc::Default alloc) noexcept -> HDSeed
{
    return from_serialized<HDSeed>(bytes, alloc);
}
} // namespace kessal::identifier
