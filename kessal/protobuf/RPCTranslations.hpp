#pragma once

// Conversions between the RPC enumerations that command, response and push records carry and the RPC
// service's own enumerations, and the printed names of the service's command and push types.
//
// The numbers agree except in two places: the service's command types 47 ("amount to string") and 48
// ("string to amount") are exchanged on the wire, and its result codes 2147483646 (unimplemented) and
// 2147483647 (error) travel as 254 and 255. A value that a table does not list converts to 0.
//
// The service's enumerations are defined by the RPC code and only declared here, with the underlying type
// that definition must keep; the record enumerations are the generated ones (underlying type int).

#include <cstdint>
#include <string_view>

namespace kessal::rpc::message
{
enum class CommandType : std::uint32_t;
enum class PushType : std::uint32_t;
enum class ResponseCode : std::uint32_t;
} // namespace kessal::rpc::message

namespace kessal::protobuf
{
enum RPCCommandType : int;
enum RPCPushType : int;
enum RPCResponseCode : int;
} // namespace kessal::protobuf

namespace kessal::rpc::message
{
/// The printed name of a command type, such as "add client session"; "unknown rpc::CommandType" for 0, for
/// the blockchain commands 49 to 52 (which have no printed name) and for anything beyond 52.
[[nodiscard]] auto print(CommandType in) noexcept -> std::string_view;
/// "account", "contact" or "task"; "unknown rpc::message::PushType" for every other value, the blockchain
/// push type 4 included.
[[nodiscard]] auto print(PushType in) noexcept -> std::string_view;

[[nodiscard]] auto translate(CommandType in) noexcept -> protobuf::RPCCommandType;
[[nodiscard]] auto translate(PushType in) noexcept -> protobuf::RPCPushType;
[[nodiscard]] auto translate(ResponseCode in) noexcept -> protobuf::RPCResponseCode;
} // namespace kessal::rpc::message

namespace kessal::protobuf
{
[[nodiscard]] auto translate(RPCCommandType in) noexcept -> rpc::message::CommandType;
[[nodiscard]] auto translate(RPCPushType in) noexcept -> rpc::message::PushType;
[[nodiscard]] auto translate(RPCResponseCode in) noexcept -> rpc::message::ResponseCode;
} // namespace kessal::protobuf
