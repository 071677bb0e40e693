#pragma once

#include <cstdint>

namespace kessal::network::zeromq
{
/// A socket batch's id; 0 means no batch.
using BatchID = std::uint64_t;
/// The control verbs the socket pool sends to its poll threads.
enum class Operation : std::uint16_t
{
    AddBatch = 0x8000,
    RemoveBatch = 0x8001,
    ChangeSocket = 0x8002,
    Shutdown = 0x8003,
};

namespace socket
{
/// A socket's id; 0 means no socket.
using ID = std::uint64_t;
} // namespace socket
} // namespace kessal::network::zeromq
