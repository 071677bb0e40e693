#pragma once

#include <boost/type_index.hpp>

#include <cstdint>
#include <source_location>
#include <sstream>
#include <string>
#include <string_view>

namespace google::protobuf
{
class Message;
} // namespace google::protobuf

namespace kessal::util
{
class Logger;
} // namespace kessal::util

// Failure reports of the record validators. Every report is one log entry that starts with the
// location prefix of the failing rule and ends with a flush; the record dump is a second entry.

namespace kessal::protobuf::syntax
{
using VersionNumber = std::uint32_t;

/// "<message> for <name>".
auto print_error_message(const util::Logger& log, const char* name, std::string_view message,
                         const std::source_location& location) noexcept -> void;
/// "verify version <version> <name> failed: <message>".
auto print_error_message(const util::Logger& log, const char* name, unsigned int version,
                         std::string_view message, const std::source_location& location) noexcept -> void;
/// The versioned form followed by "(<number>)", no blank before the parenthesis.
auto print_error_message(const util::Logger& log, const char* name, unsigned int version,
                         std::string_view message, long long number,
                         const std::source_location& location) noexcept -> void;
/// The versioned form followed by "(<text>)"; an empty text gives "()".
auto print_error_message(const util::Logger& log, const char* name, unsigned int version,
                         std::string_view message, std::string_view text,
                         const std::source_location& location) noexcept -> void;

/// The record dump that follows a failure report: "input object:\n" and the record as JSON, with every
/// secret field left out (dump_for_log), as one log entry without a location prefix.
auto print_input_object(const util::Logger& log, const google::protobuf::Message& record) noexcept -> void;

/// The JSON text that a failure dump prints: a copy of the record with the fields that hold passwords,
/// pairing codes, keys, stored secrets, recovery words, decrypted peer messages and session arguments
/// cleared (and the key bytes of every asymmetric key not marked public), at any depth; texts and byte
/// strings cut to 256 bytes and text that is not UTF-8 escaped; the whole text cut to 64 KiB. Never throws:
/// without memory it answers a short placeholder.
[[nodiscard]] auto dump_for_log(const google::protobuf::Message& record) noexcept -> std::string;

/// The qualified name of the record class, namespaces joined by "::" ("kessal::protobuf::Identifier"),
/// built once per type on first use. Only the argument's type matters.
template <typename Msg>
[[nodiscard]] auto get_protobuf_name(const Msg&) noexcept -> const std::string&
{
    static const auto out = [] {
        auto text = std::stringstream{};
        text << boost::typeindex::stl_type_index::type_id<Msg>().pretty_name();

        return text.str();
    }();

    return out;
}

/// The checker of an undefined version `n`: "undefined version(<n>)", no dump, false.
template <typename Msg>
auto undefined_version(const Msg& input, const util::Logger& log, unsigned int n,
                       const std::source_location& location = std::source_location::current()) noexcept
    -> bool
{
    print_error_message(log, get_protobuf_name(input).c_str(), input.version(), "undefined version",
                        static_cast<long long>(n), location);

    return false;
}
} // namespace kessal::protobuf::syntax
