#pragma once

#include <chrono>

#include "evmrpc/common/datatypes/Endpoint2.hpp"
#include "evmrpc/common/datatypes/Logger.hpp"
#include "evmrpc/common/datatypes/NetworkType.hpp"
#include "evmrpc/common/rpc/Network.hpp"

namespace redezevado::eth::data
{
/// Everything one Ethereum client needs: its node provider, its block explorer, the network they serve and
/// the logger all its operations write to (shared by every copy).
struct Configuration
{
    common::datatypes::Endpoint2 node;
    common::datatypes::Endpoint2 explorer;
    common::datatypes::NetworkType network{common::datatypes::NetworkType::incorrect};
    common::datatypes::Logger logger;
    /// The longest one HTTPS exchange with either endpoint may take.
    std::chrono::milliseconds request_timeout{common::rpc::default_request_timeout};
};
} // namespace redezevado::eth::data
