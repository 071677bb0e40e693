// Writes the seed corpus of every fuzz target, each input made by the library's own writers:
// kessal_fuzz_seeds <corpus folder>. Inputs are named by content, so a second run adds nothing new.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "fuzz/Common.hpp"
#include "fuzz/Records.hpp"
#include "kessal/api/crypto/Encode.hpp"
#include "kessal/api/session/Factory.hpp"
#include "kessal/api/session/Factory.internal.hpp"
#include "kessal/base/Amount.factory.hpp"
#include "kessal/base/Amount.hpp"
#include "kessal/base/ByteArray.hpp"
#include "kessal/base/Secret.factory.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/core/crypto/PaymentCode.hpp"
#include "kessal/crypto/Bip39.hpp"
#include "kessal/crypto/Parameters.hpp"
#include "kessal/display/Scale.factory.hpp"
#include "kessal/display/Scale.hpp"
#include "kessal/identifier/Account.hpp"
#include "kessal/identifier/Generic.hpp"
#include "kessal/identifier/Identifier.internal.hpp"
#include "kessal/identifier/Notary.hpp"
#include "kessal/identifier/Nym.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/identity/Nym.factory.hpp"
#include "kessal/identity/Nym.internal.hpp"
#include "kessal/network/asio/EndpointPrivate.hpp"
#include "kessal/network/blockchain/txo/CompactSize.hpp"
#include "kessal/network/zeromq/Message.hpp"
#include "kessal/protobuf/Bip47Direction.pb.h"
#include "kessal/protobuf/BlockchainAccountData.pb.h"
#include "kessal/protobuf/BlockchainDeterministicAccountData.pb.h"
#include "kessal/protobuf/BlockchainPeerAddress.pb.h"
#include "kessal/protobuf/InstrumentRevision.pb.h"
#include "kessal/protobuf/OutBailment.pb.h"
#include "kessal/protobuf/PaymentEvent.pb.h"
#include "kessal/protobuf/PendingBailment.pb.h"
#include "kessal/protobuf/PendingCommand.pb.h"
#include "kessal/protobuf/ServerContext.pb.h"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/storage/Types.hpp"
#include "kessal/util/storage/file/Index.hpp"
#include "tests/support/session/Session.hpp"

namespace
{
namespace fs = std::filesystem;
namespace pb = kessal::protobuf;

class Corpus
{
public:
    auto Add(std::string_view target, std::string_view bytes) -> void
    {
        const auto folder = root_ / target;
        fs::create_directories(folder);
        char name[17]{};
        std::snprintf(name, sizeof(name), "%016zx", std::hash<std::string_view>{}(bytes));
        std::ofstream{folder / name, std::ios::binary}.write(bytes.data(),
                                                             static_cast<std::streamsize>(bytes.size()));
    }

