#include "kessal/protobuf/syntax/Report.hpp"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kessal/core/Hex.hpp"
#include "kessal/protobuf/ToJson.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::protobuf::syntax
{
namespace
{
namespace gp = google::protobuf;
using namespace std::literals;

constexpr auto max_field_bytes = std::size_t{256};
constexpr auto max_dump_bytes = std::size_t{65536};

// Fields that hold a password, pairing code, key, stored secret, recovery phrase, decrypted peer message or
// session argument. A dump leaves them out wherever the record holding them sits, and so the `key` of every
// AsymmetricKey that is not marked public.
constexpr auto secret_fields = std::array{
    "kessal.protobuf.ConnectionInfoReply.key"sv,     "kessal.protobuf.ConnectionInfoReply.password"sv,
    "kessal.protobuf.Issuer.pairingcode"sv,          "kessal.protobuf.PeerObject.vqmessage"sv,
    "kessal.protobuf.PeerObject.vqpayment"sv,        "kessal.protobuf.RPCAPIArgument.value"sv,
    "kessal.protobuf.RPCHDSeed.passphrase"sv,        "kessal.protobuf.RPCHDSeed.words"sv,
    "kessal.protobuf.ServerContext.adminpassword"sv, "kessal.protobuf.StoreSecret.primary"sv,
    "kessal.protobuf.StoreSecret.secondary"sv,
};

// KEYMODE_PUBLIC: the one key mode whose `key` is safe to show.
constexpr auto public_key_mode = 2;

auto is_secret(const gp::FieldDescriptor& field) noexcept -> bool
{
    const auto& name = field.full_name();

    return std::find(secret_fields.begin(), secret_fields.end(), std::string_view{name}) !=
           secret_fields.end();
}

// Length of the well-formed UTF-8 sequence at the start of `text`, 0 when it is not one.
auto utf8_sequence(std::string_view text) noexcept -> std::size_t
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const auto lead = byte(0);

    if (lead < 0x80) { return 1; }

    auto length = std::size_t{};
    auto lowest = 0x80u;
    auto highest = 0xBFu;

    if ((lead >= 0xC2) && (lead <= 0xDF)) {
        length = 2;
    } else if ((lead >= 0xE0) && (lead <= 0xEF)) {
        length = 3;
        if (0xE0 == lead) { lowest = 0xA0; }  // overlong
        if (0xED == lead) { highest = 0x9F; } // surrogates
    } else if ((lead >= 0xF0) && (lead <= 0xF4)) {
        length = 4;
        if (0xF0 == lead) { lowest = 0x90; }  // overlong
        if (0xF4 == lead) { highest = 0x8F; } // above U+10FFFF
    } else {
        return 0;
    }

    if (text.size() < length) { return 0; }

    for (auto i = std::size_t{1}; i < length; ++i) {
        const auto next = byte(i);
        const auto low = (1u == i) ? lowest : 0x80u;
        const auto high = (1u == i) ? highest : 0xBFu;

        if ((next < low) || (next > high)) { return 0; }
    }

    return length;
}

// A text field as a dump shows it: cut to max_field_bytes at a character boundary, every byte that is not
// part of well-formed UTF-8 written as \xNN, and a note of the full length when cut.
auto printable_text(std::string_view text) -> std::string
{
    auto out = std::string{};
    auto i = std::size_t{};

    while ((i < text.size()) && (i < max_field_bytes)) {
        const auto length = utf8_sequence(text.substr(i));

        if ((0u == length) || ((i + length) > max_field_bytes)) {
            if (0u != length) { break; }

            append_escaped(out, static_cast<unsigned char>(text[i]));
            ++i;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }

    if (i < text.size()) {
        out.append("... ("sv);
        out.append(std::to_string(text.size()));
        out.append(" bytes)"sv);
    }

    return out;
}

auto scrub(gp::Message& record) -> void
{
    const auto* reflection = record.GetReflection();
    auto fields = std::vector<const gp::FieldDescriptor*>{};
    reflection->ListFields(record, &fields);
    // Unknown fields are not printed, but nothing of them should linger in the copy either.
    reflection->MutableUnknownFields(&record)->Clear();

    // A key record holds its private key in the clear unless it says it is public.
    const auto private_key = (record.GetDescriptor()->full_name() == "kessal.protobuf.AsymmetricKey") && [&] {
        const auto* mode = record.GetDescriptor()->FindFieldByName("mode");

        return (nullptr == mode) || (false == reflection->HasField(record, mode)) ||
               (public_key_mode != reflection->GetEnumValue(record, mode));
    }();

    for (const auto* field : fields) {
        if (is_secret(*field) || (private_key && ("key" == field->name()))) {
            reflection->ClearField(&record, field);

            continue;
        }

        const auto is_text = (gp::FieldDescriptor::TYPE_STRING == field->type());

        switch (field->cpp_type()) {
        case gp::FieldDescriptor::CPPTYPE_STRING: {
            const auto fix = [&](const std::string& value) -> std::string {
                if (is_text) { return printable_text(value); }

                return value.substr(0, max_field_bytes);
            };

            if (field->is_repeated()) {
                const auto count = reflection->FieldSize(record, field);

                for (auto i = 0; i < count; ++i) {
                    reflection->SetRepeatedString(&record, field, i,
                                                  fix(reflection->GetRepeatedString(record, field, i)));
                }
            } else {
                reflection->SetString(&record, field, fix(reflection->GetString(record, field)));
            }
        } break;
        case gp::FieldDescriptor::CPPTYPE_MESSAGE: {
            if (field->is_repeated()) {
                const auto count = reflection->FieldSize(record, field);

                for (auto i = 0; i < count; ++i) {
                    scrub(*reflection->MutableRepeatedMessage(&record, field, i));
                }
            } else {
                scrub(*reflection->MutableMessage(&record, field));
            }
        } break;
        default: {
        }
        }
    }
}
} // namespace

auto dump_for_log(const google::protobuf::Message& record) noexcept -> std::string
{
    try {
        auto copy = std::unique_ptr<gp::Message>{record.New()};
        copy->CopyFrom(record);
        scrub(*copy);
        auto out = to_json(*copy);

        if (out.size() > max_dump_bytes) {
            auto end = max_dump_bytes;

            // Never split a character.
            while ((end > 0u) && (0x80 == (static_cast<unsigned char>(out[end]) & 0xC0))) {
                --end;
            }

            out.resize(end);
            out.append("\n... (dump cut at "sv);
            out.append(std::to_string(max_dump_bytes));
            out.append(" bytes)"sv);
        }

        return out;
    } catch (const std::exception&) {
        try {
            return std::string{"(not available: out of memory)"};
        } catch (...) {
            return {};
        }
    }
}

auto print_input_object(const util::Logger& log, const google::protobuf::Message& record) noexcept -> void
{
    // Printed before the entry starts, so nothing the printer does can land inside it.
    const auto dump = dump_for_log(record);
    log("input object:\n"sv)(dump).Flush();
}

auto print_error_message(const util::Logger& log, const char* name, std::string_view message,
                         const std::source_location& location) noexcept -> void
{
    log(location)(message)(" for "sv)(name).Flush();
}

namespace
{
auto versioned(const util::Logger& log, const char* name, unsigned int version, std::string_view message,
               const std::source_location& location) noexcept -> const util::Logger&
{
    return log(location)("verify version "sv)(version)(" "sv)(name)(" failed: "sv)(message);
}
} // namespace

auto print_error_message(const util::Logger& log, const char* name, unsigned int version,
                         std::string_view message, const std::source_location& location) noexcept -> void
{
    versioned(log, name, version, message, location).Flush();
}

auto print_error_message(const util::Logger& log, const char* name, unsigned int version,
                         std::string_view message, long long number,
                         const std::source_location& location) noexcept -> void
{
    versioned(log, name, version, message, location)("("sv)(number)(")"sv).Flush();
}

auto print_error_message(const util::Logger& log, const char* name, unsigned int version,
                         std::string_view message, std::string_view text,
                         const std::source_location& location) noexcept -> void
{
    versioned(log, name, version, message, location)("("sv)(text)(")"sv).Flush();
}
} // namespace kessal::protobuf::syntax
