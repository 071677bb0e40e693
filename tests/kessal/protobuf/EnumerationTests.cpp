#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>

#include <string>

#include "kessal/protobuf/ActivityEnums.pb.h"
#include "kessal/protobuf/ContactItemAttribute.pb.h"
#include "kessal/protobuf/ContactItemType.pb.h"
#include "kessal/protobuf/ContactSectionName.pb.h"
#include "kessal/protobuf/ContractEnums.pb.h"
#include "kessal/protobuf/Enums.pb.h"
#include "kessal/protobuf/RPCEnums.pb.h"
#include "kessal/protobuf/VerificationKind.pb.h"

namespace
{
namespace protobuf_enumeration_tests
{
namespace pb = google::protobuf;
namespace kp = kessal::protobuf;

// Stored numbers never change meaning: a sample of every enumeration, the ends of each range and the values
// that later code names.
TEST(RecordEnumerations, StoredNumbers)
{
    const struct
    {
        const pb::EnumDescriptor* type;
        const char* name;
        int number;
    } cases[] = {
        {kp::SignatureRole_descriptor(), "SIGROLE_PUBCREDENTIAL", 1},
        {kp::SignatureRole_descriptor(), "SIGROLE_SERVERREPLY", 12},
        {kp::SignatureRole_descriptor(), "SIGROLE_NYM", 13},
        {kp::CredentialType_descriptor(), "CREDTYPE_LEGACY", 1},
        {kp::CredentialType_descriptor(), "CREDTYPE_HD", 2},
        {kp::CredentialRole_descriptor(), "CREDROLE_MASTERKEY", 1},
        {kp::CredentialRole_descriptor(), "CREDROLE_VERIFY", 4},
        {kp::AsymmetricKeyType_descriptor(), "AKEYTYPE_LEGACY", 2},
        {kp::AsymmetricKeyType_descriptor(), "AKEYTYPE_SECP256K1", 3},
        {kp::AsymmetricKeyType_descriptor(), "AKEYTYPE_ED25519", 4},
        {kp::SymmetricKeyType_descriptor(), "SKEYTYPE_ARGON2", 3},
        {kp::SymmetricKeyType_descriptor(), "SKEYTYPE_ARGON2ID", 4},
        {kp::SymmetricMode_descriptor(), "SMODE_CHACHA20POLY1305", 1},
        {kp::KeyMode_descriptor(), "KEYMODE_PUBLIC", 2},
        {kp::KeyMode_descriptor(), "KEYMODE_PRIVATE", 3},
        {kp::KeyRole_descriptor(), "KEYROLE_AUTH", 1},
        {kp::KeyRole_descriptor(), "KEYROLE_SIGN", 3},
        {kp::SourceType_descriptor(), "SOURCETYPE_BIP47", 2},
        {kp::SourceProofType_descriptor(), "SOURCEPROOFTYPE_SELF_SIGNATURE", 1},
        {kp::HashType_descriptor(), "HASHTYPE_SHA256", 2},
        {kp::HashType_descriptor(), "HASHTYPE_BLAKE2B256", 5},
        {kp::HashType_descriptor(), "HASHTYPE_ETHEREUM", 15},
        {kp::NymMode_descriptor(), "NYM_PRIVATE", 1},
        {kp::NymMode_descriptor(), "NYM_PUBLIC", 2},
        {kp::AuthorityMode_descriptor(), "AUTHORITYMODE_FULL", 2},
        {kp::SeedType_descriptor(), "SEEDTYPE_RAW", 1},
        {kp::SeedType_descriptor(), "SEEDTYPE_KEEPSTONE", 3},
        {kp::SeedLang_descriptor(), "SEEDLANG_NONE", 1},
        {kp::SeedLang_descriptor(), "SEEDLANG_ZH_HANT", 7},
        {kp::SeedLang_descriptor(), "SEEDLANG_PT", 11},
        {kp::AccountEventType_descriptor(), "ACCOUNTEVENTTYPE_OUTGOINGBLOCKCHAIN", 10},
        {kp::AccountType_descriptor(), "ACCOUNTTYPE_BLOCKCHAIN", 3},
        {kp::BlockchainEventType_descriptor(), "BLOCKCHAINEVENTTYPE_STOPPED", 2},
        {kp::ContactEventType_descriptor(), "CONTACTEVENTTYPE_OUTGOINGPAYMENT", 4},
        {kp::EventTransportMethod_descriptor(), "EVENTTRANSPORTMETHOD_VQ", 2},
        {kp::EventTransportMethod_descriptor(), "EVENTTRANSPORTMETHOD_OOB", 3},
        {kp::PaymentEventType_descriptor(), "PAYMENTEVENTTYPE_ACKNOWLEDGE", 7},
        {kp::PaymentEventType_descriptor(), "PAYMENTEVENTTYPE_REJECT", 9},
        {kp::PaymentType_descriptor(), "PAYMENTTYPE_BLOCKCHAIN", 6},
        {kp::PaymentWorkflowState_descriptor(), "PAYMENTWORKFLOWSTATE_INITIATED", 7},
        {kp::PaymentWorkflowState_descriptor(), "PAYMENTWORKFLOWSTATE_REJECTED", 10},
        {kp::PaymentWorkflowType_descriptor(), "PAYMENTWORKFLOWTYPE_INTERNALTRANSFER", 7},
        {kp::PaymentWorkflowType_descriptor(), "PAYMENTWORKFLOWTYPE_INCOMINGCASH", 9},
        {kp::UnitType_descriptor(), "UNITTYPE_BASKET", 3},
        {kp::EquityType_descriptor(), "EQUITYTYPE_SHARES", 1},
        {kp::AddressType_descriptor(), "ADDRESSTYPE_EEP", 4},
        {kp::AddressType_descriptor(), "ADDRESSTYPE_INPROC", 5},
        {kp::ProtocolVersion_descriptor(), "PROTOCOLVERSION_NOTIFY", 2},
        {kp::ContactSectionName_descriptor(), "CONTACTSECTION_ADDRESS", 3},
        {kp::ContactSectionName_descriptor(), "CONTACTSECTION_CONTRACT", 9},
        {kp::ContactSectionName_descriptor(), "CONTACTSECTION_PROCEDURE", 10},
        {kp::ContactItemAttribute_descriptor(), "CITEMATTR_LOCAL", 3},
        {kp::VerificationKind_descriptor(), "VERIFICATIONKIND_REFUTE", 3},
        {kp::ContactItemType_descriptor(), "CITEMTYPE_ERROR", 0},
        {kp::ContactItemType_descriptor(), "CITEMTYPE_INDIVIDUAL", 1},
        {kp::ContactItemType_descriptor(), "CITEMTYPE_COMMONNAME", 13},
        {kp::ContactItemType_descriptor(), "CITEMTYPE_KESSAL", 26},
        {kp::ContactItemType_descriptor(), "CITEMTYPE_PHONE", 27},
        {kp::ContactItemType_descriptor(), "CITEMTYPE_EMAIL", 28},
        {kp::ContactItemType_descriptor(), "CITEMTYPE_BTC", 115},
        {kp::ContactItemType_descriptor(), "CITEMTYPE_USD", 135},
        {kp::ContactItemType_descriptor(), "CITEMTYPE_RESERVED1", 161},
        {kp::ContactItemType_descriptor(), "CITEMTYPE_BOT", 175},
        {kp::ContactItemType_descriptor(), "CITEMTYPE_UNKNOWN", 180},
        {kp::ContactItemType_descriptor(), "CITEMTYPE_RESERVED2", 182},
        {kp::ContactItemType_descriptor(), "CITEMTYPE_CUSTOM", 423},
        {kp::ContactItemType_descriptor(), "CITEMTYPE_CORVANA", 429},
        {kp::ContactItemType_descriptor(), "CITEMTYPE_TN4BTC", 2188},
        {kp::ContactItemType_descriptor(), "CITEMTYPE_TNNMC", 2189},
        {kp::ContactItemType_descriptor(), "CITEMTYPE_ZEROG_GALILEO", 2191},
        {kp::RPCCommandType_descriptor(), "RPCCOMMAND_ADDCLIENTSESSION", 1},
        {kp::RPCCommandType_descriptor(), "RPCCOMMAND_SENDPAYMENT", 23},
        {kp::RPCCommandType_descriptor(), "RPCCOMMAND_GETDISPLAYSCALES", 46},
        {kp::RPCCommandType_descriptor(), "RPCCOMMAND_STRINGTOAMOUNT", 47},
        {kp::RPCCommandType_descriptor(), "RPCCOMMAND_AMOUNTTOSTRING", 48},
        {kp::RPCCommandType_descriptor(), "RPCCOMMAND_STOPBLOCKCHAIN", 52},
        {kp::RPCResponseCode_descriptor(), "RPCRESPONSE_SUCCESS", 1},
        {kp::RPCResponseCode_descriptor(), "RPCRESPONSE_QUEUED", 4},
        {kp::RPCResponseCode_descriptor(), "RPCRESPONSE_BLOCKCHAIN_ERROR", 32},
        {kp::RPCResponseCode_descriptor(), "RPCRESPONSE_UNIMPLEMENTED", 254},
        {kp::RPCResponseCode_descriptor(), "RPCRESPONSE_ERROR", 255},
        {kp::RPCPushType_descriptor(), "RPCPUSH_TASK", 3},
        {kp::RPCPushType_descriptor(), "RPCPUSH_BLOCKCHAIN", 4},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto* value = c.type->FindValueByName(c.name);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->number(), c.number);
    }
}

TEST(RecordEnumerations, ValueZeroIsTheErrorValue)
{
    const pb::EnumDescriptor* all[] = {
        kp::SignatureRole_descriptor(),
        kp::CredentialType_descriptor(),
        kp::CredentialRole_descriptor(),
        kp::AsymmetricKeyType_descriptor(),
        kp::SymmetricKeyType_descriptor(),
        kp::SymmetricMode_descriptor(),
        kp::KeyMode_descriptor(),
        kp::KeyRole_descriptor(),
        kp::SourceType_descriptor(),
        kp::SourceProofType_descriptor(),
        kp::HashType_descriptor(),
        kp::NymMode_descriptor(),
        kp::AuthorityMode_descriptor(),
        kp::SeedType_descriptor(),
        kp::SeedLang_descriptor(),
        kp::AccountEventType_descriptor(),
        kp::AccountType_descriptor(),
        kp::BlockchainEventType_descriptor(),
        kp::ContactEventType_descriptor(),
        kp::EventTransportMethod_descriptor(),
        kp::PaymentEventType_descriptor(),
        kp::PaymentType_descriptor(),
        kp::PaymentWorkflowState_descriptor(),
        kp::PaymentWorkflowType_descriptor(),
        kp::UnitType_descriptor(),
        kp::EquityType_descriptor(),
        kp::AddressType_descriptor(),
        kp::ProtocolVersion_descriptor(),
        kp::ContactSectionName_descriptor(),
        kp::ContactItemAttribute_descriptor(),
        kp::ContactItemType_descriptor(),
        kp::VerificationKind_descriptor(),
        kp::RPCCommandType_descriptor(),
        kp::RPCResponseCode_descriptor(),
        kp::RPCPushType_descriptor(),
    };

    for (const auto* type : all) {
        SCOPED_TRACE(type->full_name());
        const auto& first = *type->value(0);
        const auto suffix = type == kp::RPCResponseCode_descriptor() ? std::string{"_INVALID"} : "_ERROR";

        EXPECT_EQ(first.number(), 0);
        ASSERT_GE(first.name().size(), suffix.size());
        EXPECT_EQ(first.name().substr(first.name().size() - suffix.size()), suffix);

        // every enumeration but the response codes runs from 0 without gaps
        if (type == kp::RPCResponseCode_descriptor()) { continue; }

        for (auto i = 0; i < type->value_count(); ++i) {
            EXPECT_EQ(type->value(i)->number(), i);
        }
    }
}

TEST(RecordEnumerations, RangesOfTheLongEnumerations)
{
    EXPECT_EQ(kp::ContactItemType_descriptor()->value_count(), 2192);
    EXPECT_TRUE(kp::ContactItemType_IsValid(2191));
    EXPECT_FALSE(kp::ContactItemType_IsValid(2192));

    EXPECT_EQ(kp::RPCCommandType_descriptor()->value_count(), 53);
    EXPECT_FALSE(kp::RPCCommandType_IsValid(53));

    // response codes: 0 to 32, then only 254 and 255
    EXPECT_EQ(kp::RPCResponseCode_descriptor()->value_count(), 35);
    for (auto code = 0; code <= 256; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(kp::RPCResponseCode_IsValid(code), code <= 32 || code == 254 || code == 255);
    }

    EXPECT_EQ(kp::RPCPushType_descriptor()->value_count(), 5);
    EXPECT_EQ(kp::HashType_descriptor()->value_count(), 16);
    EXPECT_EQ(kp::SignatureRole_descriptor()->value_count(), 14);
    EXPECT_EQ(kp::SeedLang_descriptor()->value_count(), 12);
}
} // namespace protobuf_enumeration_tests
} // namespace
