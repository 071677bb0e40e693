// Field numbers, wire encodings and enumeration values of the wallet, peer, notary, cash and storage
// records that stored data, identifiers and signatures depend on.

#include <google/protobuf/descriptor.h>
#include <google/protobuf/stubs/logging.h>
#include <google/protobuf/util/json_util.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kessal/core/ProtobufJson.hpp"
#include "kessal/protobuf/BlockchainBlockHeader.pb.h"
#include "kessal/protobuf/BlockchainBlockLocalData.pb.h"
#include "kessal/protobuf/BlockchainBlockPosition.pb.h"
#include "kessal/protobuf/BlockchainDeterministicAccountData.pb.h"
#include "kessal/protobuf/BlockchainMerkleBranch.pb.h"
#include "kessal/protobuf/BlockchainPeerAddress.pb.h"
#include "kessal/protobuf/BlockchainPreviousOutput.pb.h"
#include "kessal/protobuf/BlockchainTransaction.pb.h"
#include "kessal/protobuf/BlockchainTransactionOutput.pb.h"
#include "kessal/protobuf/BlockchainTransactionProposedOutput.pb.h"
#include "kessal/protobuf/BlockchainTransactionProposedSweep.pb.h"
#include "kessal/protobuf/CashEnums.pb.h"
#include "kessal/protobuf/ConsensusEnums.pb.h"
#include "kessal/protobuf/Context.pb.h"
#include "kessal/protobuf/P2PBlockchainChainState.pb.h"
#include "kessal/protobuf/PeerEnums.pb.h"
#include "kessal/protobuf/PeerObject.pb.h"
#include "kessal/protobuf/PeerReply.pb.h"
#include "kessal/protobuf/PeerRequest.pb.h"
#include "kessal/protobuf/PeerRequestHistory.pb.h"
#include "kessal/protobuf/Purse.pb.h"
#include "kessal/protobuf/Seed.pb.h"
#include "kessal/protobuf/ServerContext.pb.h"
#include "kessal/protobuf/ServerReply.pb.h"
#include "kessal/protobuf/ServerRequest.pb.h"
#include "kessal/protobuf/StorageEnums.pb.h"
#include "kessal/protobuf/StorageItemHash.pb.h"
#include "kessal/protobuf/StorageItems.pb.h"
#include "kessal/protobuf/StorageNym.pb.h"
#include "kessal/protobuf/StorageNymList.pb.h"
#include "kessal/protobuf/StorageRoot.pb.h"
#include "kessal/protobuf/Token.pb.h"
#include "kessal/protobuf/VQXEnums.pb.h"
#include "kessal/protobuf/ZMQEnums.pb.h"

