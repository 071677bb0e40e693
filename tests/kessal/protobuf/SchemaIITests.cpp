// The wallet, peer, notary, cash and storage records: every schema file registers with the library's
// conventions, and every record round-trips, prints and refuses malformed bytes.

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/message.h>
#include <google/protobuf/util/json_util.h>
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "kessal/core/ProtobufJson.hpp"
#include "kessal/protobuf/Bailment.pb.h"
#include "kessal/protobuf/BailmentReply.pb.h"
#include "kessal/protobuf/Bip47Channel.pb.h"
#include "kessal/protobuf/Bip47Direction.pb.h"
#include "kessal/protobuf/BlindedSeriesList.pb.h"
#include "kessal/protobuf/BlockchainAccountBirthDate.pb.h"
#include "kessal/protobuf/BlockchainAccountData.pb.h"
#include "kessal/protobuf/BlockchainActivity.pb.h"
#include "kessal/protobuf/BlockchainAddress.pb.h"
#include "kessal/protobuf/BlockchainBlockHeader.pb.h"
#include "kessal/protobuf/BlockchainBlockLocalData.pb.h"
#include "kessal/protobuf/BlockchainBlockPosition.pb.h"
#include "kessal/protobuf/BlockchainDeterministicAccountData.pb.h"
#include "kessal/protobuf/BlockchainEthereumAccountData.pb.h"
#include "kessal/protobuf/BlockchainEvmBlockHeaderFields.pb.h"
#include "kessal/protobuf/BlockchainFilterHeader.pb.h"
#include "kessal/protobuf/BlockchainHDAccountData.pb.h"
#include "kessal/protobuf/BlockchainImportedAccountData.pb.h"
#include "kessal/protobuf/BlockchainInputWitness.pb.h"
#include "kessal/protobuf/BlockchainMerkleBranch.pb.h"
#include "kessal/protobuf/BlockchainOutputMultisigDetails.pb.h"
#include "kessal/protobuf/BlockchainPeerAddress.pb.h"
#include "kessal/protobuf/BlockchainPreviousOutput.pb.h"
#include "kessal/protobuf/BlockchainTXO.pb.h"
#include "kessal/protobuf/BlockchainTransaction.pb.h"
#include "kessal/protobuf/BlockchainTransactionInput.pb.h"
#include "kessal/protobuf/BlockchainTransactionOutput.pb.h"
#include "kessal/protobuf/BlockchainTransactionProposal.pb.h"
#include "kessal/protobuf/BlockchainTransactionProposedNotification.pb.h"
#include "kessal/protobuf/BlockchainTransactionProposedOutput.pb.h"
#include "kessal/protobuf/BlockchainTransactionProposedSweep.pb.h"
#include "kessal/protobuf/BlockchainWalletKey.pb.h"
#include "kessal/protobuf/CashEnums.pb.h"
#include "kessal/protobuf/Cashtoken.pb.h"
#include "kessal/protobuf/Claim.pb.h"
#include "kessal/protobuf/ClientContext.pb.h"
#include "kessal/protobuf/ConnectionInfo.pb.h"
#include "kessal/protobuf/ConnectionInfoReply.pb.h"
#include "kessal/protobuf/ConsensusEnums.pb.h"
#include "kessal/protobuf/Context.pb.h"
#include "kessal/protobuf/Envelope.pb.h"
#include "kessal/protobuf/Faucet.pb.h"
#include "kessal/protobuf/FaucetReply.pb.h"
#include "kessal/protobuf/GCS.pb.h"
#include "kessal/protobuf/HDAccount.pb.h"
#include "kessal/protobuf/Issuer.pb.h"
#include "kessal/protobuf/LucreTokenData.pb.h"
#include "kessal/protobuf/NoticeAcknowledgement.pb.h"
#include "kessal/protobuf/OutBailment.pb.h"
#include "kessal/protobuf/OutBailmentReply.pb.h"
#include "kessal/protobuf/P2PBlockchainChainState.pb.h"
#include "kessal/protobuf/P2PBlockchainHello.pb.h"
#include "kessal/protobuf/P2PBlockchainSync.pb.h"
#include "kessal/protobuf/PairEvent.pb.h"
#include "kessal/protobuf/PeerEnums.pb.h"
#include "kessal/protobuf/PeerObject.pb.h"
#include "kessal/protobuf/PeerReply.pb.h"
#include "kessal/protobuf/PeerRequest.pb.h"
#include "kessal/protobuf/PeerRequestHistory.pb.h"
#include "kessal/protobuf/PeerRequestWorkflow.pb.h"
#include "kessal/protobuf/PendingBailment.pb.h"
#include "kessal/protobuf/PendingCommand.pb.h"
#include "kessal/protobuf/Purse.pb.h"
#include "kessal/protobuf/Seed.pb.h"
#include "kessal/protobuf/ServerContext.pb.h"
#include "kessal/protobuf/ServerReply.pb.h"
#include "kessal/protobuf/ServerRequest.pb.h"
#include "kessal/protobuf/SpentTokenList.pb.h"
#include "kessal/protobuf/StorageAccountIndex.pb.h"
#include "kessal/protobuf/StorageAccounts.pb.h"
#include "kessal/protobuf/StorageBip47ChannelList.pb.h"
#include "kessal/protobuf/StorageBip47Contexts.pb.h"
#include "kessal/protobuf/StorageBip47NymAddressIndex.pb.h"
#include "kessal/protobuf/StorageBlockchainAccountList.pb.h"
#include "kessal/protobuf/StorageBlockchainTransactions.pb.h"
#include "kessal/protobuf/StorageClaimIndex.pb.h"
#include "kessal/protobuf/StorageContactAddressIndex.pb.h"
#include "kessal/protobuf/StorageContactNymIndex.pb.h"
#include "kessal/protobuf/StorageContacts.pb.h"
#include "kessal/protobuf/StorageCredentials.pb.h"
#include "kessal/protobuf/StorageEnums.pb.h"
#include "kessal/protobuf/StorageIDList.pb.h"
#include "kessal/protobuf/StorageIssuers.pb.h"
#include "kessal/protobuf/StorageItemHash.pb.h"
#include "kessal/protobuf/StorageItems.pb.h"
#include "kessal/protobuf/StorageNotary.pb.h"
#include "kessal/protobuf/StorageNym.pb.h"
#include "kessal/protobuf/StorageNymList.pb.h"
#include "kessal/protobuf/StoragePaymentWorkflows.pb.h"
#include "kessal/protobuf/StoragePurse.pb.h"
#include "kessal/protobuf/StorageRoot.pb.h"
#include "kessal/protobuf/StorageSeeds.pb.h"
#include "kessal/protobuf/StorageServers.pb.h"
#include "kessal/protobuf/StorageThread.pb.h"
#include "kessal/protobuf/StorageThreadItem.pb.h"
#include "kessal/protobuf/StorageUnits.pb.h"
#include "kessal/protobuf/StorageWorkflowIndex.pb.h"
#include "kessal/protobuf/StorageWorkflowType.pb.h"
#include "kessal/protobuf/StoreSecret.pb.h"
#include "kessal/protobuf/SymmetricKey.pb.h"
#include "kessal/protobuf/TaggedKey.pb.h"
#include "kessal/protobuf/Token.pb.h"
#include "kessal/protobuf/UnitAccountMap.pb.h"
#include "kessal/protobuf/VQXEnums.pb.h"
#include "kessal/protobuf/VQXPush.pb.h"
#include "kessal/protobuf/Verification.pb.h"
#include "kessal/protobuf/VerificationOffer.pb.h"
#include "kessal/protobuf/VerificationReply.pb.h"
#include "kessal/protobuf/VerificationRequest.pb.h"
#include "kessal/protobuf/ZMQEnums.pb.h"

