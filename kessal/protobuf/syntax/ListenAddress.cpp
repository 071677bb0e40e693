#include <cstdint>

#include "kessal/protobuf/ContractEnums.pb.h"
#include "kessal/protobuf/ListenAddress.pb.h"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
namespace
{
constexpr auto max_port = std::uint32_t{65535};

// The rules of versions 1 and 2, which differ only in the last address type they know.
auto check_listen_address(const ListenAddress& input, const util::Logger& log, AddressType last) noexcept
    -> bool
{
    const auto rules = Rules{input, log};

    if (false == rules.required("type", input.has_type())) { return false; }
    if ((input.type() < ADDRESSTYPE_IPV4) || (input.type() > last)) { return rules.invalid("type"); }
    if (false == rules.required("protocol", input.has_protocol())) { return false; }
    if ((PROTOCOLVERSION_LEGACY != input.protocol()) && (PROTOCOLVERSION_NOTIFY != input.protocol())) {
        return rules.invalid("protocol");
    }
    // The host's text is the transport's business; only its presence is required.
    if (false == rules.required("host", input.has_host())) { return false; }
    if (false == rules.required("port", input.has_port())) { return false; }
    if (input.port() > max_port) { return rules.invalid("port"); }

    return true;
}
} // namespace

auto version_1(const ListenAddress& input, const util::Logger& log) noexcept -> bool
{
    return check_listen_address(input, log, ADDRESSTYPE_EEP);
}
// Version 2 adds in-process addresses.
auto version_2(const ListenAddress& input, const util::Logger& log) noexcept -> bool
{
    return check_listen_address(input, log, ADDRESSTYPE_INPROC);
}

KESSAL_SYNTAX_UNDEFINED(3, 20, ListenAddress)
} // namespace kessal::protobuf::syntax
