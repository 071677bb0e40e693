#pragma once

#include <cstdint>
#include <string>

namespace redezevado::common::datatypes
{
enum class TransferDirection : std::uint32_t
{
    unknown = 0,
    incoming = 1,
    outgoing = 2,
    pending = 3,
    failed = 4,
};

/// A transfer as the application shows and stores it.
struct Transfer
{
    std::string tx_id;
    std::string memo;
    std::string amount; // ether as exact decimal text
    std::string timestamp;
    std::string block_hash;
    std::string from_account;
    std::string to_account;
    TransferDirection direction{TransferDirection::unknown};

    friend auto operator==(const Transfer&, const Transfer&) -> bool = default;
};
} // namespace redezevado::common::datatypes
