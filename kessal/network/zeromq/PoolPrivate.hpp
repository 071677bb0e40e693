#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <shared_mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "kessal/core/Gatekeeper.hpp"
#include "kessal/network/zeromq/Batch.hpp"
#include "kessal/network/zeromq/Pool.hpp"
#include "kessal/network/zeromq/Socket.hpp"
#include "kessal/network/zeromq/ThreadPrivate.hpp"
#include "kessal/util/alloc/Logging.hpp"

namespace kessal::network::zeromq
{
/// The poll threads and every batch of the context. Batch id n runs on thread n modulo the thread count.
/// Starting, stopping and changing a batch travel as control messages to its thread, so none of them waits
/// for the thread. Public operations are called under the context's lock; the thread side runs on the poll
/// threads.
class PoolPrivate final : public Pool
{
public:
    [[nodiscard]] auto ActiveBatches() const noexcept(false) -> std::string;
    [[nodiscard]] auto Alloc(BatchID id) const noexcept -> std::pmr::memory_resource*;
    [[nodiscard]] auto BelongsToThreadPool(const std::thread::id& id) const noexcept -> bool;
    [[nodiscard]] auto MakeBatch(std::vector<socket::Type>&& types, std::string_view name) noexcept(false)
        -> Handle;
    [[nodiscard]] auto MakeBatch(BatchID id, std::vector<socket::Type>&& types,
                                 std::string_view name) noexcept(false) -> Handle;
    auto Modify(socket::ID id, ModifyCallback change) noexcept -> void;
    [[nodiscard]] auto PreallocateBatch() noexcept(false) -> BatchID;
    auto Shutdown() noexcept -> void;
    [[nodiscard]] auto Start(BatchID id, StartArgs&& args) noexcept -> zeromq::Thread*;
    auto Stop(BatchID id) noexcept -> void;
    [[nodiscard]] auto Thread(BatchID id) const noexcept -> zeromq::Thread*;
    [[nodiscard]] auto ThreadID(BatchID id) const noexcept -> std::thread::id;

    [[nodiscard]] auto Parent() const noexcept -> const internal::Context& final { return parent_; }
    [[nodiscard]] auto GetStartArgs(BatchID id) noexcept -> Receivers final;
    [[nodiscard]] auto GetStopArgs(BatchID id) noexcept -> std::set<void*> final;
    auto DoModify(socket::ID id) noexcept -> void final;
    auto ReportShutdown(std::uint32_t index) noexcept -> void final;

    /// Starts `count` poll threads. Allocation logs are written only when `debugAllocations` is set and
    /// `home` is not empty: then the folder <home>/alloc/batch is emptied and made again, and a folder that
    /// cannot be made leaves them off. Otherwise nothing under `home` is touched.
    PoolPrivate(std::shared_ptr<const internal::Context> context, std::uint32_t count,
                const std::filesystem::path& home, bool debugAllocations) noexcept(false);

    ~PoolPrivate() final;

private:
    struct Control
    {
        std::string endpoint_;
        std::mutex lock_;
        Socket socket_;
    };

    std::shared_ptr<const internal::Context> context_;
    const internal::Context& parent_;
    const std::uint32_t count_;
    const std::filesystem::path alloc_folder_;
    const bool debug_allocations_;
    std::atomic<std::int32_t> stopped_threads_;
    std::atomic<bool> running_;
    Gatekeeper gate_;
    // Held while Shutdown walks the control sockets, so the last thread's final stop cannot clear them
    // meanwhile.
    std::mutex shutdown_lock_;
    std::map<std::uint32_t, Control> control_sockets_;
    std::map<std::uint32_t, std::unique_ptr<ThreadPrivate>> threads_;
    mutable std::shared_mutex batches_lock_;
    std::unordered_map<BatchID, std::shared_ptr<Batch>> batches_;
    mutable std::shared_mutex indices_lock_;
    BatchIndices indices_;
    std::mutex start_args_lock_;
    std::map<BatchID, StartArgs> start_args_;
    std::mutex stop_args_lock_;
    std::map<BatchID, std::set<void*>> stop_args_;
    std::mutex modify_args_lock_;
    std::unordered_map<socket::ID, std::vector<ModifyCallback>> modify_args_;
    mutable std::mutex alloc_logs_lock_;
    std::map<BatchID, std::unique_ptr<util::alloc::Logging>> alloc_logs_;

    [[nodiscard]] auto index(BatchID id) const noexcept -> std::uint32_t
    {
        return static_cast<std::uint32_t>(id % count_);
    }
    auto send(std::uint32_t thread, Operation operation, std::uint64_t argument, bool withArgument) noexcept
        -> void;
};
} // namespace kessal::network::zeromq