namespace
{
namespace protobuf_schema_iiwire_tests
{
namespace pb = kessal::protobuf;
using google::protobuf::Descriptor;
using google::protobuf::EnumDescriptor;
using google::protobuf::FieldDescriptor;

auto bytes(std::initializer_list<unsigned char> in) -> std::string
{
    return {in.begin(), in.end()};
}

TEST(SchemaIIWire, EmptyAndVersionOnlyRecordsOnTheWire)
{
    auto record = pb::StorageRoot{};
    ASSERT_TRUE(record.ParseFromString(std::string{}));
    EXPECT_FALSE(record.has_version());
    EXPECT_EQ(record.version(), 0U);
    EXPECT_EQ(record.SerializeAsString(), "");

    record.set_version(0);
    EXPECT_TRUE(record.has_version());
    EXPECT_EQ(record.SerializeAsString(), bytes({0x08, 0x00}));
    record.set_version(3);
    EXPECT_EQ(record.SerializeAsString(), bytes({0x08, 0x03}));
}

TEST(SchemaIIWire, FieldsAreWrittenInNumberOrderWhateverTheDeclarationOrder)
{
    // server (13) is declared after the members of the request oneof (8 to 16)
    auto request = pb::PeerRequest{};
    request.set_memo("m");
    request.mutable_verification()->set_version(4);
    request.mutable_server()->set_version(1);
    request.set_version(4);

    EXPECT_EQ(request.SerializeAsString(), bytes({0x08, 0x04, 0x6a, 0x02, 0x08, 0x01, 0x82, 0x01, 0x02, 0x08,
                                                  0x04, 0x8a, 0x01, 0x01, 'm'}));
    EXPECT_EQ(pb::PeerRequest::descriptor()->FindFieldByName("server")->index(), 15);
}

TEST(SchemaIIWire, RepeatedNumbersAreWrittenUnpackedAndReadEitherWay)
{
    auto context = pb::Context{};
    for (const auto n : {3U, 5U, 7U}) {
        context.add_issuedtransactionnumber(n);
    }
    EXPECT_EQ(context.SerializeAsString(), bytes({0x50, 0x03, 0x50, 0x05, 0x50, 0x07}));

    auto packed = pb::Context{};
    ASSERT_TRUE(packed.ParseFromString(bytes({0x52, 0x03, 0x03, 0x05, 0x07})));
    ASSERT_EQ(packed.issuedtransactionnumber_size(), 3);
    EXPECT_EQ(packed.issuedtransactionnumber(2), 7U);
    EXPECT_EQ(packed.SerializeAsString(), context.SerializeAsString());

    auto address = pb::BlockchainPeerAddress{};
    address.add_service(1);
    address.add_service(4);
    EXPECT_EQ(address.SerializeAsString(), bytes({0x48, 0x01, 0x48, 0x04}));
}

TEST(SchemaIIWire, UnknownFieldsAndUndeclaredEnumNumbersSurvive)
{
    // field 99 (varint 7) before version: kept, and written after the known fields
    auto root = pb::StorageRoot{};
    ASSERT_TRUE(root.ParseFromString(bytes({0x98, 0x06, 0x07, 0x08, 0x03})));
    EXPECT_EQ(root.version(), 3U);
    EXPECT_EQ(root.SerializeAsString(), bytes({0x08, 0x03, 0x98, 0x06, 0x07}));

    auto reply = pb::ServerReply{};
    ASSERT_TRUE(reply.ParseFromString(bytes({0x08, 0x01, 0x18, 0x02})));
    EXPECT_FALSE(reply.has_type());
    EXPECT_EQ(reply.type(), pb::SERVERREPLY_ERROR);
    EXPECT_EQ(reply.SerializeAsString(), bytes({0x08, 0x01, 0x18, 0x02}));

    ASSERT_TRUE(reply.ParseFromString(bytes({0x18, 0xff, 0x01})));
    EXPECT_TRUE(reply.has_type());
    EXPECT_EQ(reply.type(), pb::SERVERREPLY_PUSH);

    auto hash = pb::StorageItemHash{};
    ASSERT_TRUE(hash.ParseFromString(bytes({0x28, 0x03})));
    EXPECT_FALSE(hash.has_type());
    EXPECT_EQ(hash.SerializeAsString(), bytes({0x28, 0x03}));
}

TEST(SchemaIIWire, InvalidUtf8InTextFieldsStillParses)
{
    const auto quiet = google::protobuf::LogSilencer{}; // the parser only warns
    auto object = pb::PeerObject{};
    ASSERT_TRUE(object.ParseFromString(bytes({0x08, 0x02, 0x1a, 0x02, 0xc3, 0x28})));
    EXPECT_EQ(object.vqmessage(), bytes({0xc3, 0x28}));
}

TEST(SchemaIIWire, OneofMembersReplaceEachOther)
{
    auto header = pb::BlockchainBlockHeader{};
    header.mutable_txo()->set_nonce(7);
    EXPECT_EQ(header.chain_data_case(), pb::BlockchainBlockHeader::kTxo);
    header.mutable_evm()->set_version(1);
    EXPECT_EQ(header.chain_data_case(), pb::BlockchainBlockHeader::kEvm);
    EXPECT_FALSE(header.has_txo());

    auto output = pb::BlockchainTransactionProposedOutput{};
    output.set_pubkeyhash("h");
    output.set_scripthash("s");
    EXPECT_EQ(output.style_case(), pb::BlockchainTransactionProposedOutput::kScripthash);
    EXPECT_EQ(output.pubkeyhash(), "");
    output.clear_style();
    EXPECT_EQ(output.style_case(), pb::BlockchainTransactionProposedOutput::STYLE_NOT_SET);

    // a sweep of a whole account carries neither member
    auto sweep = pb::BlockchainTransactionProposedSweep{};
    sweep.set_version(1);
    EXPECT_EQ(sweep.type_case(), pb::BlockchainTransactionProposedSweep::TYPE_NOT_SET);
    sweep.mutable_key()->set_index(2);
    sweep.mutable_subaccount()->set_version(1);
    EXPECT_FALSE(sweep.has_key());

    auto reply = pb::PeerReply{};
    reply.mutable_notice()->set_ack(true);
    reply.mutable_faucet()->set_txid("t");
    EXPECT_EQ(reply.reply_case(), pb::PeerReply::kFaucet);

    auto context = pb::Context{};
    context.mutable_clientcontext()->add_opencronitems(1);
    EXPECT_EQ(context.typedata_case(), pb::Context::kClientcontext);
}

// field name, number, label and wire type of the records whose layout the stored data depends on
struct Layout
{
    const Descriptor* record;
    std::string_view field;
    int number;
    FieldDescriptor::Type type;
    bool repeated;
    std::string_view oneof;
};

TEST(SchemaIIWire, LayoutOfStoredAndHashedRecords)
{
    using T = FieldDescriptor;
    const Layout cases[] = {
        {pb::BlockchainBlockHeader::descriptor(), "type", 2, T::TYPE_UINT32, false, ""},
        {pb::BlockchainBlockHeader::descriptor(), "local", 3, T::TYPE_MESSAGE, false, ""},
        {pb::BlockchainBlockHeader::descriptor(), "txo", 4, T::TYPE_MESSAGE, false, "chain_data"},
        {pb::BlockchainBlockHeader::descriptor(), "evm", 5, T::TYPE_MESSAGE, false, "chain_data"},
        {pb::BlockchainBlockHeader::descriptor(), "hash", 6, T::TYPE_BYTES, false, ""},
        {pb::BlockchainTxoBlockHeaderFields::descriptor(), "block_version", 2, T::TYPE_INT32, false, ""},
        {pb::BlockchainTxoBlockHeaderFields::descriptor(), "previous_header", 3, T::TYPE_BYTES, false, ""},
        {pb::BlockchainTxoBlockHeaderFields::descriptor(), "merkle_hash", 4, T::TYPE_BYTES, false, ""},
        {pb::BlockchainTxoBlockHeaderFields::descriptor(), "timestamp", 5, T::TYPE_UINT32, false, ""},
        {pb::BlockchainTxoBlockHeaderFields::descriptor(), "nbits", 6, T::TYPE_UINT32, false, ""},
        {pb::BlockchainTxoBlockHeaderFields::descriptor(), "nonce", 7, T::TYPE_UINT32, false, ""},
        {pb::BlockchainTxoBlockHeaderFields::descriptor(), "auxpow", 8, T::TYPE_MESSAGE, false, ""},
        {pb::BlockchainAuxpow::descriptor(), "parent_header", 3, T::TYPE_MESSAGE, false, ""},
        {pb::BlockchainAuxpow::descriptor(), "inclusion_proof", 6, T::TYPE_MESSAGE, false, ""},
        {pb::BlockchainBlockLocalData::descriptor(), "height", 2, T::TYPE_INT64, false, ""},
        {pb::BlockchainBlockLocalData::descriptor(), "work", 5, T::TYPE_STRING, false, ""},
        {pb::BlockchainBlockLocalData::descriptor(), "pow", 7, T::TYPE_BYTES, false, ""},
        {pb::BlockchainMerkleBranch::descriptor(), "hash", 2, T::TYPE_BYTES, true, ""},
        {pb::BlockchainMerkleBranch::descriptor(), "mask", 3, T::TYPE_UINT32, false, ""},
        {pb::Seed::descriptor(), "words", 2, T::TYPE_MESSAGE, false, ""},
        {pb::Seed::descriptor(), "passphrase", 3, T::TYPE_MESSAGE, false, ""},
        {pb::Seed::descriptor(), "id", 4, T::TYPE_MESSAGE, false, ""},
        {pb::Seed::descriptor(), "index", 5, T::TYPE_UINT32, false, ""},
        {pb::Seed::descriptor(), "raw", 6, T::TYPE_MESSAGE, false, ""},
        {pb::Seed::descriptor(), "type", 7, T::TYPE_ENUM, false, ""},
        {pb::Seed::descriptor(), "lang", 8, T::TYPE_ENUM, false, ""},
        {pb::Seed::descriptor(), "created_time", 9, T::TYPE_UINT64, false, ""},
        {pb::StorageRoot::descriptor(), "items", 2, T::TYPE_BYTES, false, ""},
        {pb::StorageRoot::descriptor(), "altLocation", 3, T::TYPE_BOOL, false, ""},
        {pb::StorageRoot::descriptor(), "lastgc", 4, T::TYPE_SINT64, false, ""},
        {pb::StorageRoot::descriptor(), "gc", 5, T::TYPE_BOOL, false, ""},
        {pb::StorageRoot::descriptor(), "gcroot", 6, T::TYPE_BYTES, false, ""},
        {pb::StorageRoot::descriptor(), "sequence", 7, T::TYPE_INT64, false, ""},
        {pb::StorageItems::descriptor(), "blockchaintransactions", 8, T::TYPE_BYTES, false, ""},
        {pb::StorageItems::descriptor(), "master_secret", 11, T::TYPE_MESSAGE, false, ""},
        {pb::StorageItemHash::descriptor(), "item_id_base58", 2, T::TYPE_STRING, false, ""},
        {pb::StorageItemHash::descriptor(), "hash", 3, T::TYPE_BYTES, false, ""},
        {pb::StorageItemHash::descriptor(), "alias", 4, T::TYPE_STRING, false, ""},
        {pb::StorageItemHash::descriptor(), "type", 5, T::TYPE_ENUM, false, ""},
        {pb::StorageItemHash::descriptor(), "id", 6, T::TYPE_MESSAGE, false, ""},
        {pb::StorageNym::descriptor(), "credList", 3, T::TYPE_MESSAGE, false, ""},
        {pb::StorageNym::descriptor(), "Accounts", 16, T::TYPE_MESSAGE, false, ""},
        {pb::StorageNym::descriptor(), "issuers", 19, T::TYPE_BYTES, false, ""},
        {pb::StorageNym::descriptor(), "ethereum_hd", 24, T::TYPE_MESSAGE, true, ""},
        {pb::StorageNymList::descriptor(), "localnymid", 3, T::TYPE_BYTES, true, ""},
        {pb::StorageNymList::descriptor(), "defaultlocalnym", 6, T::TYPE_MESSAGE, false, ""},
        {pb::BlockchainDeterministicAccountData::descriptor(), "path", 5, T::TYPE_MESSAGE, false, ""},
        {pb::BlockchainTransaction::descriptor(), "chain", 2, T::TYPE_ENUM, true, ""},
        {pb::BlockchainTransaction::descriptor(), "time", 13, T::TYPE_INT64, false, ""},
        {pb::BlockchainTransaction::descriptor(), "dip_2_extra_bytes", 22, T::TYPE_BYTES, false, ""},
        {pb::BlockchainPreviousOutput::descriptor(), "index", 3, T::TYPE_UINT64, false, ""},
        {pb::BlockchainTransactionOutput::descriptor(), "cashtoken", 17, T::TYPE_MESSAGE, false, ""},
        {pb::P2PBlockchainChainState::descriptor(), "height", 3, T::TYPE_UINT64, false, ""},
        {pb::PeerRequest::descriptor(), "server", 13, T::TYPE_MESSAGE, false, ""},
        {pb::PeerRequest::descriptor(), "verificationoffer", 14, T::TYPE_MESSAGE, false, "request"},
        {pb::PeerRequest::descriptor(), "memo", 17, T::TYPE_STRING, false, ""},
        {pb::PeerReply::descriptor(), "server", 8, T::TYPE_MESSAGE, false, ""},
        {pb::PeerReply::descriptor(), "memo", 15, T::TYPE_STRING, false, ""},
        {pb::Context::descriptor(), "signature", 15, T::TYPE_MESSAGE, false, ""},
        {pb::ServerRequest::descriptor(), "credentials", 14, T::TYPE_MESSAGE, false, ""},
        {pb::ServerRequest::descriptor(), "signature", 15, T::TYPE_MESSAGE, false, ""},
        {pb::ServerReply::descriptor(), "push", 8, T::TYPE_MESSAGE, false, ""},
        {pb::ServerReply::descriptor(), "signature", 15, T::TYPE_MESSAGE, false, ""},
        {pb::Token::descriptor(), "lucre", 10, T::TYPE_MESSAGE, false, "algorithm"},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.record->name() + "." + std::string{c.field});
        const auto* field = c.record->FindFieldByName(std::string{c.field});
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->number(), c.number);
        EXPECT_EQ(field->type(), c.type);
        EXPECT_EQ(field->is_repeated(), c.repeated);
        const auto* oneof = field->real_containing_oneof();
        EXPECT_EQ(oneof == nullptr ? std::string{} : oneof->name(), c.oneof);
    }

