#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/message.h>
#include <google/protobuf/util/json_util.h>
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "kessal/core/ProtobufJson.hpp"
#include "kessal/protobuf/AccountData.pb.h"
#include "kessal/protobuf/AccountEvent.pb.h"
#include "kessal/protobuf/ActivityEnums.pb.h"
#include "kessal/protobuf/AsymmetricKey.pb.h"
#include "kessal/protobuf/Authority.pb.h"
#include "kessal/protobuf/BasketItem.pb.h"
#include "kessal/protobuf/BasketParams.pb.h"
#include "kessal/protobuf/BlockchainEvent.pb.h"
#include "kessal/protobuf/ChildCredentialParameters.pb.h"
#include "kessal/protobuf/Ciphertext.pb.h"
#include "kessal/protobuf/Contact.pb.h"
#include "kessal/protobuf/ContactData.pb.h"
#include "kessal/protobuf/ContactEvent.pb.h"
#include "kessal/protobuf/ContactItem.pb.h"
#include "kessal/protobuf/ContactItemAttribute.pb.h"
#include "kessal/protobuf/ContactItemType.pb.h"
#include "kessal/protobuf/ContactSection.pb.h"
#include "kessal/protobuf/ContactSectionName.pb.h"
#include "kessal/protobuf/ContractEnums.pb.h"
#include "kessal/protobuf/Credential.pb.h"
#include "kessal/protobuf/CurrencyParams.pb.h"
#include "kessal/protobuf/DisplayDefinition.pb.h"
#include "kessal/protobuf/DisplayScale.pb.h"
#include "kessal/protobuf/Enums.pb.h"
#include "kessal/protobuf/EquityParams.pb.h"
#include "kessal/protobuf/Generics.pb.h"
#include "kessal/protobuf/HDPath.pb.h"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/InstrumentRevision.pb.h"
#include "kessal/protobuf/KeyCredential.pb.h"
#include "kessal/protobuf/ListenAddress.pb.h"
#include "kessal/protobuf/Markets.pb.h"
#include "kessal/protobuf/MasterCredentialParameters.pb.h"
#include "kessal/protobuf/Nym.pb.h"
#include "kessal/protobuf/NymIDSource.pb.h"
#include "kessal/protobuf/PaymentCode.pb.h"
#include "kessal/protobuf/PaymentEvent.pb.h"
#include "kessal/protobuf/PaymentWorkflow.pb.h"
#include "kessal/protobuf/RPCAPIArgument.pb.h"
#include "kessal/protobuf/RPCAcceptPendingPayment.pb.h"
#include "kessal/protobuf/RPCAddClaim.pb.h"
#include "kessal/protobuf/RPCAddContact.pb.h"
#include "kessal/protobuf/RPCCommand.pb.h"
#include "kessal/protobuf/RPCCreateInstrumentDefinition.pb.h"
#include "kessal/protobuf/RPCCreateNym.pb.h"
#include "kessal/protobuf/RPCEnums.pb.h"
#include "kessal/protobuf/RPCGetDisplayScales.pb.h"
#include "kessal/protobuf/RPCGetWorkflow.pb.h"
#include "kessal/protobuf/RPCHDSeed.pb.h"
#include "kessal/protobuf/RPCModifyAccount.pb.h"
#include "kessal/protobuf/RPCMoveFunds.pb.h"
#include "kessal/protobuf/RPCPush.pb.h"
#include "kessal/protobuf/RPCResponse.pb.h"
#include "kessal/protobuf/RPCSendMessage.pb.h"
#include "kessal/protobuf/RPCSendPayment.pb.h"
#include "kessal/protobuf/RPCSessionData.pb.h"
#include "kessal/protobuf/RPCStatus.pb.h"
#include "kessal/protobuf/RPCTask.pb.h"
#include "kessal/protobuf/RPCTaskComplete.pb.h"
#include "kessal/protobuf/RPCTransactionData.pb.h"
#include "kessal/protobuf/RPCVerifyClaim.pb.h"
#include "kessal/protobuf/ScaleRatio.pb.h"
#include "kessal/protobuf/ServerContract.pb.h"
#include "kessal/protobuf/Signature.pb.h"
#include "kessal/protobuf/SourceProof.pb.h"
#include "kessal/protobuf/UnitDefinition.pb.h"
#include "kessal/protobuf/VerificationGroup.pb.h"
#include "kessal/protobuf/VerificationIdentity.pb.h"
#include "kessal/protobuf/VerificationItem.pb.h"
#include "kessal/protobuf/VerificationKind.pb.h"
#include "kessal/protobuf/VerificationSet.pb.h"

