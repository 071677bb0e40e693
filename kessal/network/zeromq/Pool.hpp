#pragma once

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "kessal/network/zeromq/Context.internal.hpp"
#include "kessal/network/zeromq/Types.hpp"

namespace kessal::network::zeromq
{
/// What a poll thread needs of its pool. The thread-side calls run on the poll threads.
class Pool
{
public:
    using Receivers = std::vector<std::pair<Socket*, ReceiveCallback>>;

    [[nodiscard]] virtual auto Parent() const noexcept -> const internal::Context& = 0;
    /// Takes the start arguments queued for the batch.
    [[nodiscard]] virtual auto GetStartArgs(BatchID id) noexcept -> Receivers = 0;
    /// Takes the stop arguments queued for the batch and forgets the batch.
    [[nodiscard]] virtual auto GetStopArgs(BatchID id) noexcept -> std::set<void*> = 0;
    /// Runs the changes queued for the socket on the calling thread.
    virtual auto DoModify(socket::ID id) noexcept -> void = 0;
    /// The thread has left its loop and closed its control socket; nothing of it may be touched afterwards.
    virtual auto ReportShutdown(std::uint32_t index) noexcept -> void = 0;

    Pool() = default;
    Pool(const Pool&) = delete;
    Pool(Pool&&) = delete;
    auto operator=(const Pool&) -> Pool& = delete;
    auto operator=(Pool&&) -> Pool& = delete;

    virtual ~Pool() = default;
};
} // namespace kessal::network::zeromq