    explicit Corpus(fs::path root)
        : root_(std::move(root))
    {}

private:
    fs::path root_;
};

auto record_index(std::string_view name) -> char
{
    constexpr std::string_view names[] = {
#define KESSAL_FUZZ_NAME(Record, ...) #Record,
        KESSAL_FUZZ_RECORDS(KESSAL_FUZZ_NAME)
#undef KESSAL_FUZZ_NAME
    };

    for (auto i = std::size_t{0}; i < std::size(names); ++i) {
        if (names[i] == name) { return static_cast<char>(i); }
    }

    fuzz::require(false);

    return 0;
}

// Frames as the message targets read them: each a length byte, then its bytes.
auto framed(const kessal::network::zeromq::Message& message) -> std::string
{
    auto out = std::string{};

    for (const auto& frame : message.get()) {
        fuzz::require(frame.size() < 256u);
        out.push_back(static_cast<char>(frame.size()));
        out.append(frame.Bytes());
    }

    return out;
}

template <typename Record>
auto bytes_of(const Record& record) -> std::string
{
    auto out = std::string{};
    fuzz::require(record.SerializeToString(&out));

    return out;
}
auto identifier_record(std::string_view hash, std::uint32_t algorithm = 0) -> pb::Identifier
{
    auto out = pb::Identifier{};
    out.set_version(1);
    out.set_hash(std::string{hash});

    if (0u != algorithm) { out.set_algorithm(algorithm); }

    return out;
}

auto filled(char c, std::size_t size = 32) -> std::string
{
    return std::string(size, c);
}

auto signature_record(pb::SignatureRole role) -> pb::Signature
{
    auto out = pb::Signature{};
    out.set_version(1);
    *out.mutable_credentialid() = identifier_record(filled('c'));
    out.set_role(role);
    out.set_hashtype(pb::HASHTYPE_SHA256);
    out.set_signature(filled('s', 64));

    return out;
}

// The records that sessions exchange and keep beside the identity records: a server context, a
// payment-code channel, peer requests and replies, and a payment workflow.
auto session_records() -> std::vector<std::tuple<std::string_view, std::string>>
{
    auto out = std::vector<std::tuple<std::string_view, std::string>>{};

    {
        auto context = pb::Context{};
        context.set_version(3);
        context.set_type(pb::CONSENSUSTYPE_SERVER);
        *context.mutable_localnym() = identifier_record("0123456789abcdef0123456789abcdef", 2);
        *context.mutable_remotenym() = identifier_record("fedcba9876543210fedcba9876543210", 2);
        context.set_requestnumber(12);
        context.add_acknowledgedrequestnumber(11);
        auto& server = *context.mutable_servercontext();
        server.set_version(3);
        *server.mutable_serverid() = identifier_record(filled('n'));
        server.set_highesttransactionnumber(20);
        server.set_state(pb::DELIVERTYSTATE_PENDINGSEND);
        server.set_laststatus(pb::LASTREPLYSTATUS_NOTSENT);
        auto& pending = *server.mutable_pending();
        pending.set_version(1);
        pending.set_serialized("command");
        pending.set_accountlabel("label");
        pending.set_resync(true);
        *context.mutable_signature() = signature_record(pb::SIGROLE_CONTEXT);
        context.mutable_signature()->set_version(2);
        out.emplace_back("Context", bytes_of(context));
    }
    {
        auto channel = pb::Bip47Channel{};
        channel.set_version(1);
        auto& deterministic = *channel.mutable_deterministic();
        deterministic.set_version(1);
        auto& common = *deterministic.mutable_common();
        common.set_version(1);
        common.set_id(filled('a', 40));
        common.set_chain(pb::CITEMTYPE_BTC);
        auto& path = *deterministic.mutable_path();
        path.set_version(1);
        *path.mutable_seed() = identifier_record(filled('z'));
        path.add_child(0x8000002fu);
        const auto code = [](char key, char chain, std::uint32_t version) {
            auto record = pb::PaymentCode{};
            record.set_version(version);
            record.set_key(std::string(1, (3u == version) ? '\2' : '\3') + filled(key, 32));
            record.set_chaincode(filled(chain));
            record.set_bitmessageversion(0);
            record.set_bitmessagestream(0);

            return record;
        };
        *channel.mutable_local() = code('l', 'c', 3);
        *channel.mutable_remote() = code('r', 'd', 1);
        channel.mutable_incoming()->set_version(1);
        channel.mutable_incoming()->add_notification(filled('n'));
        channel.mutable_outgoing()->set_version(1);
        channel.set_contact("ot2contactidentifiertext");
        out.emplace_back("Bip47Channel", bytes_of(channel));
    }

    const auto request = [](std::uint32_t version, pb::PeerRequestType type) {
        auto record = pb::PeerRequest{};
        record.set_version(version);
        *record.mutable_id() = identifier_record(filled('i'));
        *record.mutable_initiator() = identifier_record(filled('a'));
        *record.mutable_recipient() = identifier_record(filled('b'));
        record.set_type(type);
        *record.mutable_cookie() = identifier_record(filled('k'));
        *record.mutable_signature() = signature_record(pb::SIGROLE_PEERREQUEST);
        *record.mutable_server() = identifier_record(filled('n'));
        record.set_memo("memo");

        return record;
    };
    {
        auto secret = request(4, pb::PEERREQUEST_STORESECRET);
        auto& store = *secret.mutable_storesecret();
        store.set_version(4);
        store.set_type(pb::SECRETTYPE_BIP39);
        store.set_primary("words");
        out.emplace_back("PeerRequest", bytes_of(secret));
        auto outgoing = request(5, pb::PEERREQUEST_OUTBAILMENT);
        auto& bailment = *outgoing.mutable_outbailment();
        bailment.set_version(5);
        *bailment.mutable_unitid() = identifier_record(filled('u'));
        *bailment.mutable_serverid() = identifier_record(filled('n'));
        bailment.set_amount("100");
        bailment.set_instructions("pay to");
        bailment.add_payment("payment");
        out.emplace_back("PeerRequest", bytes_of(outgoing));
        auto pending = request(6, pb::PEERREQUEST_PENDINGBAILMENT);
        auto& notice = *pending.mutable_pendingbailment();
        notice.set_version(6);
        *notice.mutable_unitid() = identifier_record(filled('u'));
        *notice.mutable_serverid() = identifier_record(filled('n'));
        notice.set_txid(filled('t'));
        *notice.mutable_requestid() = identifier_record(filled('r'));
        notice.set_amount("100");
        out.emplace_back("PeerRequest", bytes_of(pending));
    }
    {
        auto reply = pb::PeerReply{};
        reply.set_version(2);
        *reply.mutable_id() = identifier_record(filled('i'));
        *reply.mutable_initiator() = identifier_record(filled('a'));
        *reply.mutable_recipient() = identifier_record(filled('b'));
        reply.set_type(pb::PEERREQUEST_BAILMENT);
        *reply.mutable_cookie() = identifier_record(filled('k'));
        *reply.mutable_signature() = signature_record(pb::SIGROLE_PEERREPLY);
        *reply.mutable_server() = identifier_record(filled('n'));
        reply.mutable_bailment()->set_version(2);
        reply.mutable_bailment()->set_instructions("deposit");
        out.emplace_back("PeerReply", bytes_of(reply));
    }
    {
        auto workflow = pb::PaymentWorkflow{};
        workflow.set_version(2);
        workflow.set_id(filled('w', 30));
        workflow.set_type(pb::PAYMENTWORKFLOWTYPE_INTERNALTRANSFER);
        workflow.set_state(pb::PAYMENTWORKFLOWSTATE_CONVEYED);
        auto& source = *workflow.add_source();
        source.set_version(1);
        source.set_id(filled('s', 24));
        source.set_revision(1);
        source.set_item("transfer");
        workflow.set_notary(filled('n'));
        const auto event = [&](std::uint32_t version, pb::PaymentEventType type, std::int64_t time,
                               pb::EventTransportMethod method) -> pb::PaymentEvent& {
            auto& record = *workflow.add_event();
            record.set_version(version);
            record.set_type(type);
            record.set_time(time);
            record.set_method(method);

            return record;
        };
        event(1, pb::PAYMENTEVENTTYPE_CREATE, 1700000000, pb::EVENTTRANSPORTMETHOD_NONE);
        auto& sent = event(1, pb::PAYMENTEVENTTYPE_CONVEY, 1700000001, pb::EVENTTRANSPORTMETHOD_VQ);
        sent.set_transport(filled('t', 24));
        sent.set_nym(filled('p', 24));
        event(2, pb::PAYMENTEVENTTYPE_ACKNOWLEDGE, 1700000002, pb::EVENTTRANSPORTMETHOD_VQ)
            .set_transport(filled('t', 24));
        workflow.add_unit(filled('u', 24));
        workflow.add_account(filled('a', 24));
        workflow.add_account(filled('b', 24));
        out.emplace_back("PaymentWorkflow", bytes_of(workflow));
    }

    return out;
}
} // namespace

