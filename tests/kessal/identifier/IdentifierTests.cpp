#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory_resource>
#include <string>
#include <utility>

#include "kessal/base/ByteArray.hpp"
#include "kessal/identifier/Account.hpp"
#include "kessal/identifier/Generic.hpp"
#include "kessal/identifier/Identifier.factory.hpp"
#include "kessal/identifier/Identifier.internal.hpp"
#include "kessal/identifier/Notary.hpp"
#include "kessal/identifier/Nym.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/identifier/Types.hpp"
#include "kessal/network/zeromq/Message.hpp"
#include "kessal/protobuf/Identifier.pb.h"
#include "tests/support/Hex.hpp"

namespace
{
namespace identifier_identifier_tests
{
namespace id = kessal::identifier;
using id::AccountSubtype;
using id::Algorithm;
using id::Type;

// Bytes 00 01 .. (n - 1).
auto counting(std::size_t n) -> std::string
{
    auto out = std::string(n, '\0');

    for (auto i = std::size_t{0}; i < n; ++i) {
        out[i] = static_cast<char>(i);
    }

    return out;
}

using ::test::hex;

auto record_of(const id::Generic& in) -> kessal::protobuf::Identifier
{
    auto out = kessal::protobuf::Identifier{};
    EXPECT_TRUE(in.Internal().Serialize(out));

    return out;
}

auto serialized(const kessal::protobuf::Identifier& record) -> std::string
{
    auto out = std::string{};
    EXPECT_TRUE(record.SerializeToString(&out));

    return out;
}

TEST(Identifier, TablesOfTheEnumerations)
{
    EXPECT_EQ(Algorithm::blake2b256, kessal::default_identifier_algorithm());
    EXPECT_EQ(32u, kessal::identifier_expected_hash_bytes(Algorithm::sha256));
    EXPECT_EQ(20u, kessal::identifier_expected_hash_bytes(Algorithm::blake2b160));
    EXPECT_EQ(32u, kessal::identifier_expected_hash_bytes(Algorithm::blake2b256));
    EXPECT_EQ(0u, kessal::identifier_expected_hash_bytes(static_cast<Algorithm>(9)));
    EXPECT_EQ(kessal::crypto::HashType::Blake2b160, id::get_hash_type(Algorithm::blake2b160));
    EXPECT_THROW((void)id::get_hash_type(Algorithm::invalid), std::runtime_error);

    EXPECT_EQ(Algorithm::blake2b256, id::deserialize_algorithm(3));
    EXPECT_EQ(Algorithm::invalid, id::deserialize_algorithm(4));
    EXPECT_EQ(Type::hdseed, id::deserialize_identifier_type(6));
    EXPECT_EQ(Type::invalid, id::deserialize_identifier_type(7));
    EXPECT_EQ(AccountSubtype::blockchain_subchain, id::deserialize_account_subtype(4));
    EXPECT_EQ(AccountSubtype::invalid_subtype, id::deserialize_account_subtype(5));

    EXPECT_EQ("unit definition", id::print(Type::unitdefinition));
    EXPECT_EQ("unknown", id::print(Type::account));
    EXPECT_EQ("unknown", id::print(Type::hdseed));
    EXPECT_EQ("invalid_subtype", id::print(static_cast<AccountSubtype>(9)));
    EXPECT_EQ("blockchain_subaccount", id::print(AccountSubtype::blockchain_subaccount));
    EXPECT_EQ(0u, id::translate(Type::generic));
    EXPECT_EQ(2u, id::translate(Type::notary));
    EXPECT_EQ("unknown kessal::base::AccountType", kessal::base::print(kessal::base::AccountType::Error));
}

TEST(Identifier, DefaultsOfEachClass)
{
    const auto generic = id::Generic{};
    EXPECT_EQ(Algorithm::blake2b256, generic.Algorithm());
    EXPECT_EQ(Type::generic, generic.Type());
    EXPECT_TRUE(generic.empty());
    EXPECT_EQ(Type::nym, id::Nym{}.Type());
    EXPECT_EQ(Type::notary, id::Notary::Null().Type());

    const auto account = id::Account{};
    EXPECT_EQ(Type::account, account.Type());
    EXPECT_EQ(kessal::base::AccountType::Error, account.AccountType());

    const auto custodial = id::AccountIDFromHash(counting(32), AccountSubtype::custodial_account);
    EXPECT_EQ(kessal::base::AccountType::Custodial, custodial.AccountType());
    EXPECT_EQ(AccountSubtype::custodial_account, custodial.Subtype());
}

TEST(Identifier, EqualHashesAreEqualWhateverTheType)
{
    const auto nym = id::NymIDFromHash(counting(32));
    const auto notary = id::NotaryIDFromHash(counting(32));

    EXPECT_EQ(Type::nym, nym.Type());
    EXPECT_EQ(Type::notary, notary.Type());
    EXPECT_TRUE(static_cast<const kessal::base::Data&>(nym) ==
                static_cast<const kessal::base::Data&>(notary));
    EXPECT_EQ(std::hash<id::Nym>{}(nym), std::hash<id::Notary>{}(notary));
    EXPECT_EQ(0x0706050403020100u, std::hash<id::Generic>{}(nym));
    const auto short_hash = id::Generic{kessal::factory::Identifier(Type::generic, Algorithm::blake2b256,
                                                                    std::string{"\x01\x02", 2},
                                                                    AccountSubtype::invalid_subtype, {})};
    EXPECT_EQ(0x0201u, std::hash<id::Generic>{}(short_hash));
    EXPECT_EQ(0u, std::hash<id::Generic>{}(id::Generic{}));
}

TEST(Identifier, MovingLeavesAnEmptyGeneric)
{
    auto source = id::NymIDFromHash(counting(32));
    const auto target = id::Nym{std::move(source)};

    EXPECT_EQ(Type::nym, target.Type());
    EXPECT_EQ(32u, target.size());
    EXPECT_EQ(Type::generic, source.Type()); // NOLINT(bugprone-use-after-move): the state is specified
    EXPECT_TRUE(source.empty());

    // Across memory resources a move copies and keeps the source.
    auto other = std::pmr::monotonic_buffer_resource{};
    auto copy = id::Nym{&other};
    auto original = id::NymIDFromHash(counting(32));
    copy = std::move(original);
    EXPECT_EQ(32u, copy.size());
    EXPECT_EQ(32u, original.size()); // NOLINT(bugprone-use-after-move)
}

TEST(Identifier, FromHashChecksTheLength)
{
    EXPECT_TRUE(id::IdentifierFromHash(counting(20)).empty());
    EXPECT_EQ(Type::generic, id::IdentifierFromHash(counting(20)).Type());

    const auto short_hash = id::NymIDFromHash(counting(20), Algorithm::blake2b160);
    EXPECT_EQ(20u, short_hash.size());
    EXPECT_EQ(Algorithm::blake2b160, short_hash.Algorithm());
}

TEST(Identifier, FromPreimageHashesWithEachAlgorithm)
{
    // BLAKE2b-256, SHA-256 (FIPS 180-2) and BLAKE2b-160 of "abc".
    EXPECT_EQ("bddd813c634239723171ef3fee98579b94964e3bb1cb3e427262c8c068d52319",
              id::IdentifierFromPreimage("abc").asHex());
    EXPECT_EQ("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad",
              id::NotaryIDFromPreimage("abc", Algorithm::sha256).asHex());
    EXPECT_EQ("384264f676f39536840523f284921cdc68b6846b",
              id::NymIDFromPreimage("abc", Algorithm::blake2b160).asHex());
    EXPECT_EQ(Type::nym, id::NymIDFromPreimage("abc").Type());

    const auto invalid = id::IdentifierFromPreimage("abc", Algorithm::invalid);
    EXPECT_EQ(Type::invalid, invalid.Type());
    EXPECT_EQ(Algorithm::invalid, invalid.Algorithm());
}

TEST(Identifier, FromRandomFillsTheHash)
{
    const auto a = id::SeedIDFromRandom();
    const auto b = id::SeedIDFromRandom();
    EXPECT_EQ(Type::hdseed, a.Type());
    EXPECT_EQ(32u, a.size());
    EXPECT_FALSE(static_cast<const kessal::base::Data&>(a) == static_cast<const kessal::base::Data&>(b));
    EXPECT_EQ(20u, id::AccountIDFromRandom(AccountSubtype::blockchain_account, Algorithm::blake2b160).size());
    EXPECT_TRUE(id::NymIDFromRandom(Algorithm::invalid).empty());
}

TEST(Identifier, RecordFormRoundTrips)
{
    const auto account = id::AccountIDFromHash(counting(32), AccountSubtype::blockchain_account);
    const auto record = record_of(account);
    EXPECT_EQ(1u, record.version());
    EXPECT_EQ(counting(32), record.hash());
    EXPECT_EQ(3u, record.algorithm());
    EXPECT_EQ(5u, record.type());
    EXPECT_EQ(2u, record.account_subtype());

    const auto back = id::AccountIDFromProtobuf(serialized(record));
    EXPECT_EQ(AccountSubtype::blockchain_account, back.Subtype());
    EXPECT_EQ(hex(counting(32)), back.asHex());

    // Subtype 0 is left out.
    EXPECT_FALSE(record_of(id::NymIDFromHash(counting(32))).has_account_subtype());
}

TEST(Identifier, InvalidRecordForm)
{
    const auto record = record_of(id::Generic{kessal::factory::IdentifierInvalid({})});
    EXPECT_EQ(1u, record.version());
    EXPECT_TRUE(record.has_algorithm());
    EXPECT_EQ(0u, record.algorithm());
    EXPECT_TRUE(record.has_type());
    EXPECT_EQ(0u, record.type());
    EXPECT_FALSE(record.has_hash());
    // Field 1 = 1, field 3 = 0, field 4 = 0.
    EXPECT_EQ(std::string("\x08\x01\x18\x00\x20\x00", 6), serialized(record));
}

TEST(Identifier, RecordReadersRefuse)
{
    auto record = kessal::protobuf::Identifier{};
    record.set_version(1);
    record.set_algorithm(1);
    record.set_type(2);
    record.set_hash(counting(31));
    EXPECT_EQ(Type::invalid, id::IdentifierFromProtobuf(record).Type()); // wrong hash size

    record.set_hash(counting(32));
    EXPECT_EQ(Type::nym, id::IdentifierFromProtobuf(record).Type());
    EXPECT_EQ(Type::nym, id::NymIDFromProtobuf(record).Type());
    EXPECT_EQ(Type::invalid, id::NotaryIDFromProtobuf(record).Type()); // serialized type (nym) ...

    record.clear_hash();
    EXPECT_EQ(Type::nym, id::NymIDFromProtobuf(record).Type()); // an empty hash is accepted

    // A frame that does not parse gives the invalid identifier, never a half-read one.
    const auto good = serialized(record);
    EXPECT_EQ(Type::nym, id::NymIDFromZMQ(good).Type());
    EXPECT_EQ(Type::invalid, id::IdentifierFromZMQ(good.substr(0u, good.size() - 1u)).Type());
    EXPECT_EQ(Type::invalid, id::NymIDFromZMQ("\xff\xff\xff").Type());

    // More bytes than any record has are refused before parsing, even when they would parse, as a record
    // with a long unknown field does.
    record.set_hash(counting(32));
    const auto padded = serialized(record) + "\x7a\x80\x08" + std::string(1024, 'x'); // field 15, 1 KiB
    ASSERT_TRUE(kessal::protobuf::Identifier{}.ParseFromString(padded));
    EXPECT_EQ(Type::nym, id::NymIDFromZMQ(serialized(record)).Type());
    EXPECT_EQ(Type::invalid, id::NymIDFromZMQ(padded).Type());
}

TEST(IdentifierFrame, SerializeIntoAMessageAndReadTheFrameBack)
{
    const auto nym = id::NymIDFromHash(counting(32));
    auto message = kessal::network::zeromq::Message{};
    message.AddFrame();
    ASSERT_TRUE(nym.Serialize(message));
    ASSERT_EQ(message.Payload().size(), 1u);

    const auto& frame = message.Payload()[0];
    const auto back = id::NymIDFromZMQ(frame);
    EXPECT_EQ(back, nym);
    EXPECT_EQ(back.Type(), Type::nym);
    EXPECT_EQ(id::IdentifierFromZMQ(frame), nym);
    EXPECT_EQ(id::NotaryIDFromZMQ(frame).Type(), Type::invalid);
    EXPECT_EQ(id::AccountIDFromZMQ(kessal::network::zeromq::Frame{"\xff\xff", 2}).Type(), Type::invalid);
}
} // namespace identifier_identifier_tests
} // namespace
