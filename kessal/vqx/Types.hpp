#pragma once

#include <cstdint>

// The notary layer's enumerations that its contexts, requests and replies store. Each has the numbers of the
// record enumeration of the same name; the translations are in kessal/protobuf/NotaryTranslations.hpp.

namespace kessal::vqx
{
/// Which side of a notary relationship a context describes.
enum class ConsensusType : std::uint8_t
{
    Error = 0,
    Server = 1,
    Client = 2,
    Peer = 3,
};

/// The outcome of the last message sent to a notary; a task succeeded exactly when it is MessageSuccess.
enum class LastReplyStatus : std::uint8_t
{
    Invalid = 0,
    None = 1,
    MessageSuccess = 2,
    MessageFailed = 3,
    Unknown = 4,
    NotSent = 5,
};

enum class ServerReplyType : std::uint8_t
{
    Error = 0,
    Activate = 1,
    Push = 255,
};

enum class ServerRequestType : std::uint8_t
{
    Error = 0,
    Activate = 1,
};
} // namespace kessal::vqx