auto main(int argc, char** argv) -> int
{
    if (2 != argc) {
        std::cerr << "usage: " << argv[0] << " <corpus folder>\n";

        return 1;
    }

    auto corpus = Corpus{argv[1]};
    auto& session = fuzz::session();
    const auto& api = session.Self();
    const auto& crypto = fuzz::crypto();
    const auto& encode = crypto.Encode();
    const auto reason = session.Prompt("fuzz seeds", fuzz::password_);
    const auto write = [](std::string& out) { return kessal::util::writer(out); };

    // Identifiers of each kind, as text and as records.
    const auto ids = std::vector<kessal::identifier::Generic>{
        kessal::identifier::NymIDFromPreimage("seed"),
        kessal::identifier::NotaryIDFromPreimage("seed"),
        kessal::identifier::UnitIDFromPreimage("seed"),
        kessal::identifier::AccountIDFromPreimage("seed",
                                                  kessal::identifier::AccountSubtype::custodial_account),
        kessal::identifier::IdentifierFromPreimage("seed"),
    };

    for (const auto& id : ids) {
        corpus.Add("fuzz_identifier_text", id.asBase58(crypto));
        auto record = pb::Identifier{};
        fuzz::require(id.Internal().Serialize(record));
        corpus.Add("fuzz_records", std::string(1, record_index("Identifier")) + bytes_of(record));
    }

    for (const auto& [name, bytes] : session_records()) {
        corpus.Add("fuzz_records", std::string(1, record_index(name)) + bytes);
    }

    // A nym with its payment code, its record, its source and its contact data.
    const auto& seed = session.Seeds().Import(
        "response seminar brave tip suit recall often sound stick owner lottery motion", reason);
    auto parameters =
        kessal::crypto::Parameters{api.Factory().Internal(), kessal::crypto::ParameterType::secp256k1,
                                   kessal::identity::CredentialType::HD, kessal::identity::SourceType::Bip47};
    parameters.SetSeed(seed);
    const auto nym =
        kessal::factory::nym(api, parameters, kessal::identity::Type::individual, "Seed", reason);
    fuzz::require(nullptr != nym);
    auto full = pb::Nym{};
    fuzz::require(nym->SerializeCredentialIndex(full, false));
    corpus.Add("fuzz_identity_records", std::string(1, '\0') + bytes_of(full));
    corpus.Add("fuzz_records", std::string(1, record_index("Nym")) + bytes_of(full));
    corpus.Add("fuzz_identity_records", std::string(1, '\1') + bytes_of(full.source()));
    corpus.Add("fuzz_records", std::string(1, record_index("NymIDSource")) + bytes_of(full.source()));

    for (const auto& authority : full.activecredentials()) {
        auto credentials = std::vector<pb::Credential>{authority.mastercredential()};
        credentials.insert(credentials.end(), authority.activechildren().begin(),
                           authority.activechildren().end());

        for (const auto& credential : credentials) {
            corpus.Add("fuzz_records", std::string(1, record_index("Credential")) + bytes_of(credential));

            if (credential.has_contactdata()) {
                const auto data = bytes_of(credential.contactdata());
                corpus.Add("fuzz_identity_records", std::string(1, '\2') + data);
                corpus.Add("fuzz_records", std::string(1, record_index("ContactData")) + data);
            }
        }
    }

    const auto code = nym->PaymentCodePublic();
    corpus.Add("fuzz_payment_code_text", code.asBase58());

    // Amounts, serialised and typed in each scale of the display target.
    const auto amounts = {kessal::base::Amount{0}, kessal::base::Amount{1}, kessal::base::Amount{150000000},
                          kessal::factory::Amount("-123456789012345678901234567890", false)};
    const auto scales = {
        kessal::display::Scale{kessal::factory::DisplayScale("", "BTC", {{10, 8}}, 0, 8)},
        kessal::display::Scale{kessal::factory::DisplayScale("$", "", {{10, 0}}, 2, 3)},
    };

    for (const auto& amount : amounts) {
        auto text = std::string{};
        fuzz::require(amount.Serialize(write(text)));
        corpus.Add("fuzz_amount", std::string(1, '\0') + text);
        auto index = char{0};

        for (const auto& scale : scales) {
            corpus.Add("fuzz_display_amount", std::string(1, index++) + scale.Format(amount));
        }
    }

    // Text encodings of the same bytes.
    for (const auto bytes : {std::string_view{"\0\0\1seed", 7}, std::string_view{"fuzz seed bytes."}}) {
        auto text = std::string{};
        fuzz::require(encode.Base58CheckEncode(bytes, write(text)));
        corpus.Add("fuzz_base58check", text);
        text.clear();
        fuzz::require(encode.Base64Encode(bytes, write(text)));
        corpus.Add("fuzz_base64", text);
        text.clear();
        fuzz::require(encode.Armor(bytes, write(text), "SEED"));
        corpus.Add("fuzz_armored", std::string(1, '\0') + text);
        corpus.Add("fuzz_hex", kessal::base::ByteArray{bytes}.asHex());
    }

    for (const auto bytes : {std::string_view{"\0\0\0\0", 4}, std::string_view{"fuzz seed bytes."}}) {
        auto text = std::string{};
        fuzz::require(encode.Z85Encode(bytes, write(text)));
        corpus.Add("fuzz_z85", text);
    }

    for (const auto value : {0x00ull, 0xfcull, 0xfdull, 0x10000ull, 0x100000000ull}) {
        corpus.Add("fuzz_compact_size",
                   kessal::network::blockchain::txo::CompactSize{value}.Encode().Bytes());
    }

    // Recovery phrases of each style, in English and Japanese.
    const auto& bip39 = session.Crypto().BIP39();
    const auto entropy = kessal::factory::Secret(std::string_view{"0123456789abcdef"}, true);

    for (const auto& [style, lang, first] :
         {std::tuple{kessal::crypto::SeedStyle::BIP39, kessal::crypto::Language::en, '\0'},
          std::tuple{kessal::crypto::SeedStyle::BIP39, kessal::crypto::Language::ja, '\1'}}) {
        auto phrase = kessal::base::Secret::Blank(kessal::base::Secret::Mode::Text);
        fuzz::require(bip39.SeedToWords(api, entropy, style, lang, phrase));
        corpus.Add("fuzz_recovery_phrase", std::string(1, first) + std::string{phrase.Bytes()});
    }

    // Storage keys as the drivers hand them back, and a bulk-file index entry.
    {
        namespace storage = kessal::util::storage;
        const auto hash = kessal::Hash{ids.front().Bytes()};

        for (const auto& key : {storage::Key{hash}, storage::Key{std::string{"a text key"}}}) {
            auto bytes = std::string{};
            storage::write(key, bytes);
            corpus.Add("fuzz_storage", std::string(1, '\0') + bytes);
        }

        corpus.Add("fuzz_storage", std::string(1, '\0') + storage::to_string(storage::Key{hash}));
        corpus.Add("fuzz_storage",
                   std::string(1, '\1') + std::string{storage::file::Index{4096u, 80u}.Serialize().Bytes()});
    }

    // Public-address answers in both forms, for both families.
    const auto ipv4 = std::string_view{"\xc0\x00\x02\x07", 4};
    const auto ipv6 = std::string_view{"\x20\x01\x0d\xb8\0\0\0\0\0\0\0\0\0\0\0\5", 16};

    for (const auto bytes : {ipv4, ipv6}) {
        const auto text = kessal::network::asio::address_from_binary(bytes)->to_string();
        corpus.Add("fuzz_discovery_answer", std::string(1, '\0') + "IP," + text + ",rest");
        corpus.Add("fuzz_discovery_answer", std::string(1, '\1') + text);
    }

    // A routed message whose payload holds an amount, an identifier and a socket id, and ZAP requests for
    // the NULL and PLAIN mechanisms.
    {
        namespace zmq = kessal::network::zeromq;
        auto message = zmq::Message{};
        message.AddFrame("peer");
        message.StartBody();
        message.AddFrame(kessal::base::Amount{150000000});
        fuzz::require(ids.front().Serialize(message));
        const auto id = zmq::socket::ID{42};
        message.AddFrame(&id, sizeof(id));
        corpus.Add("fuzz_zeromq_message", framed(message));

        const auto request = [](std::initializer_list<std::string_view> credentials) {
            auto out = zmq::Message{};
            out.AddFrame("peer");
            out.StartBody();

            for (const auto frame : {"1.0", "1", "domain", "127.0.0.1", "", "NULL"}) {
                out.AddFrame(std::string_view{frame});
            }

            if (0u < credentials.size()) { out.get().back() = zmq::Frame{"PLAIN", 5u}; }

            for (const auto frame : credentials) {
                out.AddFrame(frame);
            }

            return out;
        };
        corpus.Add("fuzz_zap_request", framed(request({})));
        const auto plain = request({"user", "password"});
        corpus.Add("fuzz_zap_request", framed(plain));
    }

    // Stored blockchain peer addresses: an IPv4 peer with services, a ZeroMQ peer with its key, and one whose
    // port the address cannot hold.
    {
        const auto peer = [&](std::uint32_t network, std::string_view bytes, std::uint32_t port,
                              std::uint32_t subtype, std::string_view key) {
            auto record = pb::BlockchainPeerAddress{};
            record.set_version(1);
            record.set_protocol(1);
            record.set_network(network);
            record.set_chain(1);
            record.set_address(std::string{bytes});
            record.set_port(port);
            record.set_time(1700000000000000u);
            record.add_service(1);
            record.add_service(3);
            record.set_subtype(subtype);
            record.set_key(std::string{key});
            corpus.Add("fuzz_peer_address", record.SerializeAsString());
        };
        peer(1, "\x7f\x00\x00\x01", 8333, 0, {});
        peer(7, "\x7f\x00\x00\x01", 8816, 1, std::string(32, '\x42'));
        peer(2, std::string(16, '\x01'), 70000, 0, {});
    }

    // A settings file as the library writes it, and texts for the tokenizer.
    corpus.Add("fuzz_settings_file", "[logging]\nlog_level = 2\n\n[profile]\n; comment\nprofile_id = 0123\n");
    corpus.Add("fuzz_tokenizer", "key value \"quoted key\" 'quoted value' last \"unmatched");

    return 0;
}