namespace
{
namespace protobuf_schema_tests
{
namespace pb = google::protobuf;

using namespace std::literals;

// Every schema file of the record schemas of keys, identities, contacts, contracts, activity, RPC and the
// legacy market store. Asking each for its descriptor through its generated class also links that file's
// generated code into this binary, so that its registration runs.
using FileOf = const pb::FileDescriptor* (*)();

const struct SchemaFile
{
    std::string_view name;
    FileOf file;
} schema_files[] = {
    {"AccountData.proto", [] { return kessal::protobuf::AccountData::descriptor()->file(); }},
    {"AccountEvent.proto", [] { return kessal::protobuf::AccountEvent::descriptor()->file(); }},
    {"ActivityEnums.proto", [] { return kessal::protobuf::AccountEventType_descriptor()->file(); }},
    {"AsymmetricKey.proto", [] { return kessal::protobuf::AsymmetricKey::descriptor()->file(); }},
    {"Authority.proto", [] { return kessal::protobuf::Authority::descriptor()->file(); }},
    {"BasketItem.proto", [] { return kessal::protobuf::BasketItem::descriptor()->file(); }},
    {"BasketParams.proto", [] { return kessal::protobuf::BasketParams::descriptor()->file(); }},
    {"BlockchainEvent.proto", [] { return kessal::protobuf::BlockchainEvent::descriptor()->file(); }},
    {"ChildCredentialParameters.proto",
     [] { return kessal::protobuf::ChildCredentialParameters::descriptor()->file(); }},
    {"Ciphertext.proto", [] { return kessal::protobuf::Ciphertext::descriptor()->file(); }},
    {"Contact.proto", [] { return kessal::protobuf::Contact::descriptor()->file(); }},
    {"ContactData.proto", [] { return kessal::protobuf::ContactData::descriptor()->file(); }},
    {"ContactEvent.proto", [] { return kessal::protobuf::ContactEvent::descriptor()->file(); }},
    {"ContactItem.proto", [] { return kessal::protobuf::ContactItem::descriptor()->file(); }},
    {"ContactItemAttribute.proto",
     [] { return kessal::protobuf::ContactItemAttribute_descriptor()->file(); }},
    {"ContactItemType.proto", [] { return kessal::protobuf::ContactItemType_descriptor()->file(); }},
    {"ContactSection.proto", [] { return kessal::protobuf::ContactSection::descriptor()->file(); }},
    {"ContactSectionName.proto", [] { return kessal::protobuf::ContactSectionName_descriptor()->file(); }},
    {"ContractEnums.proto", [] { return kessal::protobuf::UnitType_descriptor()->file(); }},
    {"Credential.proto", [] { return kessal::protobuf::Credential::descriptor()->file(); }},
    {"CurrencyParams.proto", [] { return kessal::protobuf::CurrencyParams::descriptor()->file(); }},
    {"DisplayDefinition.proto", [] { return kessal::protobuf::DisplayDefinition::descriptor()->file(); }},
    {"DisplayScale.proto", [] { return kessal::protobuf::DisplayScale::descriptor()->file(); }},
    {"Enums.proto", [] { return kessal::protobuf::SignatureRole_descriptor()->file(); }},
    {"EquityParams.proto", [] { return kessal::protobuf::EquityParams::descriptor()->file(); }},
    {"Generics.proto", [] { return kessal::VQDB::String_InternalPB::descriptor()->file(); }},
    {"HDPath.proto", [] { return kessal::protobuf::HDPath::descriptor()->file(); }},
    {"Identifier.proto", [] { return kessal::protobuf::Identifier::descriptor()->file(); }},
    {"InstrumentRevision.proto", [] { return kessal::protobuf::InstrumentRevision::descriptor()->file(); }},
    {"KeyCredential.proto", [] { return kessal::protobuf::KeyCredential::descriptor()->file(); }},
    {"ListenAddress.proto", [] { return kessal::protobuf::ListenAddress::descriptor()->file(); }},
    {"Markets.proto", [] { return kessal::VQDB::MarketData_InternalPB::descriptor()->file(); }},
    {"MasterCredentialParameters.proto",
     [] { return kessal::protobuf::MasterCredentialParameters::descriptor()->file(); }},
    {"Nym.proto", [] { return kessal::protobuf::Nym::descriptor()->file(); }},
    {"NymIDSource.proto", [] { return kessal::protobuf::NymIDSource::descriptor()->file(); }},
    {"PaymentCode.proto", [] { return kessal::protobuf::PaymentCode::descriptor()->file(); }},
    {"PaymentEvent.proto", [] { return kessal::protobuf::PaymentEvent::descriptor()->file(); }},
    {"PaymentWorkflow.proto", [] { return kessal::protobuf::PaymentWorkflow::descriptor()->file(); }},
    {"RPCAPIArgument.proto", [] { return kessal::protobuf::RPCAPIArgument::descriptor()->file(); }},
    {"RPCAcceptPendingPayment.proto",
     [] { return kessal::protobuf::RPCAcceptPendingPayment::descriptor()->file(); }},
    {"RPCAddClaim.proto", [] { return kessal::protobuf::RPCAddClaim::descriptor()->file(); }},
    {"RPCAddContact.proto", [] { return kessal::protobuf::RPCAddContact::descriptor()->file(); }},
    {"RPCCommand.proto", [] { return kessal::protobuf::RPCCommand::descriptor()->file(); }},
    {"RPCCreateInstrumentDefinition.proto",
     [] { return kessal::protobuf::RPCCreateInstrumentDefinition::descriptor()->file(); }},
    {"RPCCreateNym.proto", [] { return kessal::protobuf::RPCCreateNym::descriptor()->file(); }},
    {"RPCEnums.proto", [] { return kessal::protobuf::RPCCommandType_descriptor()->file(); }},
    {"RPCGetDisplayScales.proto", [] { return kessal::protobuf::RPCGetDisplayScales::descriptor()->file(); }},
    {"RPCGetWorkflow.proto", [] { return kessal::protobuf::RPCGetWorkflow::descriptor()->file(); }},
    {"RPCHDSeed.proto", [] { return kessal::protobuf::RPCHDSeed::descriptor()->file(); }},
    {"RPCModifyAccount.proto", [] { return kessal::protobuf::RPCModifyAccount::descriptor()->file(); }},
    {"RPCMoveFunds.proto", [] { return kessal::protobuf::RPCMoveFunds::descriptor()->file(); }},
    {"RPCPush.proto", [] { return kessal::protobuf::RPCPush::descriptor()->file(); }},
    {"RPCResponse.proto", [] { return kessal::protobuf::RPCResponse::descriptor()->file(); }},
    {"RPCSendMessage.proto", [] { return kessal::protobuf::RPCSendMessage::descriptor()->file(); }},
    {"RPCSendPayment.proto", [] { return kessal::protobuf::RPCSendPayment::descriptor()->file(); }},
    {"RPCSessionData.proto", [] { return kessal::protobuf::RPCSessionData::descriptor()->file(); }},
    {"RPCStatus.proto", [] { return kessal::protobuf::RPCStatus::descriptor()->file(); }},
    {"RPCTask.proto", [] { return kessal::protobuf::RPCTask::descriptor()->file(); }},
    {"RPCTaskComplete.proto", [] { return kessal::protobuf::RPCTaskComplete::descriptor()->file(); }},
    {"RPCTransactionData.proto", [] { return kessal::protobuf::RPCTransactionData::descriptor()->file(); }},
    {"RPCVerifyClaim.proto", [] { return kessal::protobuf::RPCVerifyClaim::descriptor()->file(); }},
    {"ScaleRatio.proto", [] { return kessal::protobuf::ScaleRatio::descriptor()->file(); }},
    {"ServerContract.proto", [] { return kessal::protobuf::ServerContract::descriptor()->file(); }},
    {"Signature.proto", [] { return kessal::protobuf::Signature::descriptor()->file(); }},
    {"SourceProof.proto", [] { return kessal::protobuf::SourceProof::descriptor()->file(); }},
    {"UnitDefinition.proto", [] { return kessal::protobuf::UnitDefinition::descriptor()->file(); }},
    {"VerificationGroup.proto", [] { return kessal::protobuf::VerificationGroup::descriptor()->file(); }},
    {"VerificationIdentity.proto",
     [] { return kessal::protobuf::VerificationIdentity::descriptor()->file(); }},
    {"VerificationItem.proto", [] { return kessal::protobuf::VerificationItem::descriptor()->file(); }},
    {"VerificationKind.proto", [] { return kessal::protobuf::VerificationKind_descriptor()->file(); }},
    {"VerificationSet.proto", [] { return kessal::protobuf::VerificationSet::descriptor()->file(); }},
};

auto is_legacy(const pb::FileDescriptor& file) -> bool
{
    return file.package() == "kessal.VQDB";
}

auto bytes(std::initializer_list<std::uint8_t> in) -> std::string
{
    return {in.begin(), in.end()};
}

auto serialized(const pb::Message& record) -> std::string
{
    auto out = std::string{};
    EXPECT_TRUE(record.SerializeToString(&out)) << record.GetTypeName();

    return out;
}

auto to_json(const pb::Message& record) -> std::string
{
    auto out = std::string{};
    const auto status = pb::util::MessageToJsonString(record, &out, kessal::protobuf_json_options());
    EXPECT_TRUE(status.ok()) << record.GetTypeName() << ": " << status.ToString();

    return out;
}

// Sets every field of a record to a value that differs from its default, giving each repeated field two
// elements and every sub-record the same treatment down to a fixed depth (Ciphertext and SymmetricKey hold
// each other). Later members of a oneof replace earlier ones, as they would for any writer.
void fill(pb::Message& record, int depth)
{
    const auto& type = *record.GetDescriptor();
    const auto& reflection = *record.GetReflection();

    for (auto i = 0; i < type.field_count(); ++i) {
        const auto& field = *type.field(i);
        const auto count = field.is_repeated() ? 2 : 1;
        const auto seed = static_cast<std::int64_t>(field.number());

        if (field.cpp_type() == pb::FieldDescriptor::CPPTYPE_MESSAGE && depth >= 3) { continue; }

        for (auto n = 0; n < count; ++n) {
            const auto text = std::string{field.name()} + "-" + std::to_string(n);
            const auto value = seed * 1000 + n + 1;

            switch (field.cpp_type()) {
            case pb::FieldDescriptor::CPPTYPE_INT32: {
                const auto v = static_cast<std::int32_t>(-value); // negative: ten-byte varints
                field.is_repeated() ? reflection.AddInt32(&record, &field, v)
                                    : reflection.SetInt32(&record, &field, v);
            } break;
            case pb::FieldDescriptor::CPPTYPE_INT64: {
                const auto v = -(std::int64_t{1} << 40) - value;
                field.is_repeated() ? reflection.AddInt64(&record, &field, v)
                                    : reflection.SetInt64(&record, &field, v);
            } break;
            case pb::FieldDescriptor::CPPTYPE_UINT32: {
                const auto v = static_cast<std::uint32_t>(value);
                field.is_repeated() ? reflection.AddUInt32(&record, &field, v)
                                    : reflection.SetUInt32(&record, &field, v);
            } break;
            case pb::FieldDescriptor::CPPTYPE_UINT64: {
                const auto v = (std::uint64_t{1} << 40) + static_cast<std::uint64_t>(value);
                field.is_repeated() ? reflection.AddUInt64(&record, &field, v)
                                    : reflection.SetUInt64(&record, &field, v);
            } break;
            case pb::FieldDescriptor::CPPTYPE_BOOL: {
                field.is_repeated() ? reflection.AddBool(&record, &field, n == 0)
                                    : reflection.SetBool(&record, &field, true);
            } break;
            case pb::FieldDescriptor::CPPTYPE_STRING: {
                // bytes fields also get a zero byte and a byte that is not text
                const auto v = field.type() == pb::FieldDescriptor::TYPE_BYTES ? text + "\0\xff"s : text;
                field.is_repeated() ? reflection.AddString(&record, &field, v)
                                    : reflection.SetString(&record, &field, v);
            } break;
            case pb::FieldDescriptor::CPPTYPE_ENUM: {
                const auto& values = *field.enum_type();
                const auto* v = values.value(values.value_count() - 1 - n);
                field.is_repeated() ? reflection.AddEnum(&record, &field, v)
                                    : reflection.SetEnum(&record, &field, v);
            } break;
            case pb::FieldDescriptor::CPPTYPE_MESSAGE: {
                fill(field.is_repeated() ? *reflection.AddMessage(&record, &field)
                                         : *reflection.MutableMessage(&record, &field),
                     depth + 1);
            } break;
            default: {
                ADD_FAILURE() << field.full_name() << " has a type the schemas do not use";
            }
            }
        }
    }
}

template <typename Visit>
void for_each_record(Visit visit)
{
    for (const auto& entry : schema_files) {
        const auto& file = *entry.file();

        for (auto i = 0; i < file.message_type_count(); ++i) {
            SCOPED_TRACE(file.message_type(i)->full_name());
            visit(*file.message_type(i));
        }
    }
}

TEST(RecordSchemas, EveryFileIsRegisteredUnderItsBareName)
{
    for (const auto& entry : schema_files) {
        SCOPED_TRACE(entry.name);
        const auto* file = entry.file();
        const auto stem = entry.name.substr(0, entry.name.size() - ".proto"sv.size());

        ASSERT_NE(file, nullptr);
        EXPECT_EQ(pb::DescriptorPool::generated_pool()->FindFileByName(std::string{entry.name}), file);
        EXPECT_EQ(file->name(), entry.name);
        EXPECT_EQ(file->syntax(), pb::FileDescriptor::SYNTAX_PROTO2);
        EXPECT_EQ(file->options().optimize_for(), pb::FileOptions::SPEED);
        EXPECT_EQ(file->service_count(), 0);
        EXPECT_EQ(file->extension_count(), 0);
        // every import is public: whoever imports a record sees what it uses
        EXPECT_EQ(file->public_dependency_count(), file->dependency_count());

        if (is_legacy(*file)) {
            EXPECT_EQ(file->dependency_count(), 0);
            EXPECT_FALSE(file->options().has_java_package());
        } else {
            EXPECT_EQ(file->package(), "kessal.protobuf");
            EXPECT_EQ(file->options().java_package(), "org.kessalnet.proto");
            EXPECT_EQ(file->options().java_outer_classname(), "VQ" + std::string{stem});
        }
    }
}

TEST(RecordSchemas, FieldsFollowTheSchemaConventions)
{
    for_each_record([](const pb::Descriptor& type) {
        EXPECT_EQ(type.nested_type_count(), 0);
        EXPECT_EQ(type.enum_type_count(), 0);
        EXPECT_EQ(type.extension_range_count(), 0);

        if (is_legacy(*type.file())) {
            EXPECT_EQ(type.FindFieldByName("version"), nullptr);
        } else {
            // the validators read the version first, so field 1 is the version everywhere
            const auto* version = type.FindFieldByNumber(1);
            ASSERT_NE(version, nullptr);
            EXPECT_EQ(version->name(), "version");
            EXPECT_EQ(version->type(), pb::FieldDescriptor::TYPE_UINT32);
            EXPECT_EQ(version->label(), pb::FieldDescriptor::LABEL_OPTIONAL);
        }

        for (auto i = 0; i < type.field_count(); ++i) {
            const auto& field = *type.field(i);
            SCOPED_TRACE(field.name());
            EXPECT_NE(field.label(), pb::FieldDescriptor::LABEL_REQUIRED);
            EXPECT_FALSE(field.has_default_value());
            // identifiers and signatures are hashes over these bytes: no packed encoding, no maps whose
            // order the serialiser would choose
            EXPECT_FALSE(field.is_packed());
            EXPECT_FALSE(field.is_map());
            EXPECT_FALSE(field.options().has_packed());
        }
    });
}

TEST(RecordSchemas, DeclareTheRecordsAndEnumerationsOfTheStore)
{
    auto records = 0;
    auto legacy = 0;
    auto enums = 0;

    for (const auto& entry : schema_files) {
        const auto& file = *entry.file();
        (is_legacy(file) ? legacy : records) += file.message_type_count();
        enums += file.enum_type_count();
    }

    EXPECT_EQ(records, 62);
    EXPECT_EQ(legacy, 13);
    EXPECT_EQ(enums, 35);
}

TEST(RecordSchemas, EveryRecordRoundTripsThroughBytesAndJson)
{
    for_each_record([](const pb::Descriptor& type) {
        const auto* prototype = pb::MessageFactory::generated_factory()->GetPrototype(&type);
        ASSERT_NE(prototype, nullptr);
        const auto original = std::unique_ptr<pb::Message>{prototype->New()};
        fill(*original, 0);
        ASSERT_TRUE(original->IsInitialized());
        EXPECT_EQ(original->GetTypeName(), type.full_name());

        const auto wire = serialized(*original);
        EXPECT_EQ(wire.size(), original->ByteSizeLong());
        const auto parsed = std::unique_ptr<pb::Message>{prototype->New()};
        ASSERT_TRUE(parsed->ParseFromString(wire));
        EXPECT_TRUE(pb::util::MessageDifferencer::Equals(*original, *parsed));
        EXPECT_EQ(serialized(*parsed), wire); // the same content gives the same bytes

        const auto json = to_json(*original);
        const auto from_json = std::unique_ptr<pb::Message>{prototype->New()};
        ASSERT_TRUE(pb::util::JsonStringToMessage(json, from_json.get()).ok()) << json;
        EXPECT_TRUE(pb::util::MessageDifferencer::Equals(*original, *from_json)) << json;
    });
}

TEST(RecordSchemas, JsonKeepsSchemaNamesAndPrintsUnsetScalars)
{
    auto credential = kessal::protobuf::Credential{};
    credential.set_version(6);
    credential.mutable_contactdata()->set_version(6);
    const auto json = to_json(credential);

    EXPECT_NE(json.find("\"contactData\": {"), std::string::npos)
        << json; // the schema's name, not camel case
    EXPECT_NE(json.find("\"mode\": \"KEYMODE_ERROR\""), std::string::npos) << json; // unset enum: value 0
    EXPECT_NE(json.find("\"signature\": []"), std::string::npos) << json;
    EXPECT_EQ(json.find("\"publicCredential\""), std::string::npos) << json; // unset oneof member
    EXPECT_EQ(json.find("\"nymID\""), std::string::npos) << json;            // unset sub-record
    EXPECT_NE(json.find('\n'), std::string::npos) << json;

    auto nym = kessal::protobuf::Nym{};
    nym.set_revision(5);
    auto data = kessal::protobuf::AccountData{};
    data.set_balance("\x01\x02");
    const auto nym_json = to_json(nym);
    const auto data_json = to_json(data);

    EXPECT_NE(nym_json.find("\"revision\": \"5\""), std::string::npos) << nym_json; // 64-bit: quoted
    EXPECT_NE(nym_json.find("\"index\": 0"), std::string::npos) << nym_json;
    EXPECT_NE(data_json.find("\"label\": \"\""), std::string::npos) << data_json;
    EXPECT_NE(data_json.find("\"balance\": \"AQI=\""), std::string::npos) << data_json; // bytes: Base64
}

TEST(RecordWire, EmptyInputIsARecordWithNothingSet)
{
    auto nym = kessal::protobuf::Nym{};

    ASSERT_TRUE(nym.ParseFromString(""));
    EXPECT_FALSE(nym.has_version());
    EXPECT_EQ(nym.version(), 0u);
    EXPECT_EQ(serialized(nym), "");
}

TEST(RecordWire, KnownEncodings)
{
    // a field set to its default is present and written
    auto zero = kessal::protobuf::Identifier{};
    zero.set_version(0);
    // the null identifier: version 1, algorithm 0 and type 0 written, no hash
    auto null = kessal::protobuf::Identifier{};
    null.set_version(1);
    null.set_algorithm(0);
    null.set_type(0);
    // repeated numbers are unpacked, one tag each; 44' is 0x8000002C
    auto path = kessal::protobuf::HDPath{};
    path.add_child(0x8000002Cu);
    path.add_child(0u);
    path.add_child(1u);
    // a negative int32 is sign-extended to ten bytes
    auto ratio = kessal::protobuf::ScaleRatio{};
    ratio.set_power(-8);
    // asking for a sub-record marks it present even while it stays empty
    auto credential = kessal::protobuf::Credential{};
    credential.mutable_nymid();

    const struct
    {
        const pb::Message& record;
        std::string wire;
    } cases[] = {
        {zero, bytes({0x08, 0x00})},
        {null, bytes({0x08, 0x01, 0x18, 0x00, 0x20, 0x00})},
        {path, bytes({0x18, 0xac, 0x80, 0x80, 0x80, 0x08, 0x18, 0x00, 0x18, 0x01})},
        {ratio, bytes({0x18, 0xf8, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01})},
        {credential, bytes({0x32, 0x00})},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.record.GetTypeName());
        EXPECT_EQ(serialized(c.record), c.wire);
    }
}

TEST(RecordWire, UnknownFieldsAreKeptAndWrittenAfterTheKnownOnes)
{
    // field 9 is not declared by RPCStatus; index 2 and version 1 are
    const auto in = bytes({0x48, 0x07, 0x10, 0x02, 0x08, 0x01});
    const auto out = bytes({0x08, 0x01, 0x10, 0x02, 0x48, 0x07});
    auto status = kessal::protobuf::RPCStatus{};
    auto plain = kessal::protobuf::RPCStatus{};
    plain.set_version(1);
    plain.set_index(2);

    ASSERT_TRUE(status.ParseFromString(in));
    EXPECT_EQ(status.version(), 1u);
    EXPECT_EQ(status.index(), 2u);
    EXPECT_EQ(serialized(status), out);
    EXPECT_NE(serialized(status), serialized(plain)); // they count wherever bytes are compared or hashed

    auto copy = kessal::protobuf::RPCStatus{};
    copy.CopyFrom(status);
    EXPECT_EQ(serialized(copy), out);
    copy.Clear();
    EXPECT_EQ(serialized(copy), "");
}

TEST(RecordWire, EnumerationsAreClosed)
{
    const struct
    {
        std::string in;
        bool has_code;
        kessal::protobuf::RPCResponseCode code;
        std::string out;
    } cases[] = {
        // 33 is not a response code: it moves to the unknown fields and is written back after the known ones
        {bytes({0x18, 0x21, 0x08, 0x03}), false, kessal::protobuf::RPCRESPONSE_INVALID,
         bytes({0x08, 0x03, 0x18, 0x21})},
        {bytes({0x08, 0x03, 0x18, 0xfe, 0x01}), true, kessal::protobuf::RPCRESPONSE_UNIMPLEMENTED,
         bytes({0x08, 0x03, 0x18, 0xfe, 0x01})},
        {bytes({0x18, 0xff, 0x01, 0x08, 0x03}), true, kessal::protobuf::RPCRESPONSE_ERROR,
         bytes({0x08, 0x03, 0x18, 0xff, 0x01})},
    };

    for (const auto& c : cases) {
        auto status = kessal::protobuf::RPCStatus{};
        ASSERT_TRUE(status.ParseFromString(c.in));
        EXPECT_EQ(status.has_code(), c.has_code);
        EXPECT_EQ(status.code(), c.code);
        EXPECT_EQ(serialized(status), c.out);
    }

    // a contact item type past the last one, 2192, reads as absent
    auto item = kessal::protobuf::ContactItem{};
    ASSERT_TRUE(item.ParseFromString(bytes({0x18, 0x90, 0x11})));
    EXPECT_FALSE(item.has_type());
    ASSERT_TRUE(item.ParseFromString(bytes({0x18, 0x8f, 0x11})));
    EXPECT_EQ(item.type(), kessal::protobuf::CITEMTYPE_ZEROG_GALILEO);
}

TEST(RecordWire, SettingAOneofMemberReplacesTheOtherOne)
{
    auto credential = kessal::protobuf::Credential{};
    credential.mutable_publiccredential()->set_version(2);
    credential.mutable_privatecredential()->set_version(2);
    credential.mutable_contactdata()->set_version(6);

    EXPECT_EQ(credential.publicData_case(), kessal::protobuf::Credential::kContactData);
    EXPECT_FALSE(credential.has_publiccredential());
    EXPECT_EQ(credential.privateData_case(),
              kessal::protobuf::Credential::kPrivateCredential); // its own oneof
    credential.clear_publicData();
    EXPECT_EQ(credential.publicData_case(), kessal::protobuf::Credential::PUBLICDATA_NOT_SET);

    auto source = kessal::protobuf::NymIDSource{};
    source.mutable_key()->set_version(2);
    source.mutable_paymentcode()->set_version(3);
    EXPECT_EQ(source.source_case(), kessal::protobuf::NymIDSource::kPaymentcode);
    EXPECT_FALSE(source.has_key());

    auto item = kessal::protobuf::ContactItem{};
    item.set_value("value");
    item.mutable_commitment()->set_version(1);
    EXPECT_EQ(item.data_case(), kessal::protobuf::ContactItem::kCommitment);
    EXPECT_EQ(item.value(), "");

    // the same holds when the second member arrives on the wire: field 10 after field 4
    ASSERT_TRUE(item.ParseFromString(bytes({0x22, 0x01, 0x41, 0x52, 0x02, 0x08, 0x01})));
    EXPECT_EQ(item.data_case(), kessal::protobuf::ContactItem::kCommitment);
}

TEST(RecordWire, DamagedInputNeverCrashesTheParser)
{
    auto response = kessal::protobuf::RPCResponse{};
    fill(response, 0);
    const auto wire = serialized(response);
    auto failures = 0;

    for (auto size = std::size_t{0}; size < wire.size(); ++size) {
        auto parsed = kessal::protobuf::RPCResponse{};
        if (!parsed.ParseFromString(wire.substr(0, size))) { ++failures; }
    }

    EXPECT_GT(failures, 0);

    for (const auto& garbage : {bytes({0xff, 0xff, 0xff}), bytes({0x0a, 0x7f}), bytes({0x08})}) {
        auto parsed = kessal::protobuf::RPCResponse{};
        EXPECT_FALSE(parsed.ParseFromString(garbage));
    }
}
} // namespace protobuf_schema_tests
} // namespace