    // unused numbers stay unused
    for (const auto& [record, number] : std::vector<std::pair<const Descriptor*, int>>{
             {pb::BlockchainDeterministicAccountData::descriptor(), 3},
             {pb::BlockchainDeterministicAccountData::descriptor(), 4},
             {pb::Context::descriptor(), 13},
             {pb::Context::descriptor(), 14},
             {pb::ServerRequest::descriptor(), 7},
             {pb::ServerReply::descriptor(), 9}}) {
        EXPECT_EQ(record->FindFieldByNumber(number), nullptr) << record->name() << " " << number;
    }
}

TEST(SchemaIIWire, NamesAndEncodingsTheReadersRelyOn)
{
    auto proof = pb::BlockchainAuxpow{};
    EXPECT_EQ(proof.GetTypeName(), "kessal.protobuf.BlockchainAuxpow");
    EXPECT_EQ(proof.GetDescriptor()->file()->name(), "BlockchainBlockHeader.proto");

    // times and heights: zigzag for the collection time, two's complement for the rest
    auto root = pb::StorageRoot{};
    root.set_lastgc(-1);
    EXPECT_EQ(root.SerializeAsString(), bytes({0x20, 0x01}));
    auto position = pb::BlockchainBlockPosition{};
    position.set_height(-1);
    EXPECT_EQ(position.SerializeAsString(),
              bytes({0x10, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01}));
    auto state = pb::P2PBlockchainChainState{};
    state.set_height(18446744073709551615ULL);
    EXPECT_EQ(state.SerializeAsString(),
              bytes({0x18, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01}));

    auto header = pb::BlockchainTxoBlockHeaderFields{};
    header.set_block_version(-1); // a signed 32-bit field is sign-extended to ten bytes on the wire
    EXPECT_EQ(header.SerializeAsString().size(), 11U);
}

