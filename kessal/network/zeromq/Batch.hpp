#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "kessal/network/zeromq/Context.internal.hpp"
#include "kessal/network/zeromq/ListenCallback.hpp"
#include "kessal/network/zeromq/Socket.hpp"
#include "kessal/network/zeromq/Types.hpp"

namespace kessal::network::zeromq
{
/// A named group of sockets, made together, that one poll thread serves. Its owner addresses the sockets by
/// their position; once started they are used only on the batch's poll thread.
class Batch
{
public:
    const BatchID id_;
    const std::string name_;
    std::vector<std::unique_ptr<ListenCallback>> listen_callbacks_;
    std::vector<Socket> sockets_;

    /// Deactivates every listen callback; the sockets keep running. Any thread.
    auto ClearCallbacks() noexcept -> void;

    /// One socket per type from the context, in order.
    Batch(BatchID id, const internal::Context& context, std::vector<socket::Type>&& types,
          std::string_view name) noexcept(false);
    Batch(const Batch&) = delete;
    Batch(Batch&&) = delete;
    auto operator=(const Batch&) -> Batch& = delete;
    auto operator=(Batch&&) -> Batch& = delete;

    /// Sockets go last to first, then the listen callbacks.
    ~Batch();
};

/// The owner's grip on one batch. Dropping it deactivates the callbacks and has the context stop the batch.
class Handle
{
public:
    Batch& batch_;

    /// Deactivates the callbacks only; the handle still stops the batch when it goes.
    auto Release() noexcept -> void;

    /// Both must be present; a missing one ends the process.
    Handle(std::shared_ptr<const internal::Context> context, std::shared_ptr<Batch> batch) noexcept;
    Handle(const Handle&) = delete;
    Handle(Handle&& rhs) noexcept;
    auto operator=(const Handle&) -> Handle& = delete;
    auto operator=(Handle&&) -> Handle& = delete;

    ~Handle();

private:
    std::shared_ptr<Batch> owner_;
    std::shared_ptr<const internal::Context> context_;
};

/// The pool's lookup tables between batches and their sockets. Not synchronised: the pool guards it.
class BatchIndices
{
public:
    /// Registers a batch and its sockets; a repeated batch or socket id ends the process.
    auto Add(Batch& batch) noexcept -> void;
    [[nodiscard]] auto Find(socket::ID id) const noexcept -> std::optional<BatchID>;
    /// The native handles of the batch's sockets. Throws "batch id N not present index" or
    /// "socket id N not present index".
    [[nodiscard]] auto StopArgs(BatchID id) const noexcept(false) -> std::set<void*>;
    /// Unregisters the batch, adding the ids of its sockets to `out`.
    auto Stop(BatchID id, std::set<socket::ID>& out) noexcept -> void;
    /// The batch and the socket of a socket id.
    [[nodiscard]] auto Lookup(socket::ID id) const noexcept -> std::optional<std::pair<BatchID, Socket*>>;
    auto Shutdown() noexcept -> void;

private:
    std::unordered_map<BatchID, std::vector<socket::ID>> batch_index_;
    std::unordered_map<socket::ID, std::pair<BatchID, Socket*>> socket_index_;
};

/// Runs the changes in order; one that throws is logged and the next still runs.
auto modify(Socket& socket, std::vector<ModifyCallback>& changes) noexcept -> void;
} // namespace kessal::network::zeromq
