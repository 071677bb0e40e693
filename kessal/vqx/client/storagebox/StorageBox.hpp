#pragma once

#include <cstdint>

namespace kessal::vqx::client::storagebox
{
/// The box of a nym's storage that an activity or workflow item sits in. Stored as this one byte; the
/// printed names come from kessal::vqx::client::print (kessal/protobuf/NotaryTranslations.hpp).
enum class StorageBox : std::uint8_t
{
    SENTPEERREQUEST = 0,
    INCOMINGPEERREQUEST = 1,
    SENTPEERREPLY = 2,
    INCOMINGPEERREPLY = 3,
    FINISHEDPEERREQUEST = 4,
    FINISHEDPEERREPLY = 5,
    PROCESSEDPEERREQUEST = 6,
    PROCESSEDPEERREPLY = 7,
    MAILINBOX = 8,
    MAILOUTBOX = 9,
    BLOCKCHAIN = 10,
    RESERVED_11 = 11,
    INCOMINGCHEQUE = 12,
    OUTGOINGCHEQUE = 13,
    OUTGOINGTRANSFER = 14,
    INCOMINGTRANSFER = 15,
    INTERNALTRANSFER = 16,
    PENDING_SEND = 253,
    DRAFT = 254,
    UNKNOWN = 255,
};
} // namespace kessal::vqx::client::storagebox
