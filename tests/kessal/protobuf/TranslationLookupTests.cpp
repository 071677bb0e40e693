// Every header that declares one of the library enumerations the translations take, included together: a
// declaration whose underlying type differs from the definition fails to compile here. The calls below are
// unqualified, from a namespace that has `translate` overloads of its own, as the library's callers make
// them: each must find exactly one function.

#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>

#include "kessal/base/activity/Types.hpp"
#include "kessal/crypto/Parameters.hpp"
#include "kessal/crypto/Types.hpp"
#include "kessal/identity/wot/claim/ContactTranslations.hpp"
#include "kessal/network/AddressType.hpp"
#include "kessal/protobuf/CashEnums.pb.h"
#include "kessal/protobuf/ConsensusEnums.pb.h"
#include "kessal/protobuf/ContractEnums.pb.h"
#include "kessal/protobuf/Enums.pb.h"
#include "kessal/protobuf/KeyTranslations.hpp"
#include "kessal/protobuf/NotaryTranslations.hpp"
#include "kessal/protobuf/RPCTranslations.hpp"
#include "kessal/protobuf/VQXEnums.pb.h"
#include "kessal/vqx/Types.hpp"
#include "kessal/vqx/blind/Types.hpp"
#include "kessal/vqx/client/storagebox/StorageBox.hpp"

namespace kessal::crypto
{
namespace
{
namespace protobuf_translation_lookup_tests
{
template <typename Enum>
constexpr auto one_byte = std::is_same_v<std::underlying_type_t<Enum>, std::uint8_t>;

static_assert(one_byte<kessal::crypto::HashType> && one_byte<kessal::crypto::Language> &&
              one_byte<kessal::crypto::SeedStyle>);
static_assert(one_byte<kessal::crypto::asymmetric::Algorithm> && one_byte<kessal::crypto::asymmetric::Mode> &&
              one_byte<kessal::crypto::asymmetric::Role>);
static_assert(one_byte<kessal::crypto::symmetric::Algorithm> && one_byte<kessal::crypto::symmetric::Source>);
static_assert(one_byte<kessal::identity::CredentialRole> && one_byte<kessal::identity::CredentialType> &&
              one_byte<kessal::identity::SourceProofType> && one_byte<kessal::identity::SourceType>);
static_assert(one_byte<kessal::network::AddressType>);
static_assert(one_byte<kessal::vqx::ConsensusType> && one_byte<kessal::vqx::LastReplyStatus> &&
              one_byte<kessal::vqx::ServerReplyType> && one_byte<kessal::vqx::ServerRequestType>);
static_assert(one_byte<kessal::vqx::blind::CashType> && one_byte<kessal::vqx::blind::PurseType>);
static_assert(one_byte<kessal::vqx::client::storagebox::StorageBox>);
// Signature roles are the one sixteen-bit library enumeration.
static_assert(std::is_same_v<std::underlying_type_t<kessal::crypto::SignatureRole>, std::uint16_t>);

// Every value maps to the record value of the same number and back; values outside the tables give 0.
TEST(TranslationLookup, KeyEnumerationsBothWays)
{
    for (auto i = 0; i < 5; ++i) {
        const auto algorithm = static_cast<asymmetric::Algorithm>(i);
        EXPECT_EQ(static_cast<int>(translate(algorithm)), i);
        EXPECT_EQ(translate(translate(algorithm)), algorithm);
        const auto source = static_cast<symmetric::Source>(i);
        EXPECT_EQ(static_cast<int>(translate(source)), i);
        EXPECT_EQ(translate(translate(source)), source);
    }

    for (auto i = 0; i < 4; ++i) {
        EXPECT_EQ(static_cast<int>(translate(static_cast<asymmetric::Mode>(i))), i);
        EXPECT_EQ(static_cast<int>(translate(static_cast<asymmetric::Role>(i))), i);
    }

    EXPECT_EQ(translate(protobuf::KEYMODE_PRIVATE), asymmetric::Mode::Private);
    EXPECT_EQ(translate(protobuf::KEYROLE_SIGN), asymmetric::Role::Sign);
    EXPECT_EQ(translate(protobuf::SMODE_CHACHA20POLY1305), symmetric::Algorithm::ChaCha20Poly1305);
    EXPECT_EQ(translate(static_cast<symmetric::Algorithm>(2)), protobuf::SMODE_ERROR);
    EXPECT_EQ(translate(static_cast<asymmetric::Algorithm>(9)), protobuf::AKEYTYPE_ERROR);
    EXPECT_EQ(translate(static_cast<protobuf::AsymmetricKeyType>(9)), asymmetric::Algorithm::Error);
    EXPECT_EQ(translate(HashType::MurmurHash3_32), protobuf::HASHTYPE_ERROR);
    EXPECT_EQ(translate(protobuf::HASHTYPE_ETHEREUM), HashType::Ethereum);
}

TEST(TranslationLookup, SeedStylesWithTheirNames)
{
    EXPECT_EQ(translate(SeedStyle::BIP32), protobuf::SEEDTYPE_RAW);
    EXPECT_EQ(translate(SeedStyle::PKT), protobuf::SEEDTYPE_KEEPSTONE);
    EXPECT_EQ(translate(SeedStyle::Error), protobuf::SEEDTYPE_ERROR);
    EXPECT_EQ(translate(protobuf::SEEDTYPE_BIP39), SeedStyle::BIP39);
    EXPECT_EQ(translate(protobuf::SEEDTYPE_ERROR), SeedStyle::Error);
    EXPECT_EQ(translate(Language::en), protobuf::SEEDLANG_EN);
    EXPECT_EQ(translate(protobuf::SEEDLANG_PT), Language::pt);
}

TEST(TranslationLookup, NotaryEnumerationsWithTheirNames)
{
    EXPECT_EQ(translate(network::AddressType::Inproc), protobuf::ADDRESSTYPE_INPROC);
    EXPECT_EQ(translate(protobuf::ADDRESSTYPE_ONION), network::AddressType::Onion);
    EXPECT_EQ(translate(vqx::blind::CashType::Lucre), protobuf::CASHTYPE_LUCRE);
    EXPECT_EQ(translate(protobuf::PURSETYPE_NORMAL), vqx::blind::PurseType::Normal);
    EXPECT_EQ(translate(vqx::ConsensusType::Client), protobuf::CONSENSUSTYPE_CLIENT);
    EXPECT_EQ(translate(protobuf::LASTREPLYSTATUS_MESSAGESUCCESS), vqx::LastReplyStatus::MessageSuccess);
    EXPECT_EQ(translate(vqx::ServerReplyType::Push), protobuf::SERVERREPLY_PUSH);
    EXPECT_EQ(translate(protobuf::SERVERREPLY_PUSH), vqx::ServerReplyType::Push);
    EXPECT_EQ(translate(protobuf::SERVERREQUEST_ACTIVATE), vqx::ServerRequestType::Activate);
    EXPECT_EQ(vqx::client::print(vqx::client::storagebox::StorageBox::RESERVED_11), "RESERVED_11");
    EXPECT_EQ(network::print(network::AddressType::IPV6), "ipv6");
}
} // namespace protobuf_translation_lookup_tests
} // namespace
} // namespace kessal::crypto
