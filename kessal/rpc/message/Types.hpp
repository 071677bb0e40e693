#pragma once

#include <cstdint>

namespace kessal::rpc::message
{
/// The kind of an RPC push; 0 is the blank push.
enum class PushType : std::uint32_t
{
    error = 0,
    account = 1,
    contact = 2,
    task = 3,
    blockchain = 4,
};

/// The command an RPC request or response belongs to; 0 is no command. The commands themselves are listed
/// with the RPC commands.
enum class CommandType : std::uint32_t
{
    error = 0,
};
} // namespace kessal::rpc::message
