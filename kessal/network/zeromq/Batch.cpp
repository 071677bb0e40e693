#include "kessal/network/zeromq/Batch.hpp"

#include <source_location>
#include <stdexcept>

#include "kessal/network/zeromq/Socket.internal.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::network::zeromq
{
Batch::Batch(BatchID id, const internal::Context& context, std::vector<socket::Type>&& types,
             std::string_view name) noexcept(false)
    : id_(id)
    , name_(name)
    , listen_callbacks_()
    , sockets_()
{
    sockets_.reserve(types.size());

    for (const auto type : types) {
        sockets_.emplace_back(context.MakeSocket(type));
    }
}

Batch::~Batch()
{
    while (false == sockets_.empty()) {
        sockets_.pop_back();
    }

    while (false == listen_callbacks_.empty()) {
        listen_callbacks_.pop_back();
    }
}

auto Batch::ClearCallbacks() noexcept -> void
{
    for (auto& callback : listen_callbacks_) {
        callback->Deactivate();
    }
}

Handle::Handle(std::shared_ptr<const internal::Context> context, std::shared_ptr<Batch> batch) noexcept
    : batch_([&]() -> Batch& {
        if (nullptr == batch) { util::assertion_failure(); }

        return *batch;
    }())
    , owner_(std::move(batch))
    , context_(std::move(context))
{
    if (nullptr == context_) { util::assertion_failure(); }
}

Handle::Handle(Handle&& rhs) noexcept
    : batch_(rhs.batch_)
    , owner_(std::move(rhs.owner_))
    , context_(std::move(rhs.context_))
{}

auto Handle::Release() noexcept -> void
{
    batch_.ClearCallbacks();
}

Handle::~Handle()
{
    if (nullptr != context_) {
        batch_.ClearCallbacks();
        context_->Stop(batch_.id_);
    }
}

auto BatchIndices::Add(Batch& batch) noexcept -> void
{
    try {
        const auto [list, added] = batch_index_.try_emplace(batch.id_);

        if (false == added) { util::assertion_failure(); }

        list->second.reserve(batch.sockets_.size());

        for (auto& socket : batch.sockets_) {
            const auto id = socket.ID();
            list->second.emplace_back(id);

            if (false == socket_index_.try_emplace(id, batch.id_, &socket).second) {
                util::assertion_failure();
            }
        }
    } catch (...) {
        util::assertion_failure();
    }
}

auto BatchIndices::Find(socket::ID id) const noexcept -> std::optional<BatchID>
{
    if (const auto i = socket_index_.find(id); socket_index_.end() != i) { return i->second.first; }

    return std::nullopt;
}

auto BatchIndices::StopArgs(BatchID id) const noexcept(false) -> std::set<void*>
{
    const auto batch = batch_index_.find(id);

    if (batch_index_.end() == batch) {
        throw std::runtime_error{"batch id " + std::to_string(id) + " not present index"};
    }

    auto out = std::set<void*>{};

    for (const auto socket : batch->second) {
        const auto i = socket_index_.find(socket);

        if (socket_index_.end() == i) {
            throw std::runtime_error{"socket id " + std::to_string(socket) + " not present index"};
        }

        out.emplace(i->second.second->Native());
    }

    return out;
}

auto BatchIndices::Stop(BatchID id, std::set<socket::ID>& out) noexcept -> void
{
    const auto batch = batch_index_.find(id);

    if (batch_index_.end() == batch) { return; }

    for (const auto socket : batch->second) {
        socket_index_.erase(socket);

        try {
            out.emplace(socket);
        } catch (...) {}
    }

    batch_index_.erase(batch);
}

auto BatchIndices::Lookup(socket::ID id) const noexcept -> std::optional<std::pair<BatchID, Socket*>>
{
    const auto i = socket_index_.find(id);

    if (socket_index_.end() == i) { return std::nullopt; }

    if (nullptr == i->second.second) { util::assertion_failure(); }

    return i->second;
}

auto BatchIndices::Shutdown() noexcept -> void
{
    batch_index_.clear();
    socket_index_.clear();
}

auto modify(Socket& socket, std::vector<ModifyCallback>& changes) noexcept -> void
{
    for (auto& change : changes) {
        if (false == static_cast<bool>(change)) { util::assertion_failure(); }

        try {
            change(socket);
        } catch (const std::exception& e) {
            util::LogError()(std::source_location::current())("exception while processing modify callback: ")(
                e.what())
                .Flush();
        } catch (...) {
            util::LogError()(std::source_location::current())(
                "unknown exception while processing modify callback")
                .Flush();
        }
    }
}
} // namespace kessal::network::zeromq