TEST(SchemaIIWire, JsonKeepsSchemaNamesAndPrintsEnumerationsByName)
{
    auto context = pb::ServerContext{};
    context.set_version(3);
    context.set_state(pb::DELIVERTYSTATE_IDLE);
    context.set_highesttransactionnumber(5);
    auto json = std::string{};
    ASSERT_TRUE(
        google::protobuf::util::MessageToJsonString(context, &json, kessal::protobuf_json_options()).ok());
    EXPECT_NE(json.find("\"DELIVERTYSTATE_IDLE\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"laststatus\": \"LASTREPLYSTATUS_INVALID\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"highesttransactionnumber\": \"5\""), std::string::npos) << json;
    EXPECT_EQ(json.find("\"pending\""), std::string::npos) << json; // unset record left out

    auto nym = pb::StorageNym{};
    nym.mutable_sentpeerrequests()->set_version(2);
    json.clear();
    ASSERT_TRUE(
        google::protobuf::util::MessageToJsonString(nym, &json, kessal::protobuf_json_options()).ok());
    EXPECT_NE(json.find("\"SentPeerRequests\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"bitcoin_hd\": []"), std::string::npos) << json;
}

TEST(SchemaIIWire, EnumerationValues)
{
    using Values = std::vector<std::pair<std::string_view, int>>;
    const std::pair<const EnumDescriptor*, Values> cases[] = {
        {pb::CashType_descriptor(), {{"CASHTYPE_ERROR", 0}, {"CASHTYPE_LUCRE", 1}}},
        {pb::TokenState_descriptor(),
         {{"TOKENSTATE_ERROR", 0},
          {"TOKENSTATE_BLINDED", 1},
          {"TOKENSTATE_SIGNED", 2},
          {"TOKENSTATE_READY", 3},
          {"TOKENSTATE_SPENT", 4},
          {"TOKENSTATE_EXPIRED", 5}}},
        {pb::PurseType_descriptor(),
         {{"PURSETYPE_ERROR", 0}, {"PURSETYPE_REQUEST", 1}, {"PURSETYPE_ISSUE", 2}, {"PURSETYPE_NORMAL", 3}}},
        {pb::ConsensusType_descriptor(),
         {{"CONSENSUSTYPE_ERROR", 0},
          {"CONSENSUSTYPE_SERVER", 1},
          {"CONSENSUSTYPE_CLIENT", 2},
          {"CONSENSUSTYPE_PEER", 3}}},
        {pb::DeliveryState_descriptor(),
         {{"DELIVERTYSTATE_ERROR", 0},
          {"DELIVERTYSTATE_IDLE", 1},
          {"DELIVERTYSTATE_PENDINGSEND", 2},
          {"DELIVERTYSTATE_NEEDNYMBOX", 3},
          {"DELIVERTYSTATE_NEEDBOXITEMS", 4},
          {"DELIVERTYSTATE_NEEDPROCESSNYMBOX", 5}}},
        {pb::LastReplyStatus_descriptor(),
         {{"LASTREPLYSTATUS_INVALID", 0},
          {"LASTREPLYSTATUS_NONE", 1},
          {"LASTREPLYSTATUS_MESSAGESUCCESS", 2},
          {"LASTREPLYSTATUS_MESSAGEFAILED", 3},
          {"LASTREPLYSTATUS_UNKNOWN", 4},
          {"LASTREPLYSTATUS_NOTSENT", 5}}},
        {pb::ServerRequestType_descriptor(), {{"SERVERREQUEST_ERROR", 0}, {"SERVERREQUEST_ACTIVATE", 1}}},
        {pb::ServerReplyType_descriptor(),
         {{"SERVERREPLY_ERROR", 0}, {"SERVERREPLY_ACTIVATE", 1}, {"SERVERREPLY_PUSH", 255}}},
        {pb::VQXPushType_descriptor(),
         {{"VQXPUSH_ERROR", 0}, {"VQXPUSH_NYMBOX", 1}, {"VQXPUSH_INBOX", 2}, {"VQXPUSH_OUTBOX", 3}}},
        {pb::PeerObjectType_descriptor(),
         {{"PEEROBJECT_ERROR", 0},
          {"PEEROBJECT_MESSAGE", 1},
          {"PEEROBJECT_REQUEST", 2},
          {"PEEROBJECT_RESPONSE", 3},
          {"PEEROBJECT_PAYMENT", 4},
          {"PEEROBJECT_CASH", 5}}},
        {pb::PeerRequestType_descriptor(),
         {{"PEERREQUEST_ERROR", 0},
          {"PEERREQUEST_BAILMENT", 1},
          {"PEERREQUEST_OUTBAILMENT", 2},
          {"PEERREQUEST_PENDINGBAILMENT", 3},
          {"PEERREQUEST_CONNECTIONINFO", 4},
          {"PEERREQUEST_STORESECRET", 5},
          {"PEERREQUEST_VERIFIEDCLAIM", 6},
          {"PEERREQUEST_FAUCET", 7},
          {"PEERREQUEST_VERIFICATION", 8}}},
        {pb::ConnectionInfoType_descriptor(),
         {{"CONNECTIONINFO_ERROR", 0},
          {"CONNECTIONINFO_BITCOIN", 1},
          {"CONNECTIONINFO_BTCRPC", 2},
          {"CONNECTIONINFO_BITMESSAGE", 3},
          {"CONNECTIONINFO_BITMESSAGERPC", 4},
          {"CONNECTIONINFO_SSH", 5},
          {"CONNECTIONINFO_CJDNS", 6}}},
        {pb::SecretType_descriptor(), {{"SECRETTYPE_ERROR", 0}, {"SECRETTYPE_BIP39", 1}}},
        {pb::StorageHashType_descriptor(),
         {{"STORAGEHASH_ERROR", 0}, {"STORAGEHASH_PROTO", 1}, {"STORAGEHASH_RAW", 2}}},
        {pb::PairEventType_descriptor(),
         {{"PAIREVENT_ERROR", 0}, {"PAIREVENT_RENAME", 1}, {"PAIREVENT_STORESECRET", 2}}},
    };

    for (const auto& [e, values] : cases) {
        SCOPED_TRACE(e->full_name());
        ASSERT_EQ(e->value_count(), static_cast<int>(values.size()));
        for (auto i = 0; i < e->value_count(); ++i) {
            EXPECT_EQ(e->value(i)->name(), values[i].first);
            EXPECT_EQ(e->value(i)->number(), values[i].second);
        }
    }

    // the enumeration fields that hold them
    EXPECT_EQ(pb::Purse::descriptor()->FindFieldByName("state")->enum_type(), pb::PurseType_descriptor());
    EXPECT_EQ(pb::Token::descriptor()->FindFieldByName("state")->enum_type(), pb::TokenState_descriptor());
    EXPECT_EQ(pb::ServerContext::descriptor()->FindFieldByName("laststatus")->enum_type(),
              pb::LastReplyStatus_descriptor());
    EXPECT_EQ(pb::PeerRequestHistory::descriptor()->FindFieldByName("type")->enum_type(),
              pb::PeerRequestType_descriptor());
    EXPECT_EQ(pb::StorageItemHash::descriptor()->FindFieldByName("type")->enum_type(),
              pb::StorageHashType_descriptor());
}
} // namespace protobuf_schema_iiwire_tests
} // namespace
