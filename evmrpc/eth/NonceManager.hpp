#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "evmrpc/common/utils/Result.hpp"

namespace redezevado::eth
{
/// The next nonce of one sending address on one network. Every client of the process that sends from the
/// address on that network (the chain client, its tokens) shares the same manager, so two sends made before
/// the first is mined take consecutive nonces.
class NonceManager
{
public:
    using Count = common::utils::Result<std::uint64_t, std::string>;
    using Send = common::utils::Result<std::string, std::string>;

    /// The manager of `address` (any letter case) on the network that `network` names.
    [[nodiscard]] static auto get(const std::string& network, const std::string& address)
        -> std::shared_ptr<NonceManager>;

    /// Runs one send with the next nonce: the larger of `pending_count` (the node's count including its
    /// pending transactions) and the nonce after this manager's last successful send. Sends from the address
    /// run one at a time; a failed send gives its nonce back.
    [[nodiscard]] auto send(const std::function<Count()>& pending_count,
                            const std::function<Send(std::uint32_t nonce)>& sign_and_broadcast) -> Send;

private:
    std::mutex lock_;
    std::uint64_t next_{0}; // guarded by lock_
};
} // namespace redezevado::eth
