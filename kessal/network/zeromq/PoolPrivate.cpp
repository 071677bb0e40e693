#include "kessal/network/zeromq/PoolPrivate.hpp"

#include <iostream>
#include <source_location>
#include <stdexcept>
#include <system_error>
#include <tuple>

#include "kessal/network/zeromq/Message.hpp"
#include "kessal/network/zeromq/Socket.internal.hpp"
#include "kessal/network/zeromq/ZeroMQ.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/alloc/System.hpp"

namespace kessal::network::zeromq
{
namespace
{
auto report(std::string_view function, const std::exception& e) noexcept -> void
{
    util::LogError()(function)(": ")(e.what()).Flush();
}

// The folder of the allocation logs, emptied and made again, and only when they are asked for: a start
// without them never touches the data folder. A folder that cannot be made leaves the logs off, with an
// error line; the data folder itself is checked, and refused when unusable, by the library's start.
auto alloc_folder(const std::filesystem::path& home, bool debugAllocations) noexcept -> std::filesystem::path
{
    if (home.empty() || (false == debugAllocations)) { return {}; }

    try {
        auto folder = home / "alloc" / "batch";
        auto error = std::error_code{};
        // remove_all deletes a symbolic link itself, never what it points to.
        std::filesystem::remove_all(folder, error);

        if (false == static_cast<bool>(error)) { std::filesystem::create_directories(folder, error); }

        if (error) {
            util::LogError()(std::source_location::current())("allocation logs are off: ")(folder.string())(
                ": ")(error.message())
                .Flush();

            return {};
        }

        return folder;
    } catch (...) {
        return {};
    }
}
} // namespace

PoolPrivate::PoolPrivate(std::shared_ptr<const internal::Context> context, std::uint32_t count,
                         const std::filesystem::path& home, bool debugAllocations) noexcept(false)
    : context_(std::move(context))
    , parent_(*context_)
    , count_(std::max<std::uint32_t>(count, 1u))
    , alloc_folder_(alloc_folder(home, debugAllocations))
    , debug_allocations_(debugAllocations && (false == alloc_folder_.empty()))
    , stopped_threads_(0)
    , running_(true)
    , gate_()
    , shutdown_lock_()
    , control_sockets_()
    , threads_()
    , batches_lock_()
    , batches_()
    , indices_lock_()
    , indices_()
    , start_args_lock_()
    , start_args_()
    , stop_args_lock_()
    , stop_args_()
    , modify_args_lock_()
    , modify_args_()
    , alloc_logs_lock_()
    , alloc_logs_()
{
    if (debug_allocations_) { std::cout << "writing log files for allocator debugging\n"; }

    for (auto n = std::uint32_t{0}; n < count_; ++n) {
        auto endpoint = MakeArbitraryInproc();
        auto [control, added] = control_sockets_.try_emplace(n);

        if (false == added) { util::broken_invariant("each thread of the pool has one control socket"); }

        auto& entry = control->second;
        entry.endpoint_ = std::move(endpoint);
        entry.socket_ = parent_.MakeSocket(socket::Type::Push);
        {
            auto lock = std::lock_guard{entry.lock_};

            if (false == entry.socket_.Bind(entry.endpoint_)) {
                util::broken_invariant_stream()("failed to bind the control socket of pool thread ")(n)
                    .Abort();
            }
        }

        if (false == threads_.contains(n)) {
            threads_.emplace(n, std::make_unique<ThreadPrivate>(n, *this, entry.endpoint_));
        }
    }

    util::LogConsole()(" * actor scheduler initialized with ")(count_)(" threads").Flush();
}

PoolPrivate::~PoolPrivate() = default;

auto PoolPrivate::send(std::uint32_t thread, Operation operation, std::uint64_t argument,
                       bool withArgument) noexcept -> void
{
    try {
        auto message = tagged_message(&operation, sizeof(operation), true);

        if (withArgument) { message.AddFrame(&argument, sizeof(argument)); }

        auto& control = control_sockets_.at(thread);
        auto lock = std::lock_guard{control.lock_};
        control.socket_.Internal().Send(std::move(message), std::source_location::current(), true);
    } catch (...) {}
}

auto PoolPrivate::ActiveBatches() const noexcept(false) -> std::string
{
    auto lock = std::shared_lock{batches_lock_};

    if (batches_.empty()) { return "no batches"; }

    auto out = std::string{"batches:\n"};

    for (const auto& [id, batch] : batches_) {
        out.append("ID: ").append(std::to_string(id)).append(", Name: ").append(batch->name_).append("\n");
    }

    return out;
}

auto PoolPrivate::Alloc(BatchID id) const noexcept -> std::pmr::memory_resource*
{
    auto lock = std::lock_guard{alloc_logs_lock_};

    if (const auto i = alloc_logs_.find(id); alloc_logs_.end() != i) { return i->second.get(); }

    // A batch made with an id the pool did not hand out allocates from the system.
    return util::alloc::System();
}

auto PoolPrivate::BelongsToThreadPool(const std::thread::id& id) const noexcept -> bool
{
    for (const auto& [n, thread] : threads_) {
        if (thread->ID() == id) { return true; }
    }

    return false;
}

auto PoolPrivate::PreallocateBatch() noexcept(false) -> BatchID
{
    const auto id = GetBatchID();
    auto file =
        alloc_folder_.empty() ? std::filesystem::path{} : alloc_folder_ / (std::to_string(id) + ".csv");
    auto lock = std::lock_guard{alloc_logs_lock_};

    if (false == alloc_logs_.contains(id)) {
        alloc_logs_.emplace(id, std::make_unique<util::alloc::Logging>(std::move(file), debug_allocations_,
                                                                       util::alloc::System()));
    }

    return id;
}

auto PoolPrivate::MakeBatch(std::vector<socket::Type>&& types, std::string_view name) noexcept(false)
    -> Handle
{
    return MakeBatch(PreallocateBatch(), std::move(types), name);
}

auto PoolPrivate::MakeBatch(BatchID id, std::vector<socket::Type>&& types,
                            std::string_view name) noexcept(false) -> Handle
{
    auto batch = std::make_shared<Batch>(id, parent_, std::move(types), name);
    {
        auto lock = std::unique_lock{batches_lock_};

        if (false == batches_.try_emplace(id, batch).second) { util::assertion_failure(); }
    }
    {
        auto lock = std::unique_lock{indices_lock_};
        indices_.Add(*batch);
    }

    return Handle{context_, std::move(batch)};
}

auto PoolPrivate::Start(BatchID id, StartArgs&& args) noexcept -> zeromq::Thread*
{
    const auto ticket = gate_.get();

    if (ticket) { return nullptr; }

    try {
        {
            auto lock = std::lock_guard{start_args_lock_};

            if (start_args_.contains(id)) { throw std::runtime_error{"batch already added"}; }

            start_args_.emplace(id, std::move(args));
        }
        send(index(id), Operation::AddBatch, id, true);

        return threads_.at(index(id)).get();
    } catch (const std::exception& e) {
        report("zeromq::Thread *kessal::network::zeromq::PoolPrivate::Start(BatchID, StartArgs &&)", e);

        return nullptr;
    }
}

auto PoolPrivate::Stop(BatchID id) noexcept -> void
{
    // Held through the send, so that the final stop cannot remove the control socket meanwhile.
    const auto ticket = gate_.get();

    if (ticket) { return; }

    try {
        auto sockets = [&] {
            auto lock = std::shared_lock{indices_lock_};

            return indices_.StopArgs(id);
        }();
        {
            auto lock = std::lock_guard{stop_args_lock_};

            if (stop_args_.contains(id)) { throw std::runtime_error{"failed queue socket list"}; }

            stop_args_.emplace(id, std::move(sockets));
        }
        send(index(id), Operation::RemoveBatch, id, true);
    } catch (const std::exception& e) {
        report("void kessal::network::zeromq::PoolPrivate::Stop(BatchID)", e);
    }
}

auto PoolPrivate::Modify(socket::ID id, ModifyCallback change) noexcept -> void
{
    const auto ticket = gate_.get();

    if (ticket) { return; }

    try {
        const auto batch = [&] {
            auto lock = std::shared_lock{indices_lock_};

            return indices_.Find(id);
        }();

        if (false == batch.has_value()) {
            throw std::runtime_error{"socket id " + std::to_string(id) +
                                     " is not associated with any batches"};
        }

        {
            auto lock = std::lock_guard{modify_args_lock_};
            modify_args_[id].emplace_back(std::move(change));
        }
        send(index(*batch), Operation::ChangeSocket, id, true);
    } catch (const std::exception& e) {
        report("void kessal::network::zeromq::PoolPrivate::Modify(socket::ID, ModifyCallback)", e);
    }
}

auto PoolPrivate::Shutdown() noexcept -> void
{
    if (false == running_.exchange(false)) { return; }

    gate_.shutdown();
    auto lock = std::lock_guard{shutdown_lock_};

    for (auto& [n, control] : control_sockets_) {
        send(n, Operation::Shutdown, 0u, false);
    }
}

auto PoolPrivate::Thread(BatchID id) const noexcept -> zeromq::Thread*
{
    if (const auto i = threads_.find(index(id)); threads_.end() != i) { return i->second.get(); }

    return &zeromq::Thread::Blank();
}

auto PoolPrivate::ThreadID(BatchID id) const noexcept -> std::thread::id
{
    return Thread(id)->ID();
}

auto PoolPrivate::GetStartArgs(BatchID id) noexcept -> Receivers
{
    auto out = Receivers{};
    auto args = StartArgs{};
    {
        auto lock = std::lock_guard{start_args_lock_};
        const auto i = start_args_.find(id);

        if (start_args_.end() == i) { return out; }

        args = std::move(i->second);
        start_args_.erase(i);
    }

    try {
        out.reserve(args.size());

        for (auto& [socket, pointer, callback] : args) {
            out.emplace_back(pointer, std::move(callback));
        }
    } catch (...) {
        util::assertion_failure();
    }

    return out;
}

auto PoolPrivate::GetStopArgs(BatchID id) noexcept -> std::set<void*>
{
    auto out = std::set<void*>{};
    {
        auto lock = std::lock_guard{stop_args_lock_};

        if (auto i = stop_args_.find(id); stop_args_.end() != i) {
            out.swap(i->second);
            stop_args_.erase(i);
        }
    }

    auto sockets = std::set<socket::ID>{};
    {
        auto lock = std::unique_lock{indices_lock_};
        indices_.Stop(id, sockets);
    }
    {
        auto lock = std::lock_guard{modify_args_lock_};

        for (const auto socket : sockets) {
            modify_args_.erase(socket);
        }
    }

    auto released = std::shared_ptr<Batch>{};
    {
        auto lock = std::unique_lock{batches_lock_};

        if (auto i = batches_.find(id); batches_.end() != i) {
            released = std::move(i->second);
            batches_.erase(i);
        }
    }
    // When the handle is gone already, the batch and its sockets end here, outside the lock.
    released.reset();
    {
        auto lock = std::lock_guard{alloc_logs_lock_};

        if (auto i = alloc_logs_.find(id); alloc_logs_.end() != i) { i->second->close(); }
    }

    return out;
}

auto PoolPrivate::DoModify(socket::ID id) noexcept -> void
{
    auto* socket = static_cast<Socket*>(nullptr);
    // Keeps the batch, and so the socket, alive while the changes run.
    auto batch = std::shared_ptr<Batch>{};
    auto changes = std::vector<ModifyCallback>{};
    auto missing = std::string_view{};
    {
        const auto ticket = gate_.get();

        if (ticket) { return; }

        auto owner = BatchID{};
        {
            auto indices = std::shared_lock{indices_lock_};

            if (const auto found = indices_.Lookup(id); found.has_value()) {
                std::tie(owner, socket) = *found;
                auto args = std::lock_guard{modify_args_lock_};

                if (auto i = modify_args_.find(id); modify_args_.end() != i) {
                    changes.swap(i->second);
                    modify_args_.erase(i);
                } else {
                    missing = " does not have any modify callbacks to execute";
                }
            } else {
                missing = " not present index";
            }
        }

        if (missing.empty()) {
            auto lock = std::shared_lock{batches_lock_};

            if (const auto i = batches_.find(owner); batches_.end() != i) { batch = i->second; }
        }
    }

    if (false == missing.empty()) {
        util::LogError()(std::source_location::current())("socket id ")(id)(missing).Flush();

        return;
    }

    // No lock of the pool is held here: a change, or a callback it calls, may ask for further changes, which
    // arrive as control messages of their own and run after these.
    modify(*socket, changes);
}

auto PoolPrivate::ReportShutdown(std::uint32_t index) noexcept -> void
{
    if (auto i = control_sockets_.find(index); control_sockets_.end() != i) {
        auto lock = std::lock_guard{i->second.lock_};
        i->second.socket_.Internal().Close();
    }

    // Read before counting this thread: once it is counted the last thread may end the pool.
    const auto count = static_cast<std::int32_t>(count_);

    if (++stopped_threads_ != count) { return; }

    // Shutdown may still be walking the control sockets.
    {
        auto wait = std::lock_guard{shutdown_lock_};
    }

    auto batches = decltype(batches_){};
    {
        auto lock = std::unique_lock{batches_lock_};
        batches.swap(batches_);
    }
    batches.clear();
    {
        auto lock = std::unique_lock{indices_lock_};
        indices_.Shutdown();
    }
    {
        auto lock = std::lock_guard{start_args_lock_};
        start_args_.clear();
    }
    {
        auto lock = std::lock_guard{stop_args_lock_};
        stop_args_.clear();
    }
    {
        auto lock = std::lock_guard{modify_args_lock_};
        modify_args_.clear();
    }

    // The threads' objects go now, the caller's own included; it touches nothing of itself afterwards.
    threads_.clear();
    control_sockets_.clear();
    // The very last step: the context, and this pool inside it, may end right here.
    auto context = std::move(context_);
    context.reset();
}
} // namespace kessal::network::zeromq
