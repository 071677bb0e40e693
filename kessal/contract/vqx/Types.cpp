#include "kessal/contract/vqx/Types.hpp"

#include "kessal/protobuf/ContractEnums.pb.h"

namespace kessal::contract::vqx
{
using namespace std::literals;

auto print(Type value) noexcept -> std::string_view
{
    switch (value) {
    case Type::invalid:
        return "invalid"sv;
    case Type::nym:
        return "nym"sv;
    case Type::notary:
        return "notary"sv;
    case Type::unit:
        return "unit"sv;
    default:
        return "unknown contract::vqx::Type"sv;
    }
}

auto print(ProtocolVersion value) noexcept -> std::string_view
{
    switch (value) {
    case ProtocolVersion::invalid:
        return "invalid"sv;
    case ProtocolVersion::legacy:
        return "legacy"sv;
    case ProtocolVersion::notify:
        return "notify"sv;
    default:
        return "unknown contract::vqx::ProtocolVersion"sv;
    }
}

auto translate(ProtocolVersion in) noexcept -> protobuf::ProtocolVersion
{
    const auto value = static_cast<std::uint32_t>(in);

    return (2u >= value) ? static_cast<protobuf::ProtocolVersion>(value) : protobuf::PROTOCOLVERSION_ERROR;
}
} // namespace kessal::contract::vqx

namespace kessal::protobuf
{
auto translate(ProtocolVersion in) noexcept -> contract::vqx::ProtocolVersion
{
    const auto value = static_cast<int>(in);

    return ((0 <= value) && (2 >= value)) ? static_cast<contract::vqx::ProtocolVersion>(value)
                                          : contract::vqx::ProtocolVersion::invalid;
}
} // namespace kessal::protobuf
