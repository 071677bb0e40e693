#pragma once

// Conversions between the notary layer's enumerations (endpoint address types, blinded cash, contexts,
// request and reply envelopes) and the record enumerations that store them, and the printed names of
// address types, cash types and storage boxes. Every conversion is a fixed table; a value that the table
// does not list becomes the target's error value (0). Nothing here throws, logs or allocates; any thread.
//
// The library's enumerations are defined in kessal/network/AddressType.hpp, kessal/vqx/Types.hpp,
// kessal/vqx/blind/Types.hpp and kessal/vqx/client/storagebox/StorageBox.hpp and only declared here, so
// this header pulls in neither those areas nor generated code.
//
// Naming: a conversion lives in the namespace of its argument's type, so that an unqualified
// `translate(x)` finds exactly one function by argument-dependent lookup wherever it is called from.

#include <cstdint>
#include <string_view>

namespace kessal::network
{
enum class AddressType : std::uint8_t;
} // namespace kessal::network

namespace kessal::vqx
{
enum class ConsensusType : std::uint8_t;
enum class LastReplyStatus : std::uint8_t;
enum class ServerReplyType : std::uint8_t;
enum class ServerRequestType : std::uint8_t;
} // namespace kessal::vqx

namespace kessal::vqx::blind
{
enum class CashType : std::uint8_t;
enum class PurseType : std::uint8_t;
} // namespace kessal::vqx::blind

namespace kessal::vqx::client::storagebox
{
enum class StorageBox : std::uint8_t;
} // namespace kessal::vqx::client::storagebox

namespace kessal::protobuf
{
enum AddressType : int;
enum CashType : int;
enum ConsensusType : int;
enum LastReplyStatus : int;
enum PurseType : int;
enum ServerReplyType : int;
enum ServerRequestType : int;
} // namespace kessal::protobuf

// Library value to record value, and the printers.
namespace kessal::network
{
/// "ipv4", "ipv6", "onion", "eep" or "inproc"; "unknown kessal::network::AddressType" for the error value 0
/// and for any value beyond 5.
[[nodiscard]] auto print(AddressType in) noexcept -> std::string_view;
[[nodiscard]] auto translate(AddressType in) noexcept -> protobuf::AddressType;
} // namespace kessal::network

namespace kessal::vqx
{
[[nodiscard]] auto translate(ConsensusType in) noexcept -> protobuf::ConsensusType;
[[nodiscard]] auto translate(LastReplyStatus in) noexcept -> protobuf::LastReplyStatus;
/// Push is 255 on both sides.
[[nodiscard]] auto translate(ServerReplyType in) noexcept -> protobuf::ServerReplyType;
[[nodiscard]] auto translate(ServerRequestType in) noexcept -> protobuf::ServerRequestType;
} // namespace kessal::vqx

namespace kessal::vqx::blind
{
/// "lucre"; "unknown blind::CashType" for the error value 0 and for any value beyond 1.
[[nodiscard]] auto print(CashType in) noexcept -> std::string_view;
[[nodiscard]] auto translate(CashType in) noexcept -> protobuf::CashType;
[[nodiscard]] auto translate(PurseType in) noexcept -> protobuf::PurseType;
} // namespace kessal::vqx::blind

namespace kessal::vqx::client
{
/// The box's enumerator name ("SENTPEERREQUEST" ... "INTERNALTRANSFER", "PENDING_SEND", "DRAFT",
/// "UNKNOWN"); "unknown kessal::vqx::client::StorageBox" for 17 to 252.
[[nodiscard]] auto print(storagebox::StorageBox in) noexcept -> std::string_view;
} // namespace kessal::vqx::client

// Record value to library value.
namespace kessal::protobuf
{
[[nodiscard]] auto translate(AddressType in) noexcept -> network::AddressType;
[[nodiscard]] auto translate(CashType in) noexcept -> vqx::blind::CashType;
[[nodiscard]] auto translate(ConsensusType in) noexcept -> vqx::ConsensusType;
[[nodiscard]] auto translate(LastReplyStatus in) noexcept -> vqx::LastReplyStatus;
[[nodiscard]] auto translate(PurseType in) noexcept -> vqx::blind::PurseType;
/// SERVERREPLY_PUSH (255) is the library's Push (255).
[[nodiscard]] auto translate(ServerReplyType in) noexcept -> vqx::ServerReplyType;
[[nodiscard]] auto translate(ServerRequestType in) noexcept -> vqx::ServerRequestType;
} // namespace kessal::protobuf