namespace
{
namespace protobuf_schema_ii_tests
{
namespace pb = kessal::protobuf;
using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;
using google::protobuf::Message;

// One schema file, named with a function that touches its generated code: the record classes live in a
// static library, and a file whose code nothing references would not be linked in, nor registered.
struct SchemaFile
{
    std::string_view name;
    auto(*anchor)() -> const FileDescriptor*;
    std::vector<std::string_view> records; // empty: the stem names the file's single record
};

#define RECORD(X)                                                                                            \
    SchemaFile                                                                                               \
    {                                                                                                        \
#X ".proto", [] { return pb::X::descriptor()->file(); }, {}                                          \
    }
#define ENUMS(F, E)                                                                                          \
    SchemaFile                                                                                               \
    {                                                                                                        \
#F ".proto", [] { return pb::E##_descriptor()->file(); },                                            \
        {                                                                                                    \
            "-"                                                                                              \
        }                                                                                                    \
    }

auto schema_files() -> const std::vector<SchemaFile>&
{
    static const auto files = std::vector<SchemaFile>{
        RECORD(Bailment),
        RECORD(BailmentReply),
        RECORD(Bip47Channel),
        RECORD(Bip47Direction),
        RECORD(BlindedSeriesList),
        RECORD(BlockchainAccountBirthDate),
        RECORD(BlockchainAccountData),
        RECORD(BlockchainActivity),
        RECORD(BlockchainAddress),
        SchemaFile{"BlockchainBlockHeader.proto",
                   [] { return pb::BlockchainBlockHeader::descriptor()->file(); },
                   {"BlockchainBlockHeader", "BlockchainTxoBlockHeaderFields", "BlockchainAuxpow"}},
        RECORD(BlockchainBlockLocalData),
        RECORD(BlockchainBlockPosition),
        RECORD(BlockchainDeterministicAccountData),
        RECORD(BlockchainEthereumAccountData),
        RECORD(BlockchainEvmBlockHeaderFields),
        RECORD(BlockchainFilterHeader),
        RECORD(BlockchainHDAccountData),
        RECORD(BlockchainImportedAccountData),
        RECORD(BlockchainInputWitness),
        RECORD(BlockchainMerkleBranch),
        RECORD(BlockchainOutputMultisigDetails),
        RECORD(BlockchainPeerAddress),
        RECORD(BlockchainPreviousOutput),
        RECORD(BlockchainTXO),
        RECORD(BlockchainTransaction),
        RECORD(BlockchainTransactionInput),
        RECORD(BlockchainTransactionOutput),
        RECORD(BlockchainTransactionProposal),
        RECORD(BlockchainTransactionProposedNotification),
        RECORD(BlockchainTransactionProposedOutput),
        RECORD(BlockchainTransactionProposedSweep),
        RECORD(BlockchainWalletKey),
        ENUMS(CashEnums, CashType),
        RECORD(Cashtoken),
        RECORD(Claim),
        RECORD(ClientContext),
        RECORD(ConnectionInfo),
        RECORD(ConnectionInfoReply),
        ENUMS(ConsensusEnums, ConsensusType),
        RECORD(Context),
        RECORD(Envelope),
        RECORD(Faucet),
        RECORD(FaucetReply),
        RECORD(GCS),
        RECORD(HDAccount),
        RECORD(Issuer),
        RECORD(LucreTokenData),
        RECORD(NoticeAcknowledgement),
        RECORD(OutBailment),
        RECORD(OutBailmentReply),
        RECORD(P2PBlockchainChainState),
        RECORD(P2PBlockchainHello),
        RECORD(P2PBlockchainSync),
        RECORD(PairEvent),
        ENUMS(PeerEnums, PeerObjectType),
        RECORD(PeerObject),
        RECORD(PeerReply),
        RECORD(PeerRequest),
        RECORD(PeerRequestHistory),
        RECORD(PeerRequestWorkflow),
        RECORD(PendingBailment),
        RECORD(PendingCommand),
        RECORD(Purse),
        RECORD(Seed),
        RECORD(ServerContext),
        RECORD(ServerReply),
        RECORD(ServerRequest),
        RECORD(SpentTokenList),
        RECORD(StorageAccountIndex),
        RECORD(StorageAccounts),
        RECORD(StorageBip47ChannelList),
        RECORD(StorageBip47Contexts),
        RECORD(StorageBip47NymAddressIndex),
        RECORD(StorageBlockchainAccountList),
        RECORD(StorageBlockchainTransactions),
        RECORD(StorageClaimIndex),
        RECORD(StorageContactAddressIndex),
        RECORD(StorageContactNymIndex),
        RECORD(StorageContacts),
        RECORD(StorageCredentials),
        ENUMS(StorageEnums, StorageHashType),
        RECORD(StorageIDList),
        RECORD(StorageIssuers),
        RECORD(StorageItemHash),
        RECORD(StorageItems),
        RECORD(StorageNotary),
        RECORD(StorageNym),
        RECORD(StorageNymList),
        RECORD(StoragePaymentWorkflows),
        RECORD(StoragePurse),
        RECORD(StorageRoot),
        RECORD(StorageSeeds),
        RECORD(StorageServers),
        RECORD(StorageThread),
        RECORD(StorageThreadItem),
        RECORD(StorageUnits),
        RECORD(StorageWorkflowIndex),
        RECORD(StorageWorkflowType),
        RECORD(StoreSecret),
        // declares nothing of its own: reached through the file that imports it
        SchemaFile{"SymmetricKey.proto", [] { return pb::TaggedKey::descriptor()->file(); }, {"-"}},
        RECORD(TaggedKey),
        RECORD(Token),
        RECORD(UnitAccountMap),
        ENUMS(VQXEnums, ServerRequestType),
        RECORD(VQXPush),
        RECORD(Verification),
        RECORD(VerificationOffer),
        RECORD(VerificationReply),
        RECORD(VerificationRequest),
        ENUMS(ZMQEnums, PairEventType),
    };

    return files;
}

#undef RECORD
#undef ENUMS

auto stem(std::string_view file) -> std::string_view
{
    return file.substr(0, file.size() - 6);
}

auto find_file(const SchemaFile& entry) -> const FileDescriptor*
{
    EXPECT_NE(entry.anchor(), nullptr);

    return google::protobuf::DescriptorPool::generated_pool()->FindFileByName(std::string{entry.name});
}

// Every record declared by the files above, from the generated pool.
auto all_records() -> std::vector<const Descriptor*>
{
    auto out = std::vector<const Descriptor*>{};
    for (const auto& entry : schema_files()) {
        if (const auto* file = find_file(entry); file != nullptr) {
            for (auto i = 0; i < file->message_type_count(); ++i) {
                out.push_back(file->message_type(i));
            }
        }
    }

    return out;
}

auto bytes(std::initializer_list<unsigned char> in) -> std::string
{
    return {in.begin(), in.end()};
}

auto new_record(const Descriptor* type) -> std::unique_ptr<Message>
{
    const auto* prototype = google::protobuf::MessageFactory::generated_factory()->GetPrototype(type);

    return std::unique_ptr<Message>{prototype->New()};
}

// Sets every field of a record to a value other than its default (two elements in repeated fields),
// nested records down to a fixed depth, and each member of every oneof in declaration order.
void fill(Message& record, int depth)
{
    const auto* type = record.GetDescriptor();
    const auto* reflection = record.GetReflection();

    for (auto i = 0; i < type->field_count(); ++i) {
        const auto* field = type->field(i);
        const auto n = field->number();
        const auto repeats = field->is_repeated() ? 2 : 1;

        for (auto k = 0; k < repeats; ++k) {
            const auto v = n + k;
            switch (field->cpp_type()) {
            case FieldDescriptor::CPPTYPE_UINT32:
                field->is_repeated() ? reflection->AddUInt32(&record, field, 300U + v)
                                     : reflection->SetUInt32(&record, field, 300U + v);
                break;
            case FieldDescriptor::CPPTYPE_UINT64:
                field->is_repeated() ? reflection->AddUInt64(&record, field, (1ULL << 40) + v)
                                     : reflection->SetUInt64(&record, field, (1ULL << 40) + v);
                break;
            case FieldDescriptor::CPPTYPE_INT32:
                field->is_repeated() ? reflection->AddInt32(&record, field, -v)
                                     : reflection->SetInt32(&record, field, -v);
                break;
            case FieldDescriptor::CPPTYPE_INT64:
                field->is_repeated() ? reflection->AddInt64(&record, field, -(1LL << 40) - v)
                                     : reflection->SetInt64(&record, field, -(1LL << 40) - v);
                break;
            case FieldDescriptor::CPPTYPE_BOOL:
                field->is_repeated() ? reflection->AddBool(&record, field, true)
                                     : reflection->SetBool(&record, field, true);
                break;
            case FieldDescriptor::CPPTYPE_STRING: {
                auto value = std::string{"v"} + std::to_string(v);
                if (field->type() == FieldDescriptor::TYPE_BYTES) { value += std::string{"\0\xff", 2}; }
                field->is_repeated() ? reflection->AddString(&record, field, value)
                                     : reflection->SetString(&record, field, value);
            } break;
            case FieldDescriptor::CPPTYPE_ENUM: {
                const auto* e = field->enum_type();
                const auto* value = e->value(e->value_count() - 1 - (k % e->value_count()));
                field->is_repeated() ? reflection->AddEnum(&record, field, value)
                                     : reflection->SetEnum(&record, field, value);
            } break;
            case FieldDescriptor::CPPTYPE_MESSAGE: {
                if (depth <= 0) { break; }
                auto* child = field->is_repeated() ? reflection->AddMessage(&record, field)
                                                   : reflection->MutableMessage(&record, field);
                fill(*child, depth - 1);
            } break;
            default:
                ADD_FAILURE() << field->full_name() << ": unexpected type";
                break;
            }
        }
    }
}

TEST(SchemaII, EveryFileRegistersWithTheLibraryConventions)
{
    auto records = std::set<std::string>{};
    auto enums = 0;

    for (const auto& entry : schema_files()) {
        SCOPED_TRACE(entry.name);
        const auto* file = find_file(entry);
        ASSERT_NE(file, nullptr);

        auto proto = google::protobuf::FileDescriptorProto{};
        file->CopyTo(&proto);
        EXPECT_EQ(file->syntax(), FileDescriptor::SYNTAX_PROTO2);
        EXPECT_EQ(file->package(), "kessal.protobuf");
        EXPECT_EQ(proto.options().optimize_for(), google::protobuf::FileOptions::SPEED);
        EXPECT_EQ(proto.options().java_package(), "org.kessalnet.proto");
        const auto outer = [&]() -> std::string {
            if (entry.name == "VQXEnums.proto") { return "VQXEnums"; }
            if (entry.name == "BlockchainTransactionProposedSweep.proto") {
                return "VQBlockchainTransactionProposedSweep.proto";
            }
            return "VQ" + std::string{stem(entry.name)};
        }();
        EXPECT_EQ(proto.options().java_outer_classname(), outer);
        auto only = google::protobuf::FileOptions{}; // and no other option
        only.set_java_package("org.kessalnet.proto");
        only.set_java_outer_classname(outer);
        only.set_optimize_for(google::protobuf::FileOptions::SPEED);
        EXPECT_EQ(proto.options().SerializeAsString(), only.SerializeAsString());
        EXPECT_EQ(file->extension_count(), 0);
        EXPECT_EQ(file->service_count(), 0);

        // plain imports in the envelope files only, so that everything else re-exports what it imports
        const auto plain = entry.name == "Envelope.proto" || entry.name == "TaggedKey.proto";
        EXPECT_EQ(file->public_dependency_count(), plain ? 0 : file->dependency_count());
        for (auto i = 0; i < file->dependency_count(); ++i) {
            EXPECT_EQ(file->dependency(i)->package(), "kessal.protobuf") << file->dependency(i)->name();
        }

        auto declared = std::vector<std::string_view>{};
        for (auto i = 0; i < file->message_type_count(); ++i) {
            declared.emplace_back(file->message_type(i)->name());
            records.insert(file->message_type(i)->name());
        }
        if (entry.records.empty()) {
            EXPECT_EQ(declared, std::vector<std::string_view>{stem(entry.name)});
        } else if (entry.records.front() == "-") {
            EXPECT_TRUE(declared.empty());
        } else {
            EXPECT_EQ(declared, entry.records);
        }
        enums += file->enum_type_count();
        if (file->enum_type_count() > 0) {
            EXPECT_TRUE(declared.empty()) << "enumerations have files of their own";
        }
    }

    EXPECT_EQ(schema_files().size(), 110U);
    EXPECT_EQ(records.size(), 105U);
    EXPECT_EQ(enums, 15);

    const auto* alias =
        google::protobuf::DescriptorPool::generated_pool()->FindFileByName("SymmetricKey.proto");
    ASSERT_NE(alias, nullptr);
    ASSERT_EQ(alias->dependency_count(), 1);
    EXPECT_EQ(alias->dependency(0)->name(), "Ciphertext.proto");
    EXPECT_EQ(alias->public_dependency_count(), 1);
}

TEST(SchemaII, EveryRecordHasOptionalVersionFirstAndOnlyPlainFields)
{
    for (const auto* type : all_records()) {
        SCOPED_TRACE(type->full_name());
        ASSERT_GT(type->field_count(), 0);
        const auto* version = type->field(0);
        EXPECT_EQ(version->name(), "version");
        EXPECT_EQ(version->number(), 1);
        EXPECT_EQ(version->type(), FieldDescriptor::TYPE_UINT32);
        EXPECT_EQ(version->label(), FieldDescriptor::LABEL_OPTIONAL);
        EXPECT_EQ(type->nested_type_count(), 0);
        EXPECT_EQ(type->enum_type_count(), 0);
        EXPECT_EQ(type->extension_range_count(), 0);
        EXPECT_EQ(type->reserved_range_count(), 0);

        for (auto i = 0; i < type->field_count(); ++i) {
            const auto* field = type->field(i);
            SCOPED_TRACE(field->name());
            EXPECT_FALSE(field->is_required());
            EXPECT_FALSE(field->has_default_value());
            EXPECT_FALSE(field->is_map()); // nothing whose order could make identifier bytes differ
            EXPECT_FALSE(field->is_packed());
            EXPECT_EQ(field->options().ByteSizeLong(), 0U);
        }

        auto empty = new_record(type);
        EXPECT_TRUE(empty->IsInitialized());
        EXPECT_EQ(empty->ByteSizeLong(), 0U);
    }
}

TEST(SchemaII, EveryRecordRoundTripsAndPrints)
{
    for (const auto* type : all_records()) {
        SCOPED_TRACE(type->full_name());
        auto record = new_record(type);
        fill(*record, 2);
        const auto encoded = record->SerializeAsString();
        ASSERT_FALSE(encoded.empty());

        auto parsed = new_record(type);
        ASSERT_TRUE(parsed->ParseFromString(encoded));
        EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(*record, *parsed));
        EXPECT_EQ(parsed->SerializeAsString(), encoded);
        EXPECT_TRUE(parsed->GetReflection()->GetUnknownFields(*parsed).empty());

        // one member per oneof survives: the last one set
        for (auto i = 0; i < type->oneof_decl_count(); ++i) {
            const auto* oneof = type->oneof_decl(i);
            EXPECT_EQ(parsed->GetReflection()->GetOneofFieldDescriptor(*parsed, oneof),
                      oneof->field(oneof->field_count() - 1));
        }

        auto copy = new_record(type);
        copy->CopyFrom(*parsed);
        EXPECT_EQ(copy->SerializeAsString(), encoded);

        auto json = std::string{};
        ASSERT_TRUE(
            google::protobuf::util::MessageToJsonString(*parsed, &json, kessal::protobuf_json_options())
                .ok());
        for (auto i = 0; i < type->field_count(); ++i) {
            const auto* field = type->field(i);
            if (field->containing_oneof() != nullptr &&
                field !=
                    parsed->GetReflection()->GetOneofFieldDescriptor(*parsed, field->containing_oneof())) {
                continue;
            }
            EXPECT_NE(json.find('"' + field->name() + '"'), std::string::npos) << field->name() << "\n"
                                                                               << json;
        }
    }
}

TEST(SchemaII, EveryRecordRefusesGarbageAndTruncatedBytes)
{
    const std::string garbage[] = {
        bytes({0x07}),                   // wire type 7 does not exist
        bytes({0x00, 0x01}),             // field number 0
        bytes({0x0a, 0x05, 'a', 'b'}),   // length runs past the end
        bytes({0x08}),                   // tag without its value
        bytes({0x08, 0x80, 0x80, 0x80}), // unterminated varint
        bytes(
            {0x08, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01}), // varint over 10 bytes
        bytes({0x0b}),             // start of a group that never ends
        bytes({0x0c}),             // end of a group never started
        bytes({0x09, 0x01, 0x02}), // fixed64 cut short
    };

    for (const auto* type : all_records()) {
        SCOPED_TRACE(type->full_name());
        for (const auto& input : garbage) {
            auto record = new_record(type);
            EXPECT_FALSE(record->ParseFromString(input)) << testing::PrintToString(input);
        }

        auto full = new_record(type);
        fill(*full, 2);
        const auto encoded = full->SerializeAsString();
        for (auto size = std::size_t{0}; size < encoded.size(); ++size) {
            auto record = new_record(type);
            const auto ok = record->ParseFromString(encoded.substr(0, size));
            // every field has at least one byte after its tag, so the last byte is never optional
            if (size + 1 == encoded.size()) { EXPECT_FALSE(ok); }
        }
    }
}
} // namespace protobuf_schema_ii_tests
} // namespace
