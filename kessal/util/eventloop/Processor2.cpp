#include "kessal/util/eventloop/Processor2.hpp"

#include <boost/system/error_code.hpp>

#include <exception>
#include <source_location>
#include <stdexcept>
#include <thread>
#include <utility>

#include "kessal/api/session/Basic.hpp"
#include "kessal/core/AsioError.hpp"
#include "kessal/network/zeromq/Context.internal.hpp"
#include "kessal/network/zeromq/ListenCallback.hpp"
#include "kessal/network/zeromq/Socket.internal.hpp"
#include "kessal/network/zeromq/ZeroMQ.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/WorkType.hpp"
#include "kessal/util/alloc/System.hpp"
#include "kessal/util/alloc/ThreadPool.hpp"

namespace kessal::util::eventloop
{
namespace zmq = network::zeromq;

namespace
{
constexpr auto init_type_ = std::uint16_t{65527};
constexpr auto shutdown_type_ = std::uint16_t{0};
constexpr auto complete_type_ = std::uint16_t{65472};
constexpr auto state_waiting_ = 0;
constexpr auto state_running_ = 1;
constexpr auto state_stopped_ = 2;
// Pull (loopback receiver) and subscribe come first in the batch, push (loopback sender) last.
constexpr auto batch_fixed_ = std::size_t{3};

auto batch_types(std::span<const zmq::socket::Type> internal,
                 std::span<const zmq::socket::Type> external) noexcept(false)
    -> std::vector<zmq::socket::Type>
{
    auto out = std::vector<zmq::socket::Type>{zmq::socket::Type::Pull, zmq::socket::Type::Subscribe};
    out.insert(out.end(), internal.begin(), internal.end());
    out.insert(out.end(), external.begin(), external.end());
    out.emplace_back(zmq::socket::Type::Push);

    return out;
}

auto external_range(std::size_t internal, std::size_t external) noexcept(false)
    -> std::unordered_set<SocketIndex>
{
    auto out = std::unordered_set<SocketIndex>{};

    for (auto i = std::size_t{0}; i < external; ++i) {
        out.emplace(first_requested_index_ + internal + i);
    }

    return out;
}

auto scratch_strategy(alloc::ThreadPool& scratch) noexcept -> alloc::Strategy
{
    return {alloc::Default{alloc::System()}, alloc::Default{&scratch}};
}

auto index_text(SocketIndex index) noexcept(false) -> std::string
{
    return std::to_string(index);
}
} // namespace

ParsedMessage::ParsedMessage(SocketIndex index, zmq::Message&& message) noexcept
    : message_(std::move(message))
    , index_(index)
    , type_()
    , init_(false)
    , shutdown_(false)
    , complete_(false)
{
    const auto body = message_.Payload();

    if ((false == body.empty()) && (sizeof(std::uint16_t) == body[0].size())) {
        const auto type = body[0].as<std::uint16_t>();
        type_ = type;
        init_ = (init_type_ == type);
        shutdown_ = (shutdown_type_ == type);
        complete_ = (complete_type_ == type);
    }
}

Processor2::Processor2(const api::session::Basic& api, std::shared_ptr<EventLoop> loop,
                       std::span<const std::string> shutdownEndpoints, zmq::BatchID batch) noexcept(false)
    : api_(api)
    , loop_(std::move(loop))
    , name_(loop_->Description())
    , shutdown_endpoints_(shutdownEndpoints.begin(), shutdownEndpoints.end())
    , internal_count_(loop_->RequestedInternalSockets().size())
    , external_count_(loop_->RequestedExternalSockets().size())
    , external_indices_(external_range(internal_count_, external_count_))
    , loopback_lock_()
    , loopback_(api.ZeroMQ().MakeSocket(zmq::socket::Type::Push))
    , handle_(std::in_place,
              api.ZeroMQ().MakeBatch(
                  batch, batch_types(loop_->RequestedInternalSockets(), loop_->RequestedExternalSockets()),
                  name_))
    , sockets_()
    , asio_timers_()
    , timers_()
    , requested_()
    , endpoint_sockets_()
    , send_sockets_()
    , outgoing_()
    , state_(state_waiting_)
    , task_running_(false)
    , queue_(std::make_shared<Queue>())
    , task_manager_()
    , me_()
    , thread_(nullptr)
    , stopped_lock_()
    , stopped_cv_()
    , stopped_(false)
{
    auto& all = handle_->batch_.sockets_;
    util::require((internal_count_ + external_count_ + batch_fixed_) == all.size());
    const auto requested = internal_count_ + external_count_;

    for (auto i = SocketIndex{0}; i < (first_requested_index_ + requested); ++i) {
        sockets_.emplace_back(eventloop::Socket{i});
    }

    for (auto i = TimerIndex{0}; i < loop_->RequestedTimerCount(); ++i) {
        asio_timers_.emplace_back(api_.GetTimer());
        timers_.emplace_back(eventloop::Timer{i});
    }

    endpoint_sockets_.emplace(subscribe_socket_index_, &subscribe());
    send_sockets_.emplace(loopback_index_, &push());

    for (auto i = std::size_t{0}; i < requested; ++i) {
        const auto index = first_requested_index_ + i;
        auto* socket = &all[2u + i];
        requested_.emplace(index, socket);
        endpoint_sockets_.emplace(index, socket);

        if (socket->CanTransmit()) { send_sockets_.emplace(index, socket); }
    }
}

Processor2::~Processor2()
{
    // Armed timers hold the processor, so none can fire into a destroyed one.
    for (auto& timer : asio_timers_) {
        timer.Cancel();
    }
}

auto Processor2::Make(const api::session::Basic& api, std::shared_ptr<EventLoop> loop,
                      std::span<const std::string> shutdownEndpoints) noexcept -> std::shared_ptr<Processor2>
{
    if (nullptr == loop) { return {}; }

    auto out = std::shared_ptr<Processor2>{};

    try {
        const auto batch = api.ZeroMQ().PreallocateBatch();

        if (zmq::internal::Context::invalid_batch_ == batch) {
            throw std::runtime_error{"no ZeroMQ context"};
        }

        out.reset(new Processor2(api, loop, shutdownEndpoints, batch));
    } catch (const std::exception& e) {
        LogError()(loop->Description())(" event loop initialization error: ")(e.what()).Flush();

        return {};
    }

    if (false == out->init(out)) { return {}; }

    return out;
}

auto Processor2::pull() noexcept -> ZSocket&
{
    return handle_->batch_.sockets_.front();
}

auto Processor2::push() noexcept -> ZSocket&
{
    return handle_->batch_.sockets_.back();
}

auto Processor2::subscribe() noexcept -> ZSocket&
{
    return handle_->batch_.sockets_[1];
}

auto Processor2::BatchID() const noexcept -> zmq::BatchID
{
    return handle_->batch_.id_;
}

auto Processor2::IsStopped() const noexcept -> bool
{
    auto lock = util::Lock{stopped_lock_};

    return stopped_;
}

auto Processor2::init(std::shared_ptr<Processor2> me) noexcept -> bool
{
    util::require(nullptr != me);
    me_ = std::move(me);
    const auto here = std::source_location::current();

    try {
        if (false == subscribe().Internal().ClearSubscriptions(here)) {
            throw std::runtime_error{"failed to setup subscribe socket"};
        }

        for (const auto index : external_indices_) {
            if (false == requested_.at(index)->Internal().SetExposedUntrusted(here)) {
                throw std::runtime_error{"failed to configure external socket"};
            }
        }

        {
            auto scratch = alloc::ThreadPool{};
            const auto all = std::span{sockets_};
            const auto ok = loop_->Run(api_, state::PreInit{this}, sockets_[subscribe_socket_index_],
                                       all.subspan(first_requested_index_, internal_count_),
                                       all.subspan(first_requested_index_ + internal_count_, external_count_),
                                       scratch_strategy(scratch));

            if (false == ok) { throw std::runtime_error{"socket configuration failed"}; }
        }

        const auto endpoint = zmq::MakeArbitraryInproc();

        for (const auto& notice : shutdown_endpoints_) {
            if (false == subscribe().Connect(notice)) {
                throw std::runtime_error{"failed to connect subscribe socket to shutdown endpoint " + notice};
            }
        }

        if (false == pull().Bind(endpoint)) {
            throw std::runtime_error{"failed to bind loopback socket to endpoint " + endpoint};
        }

        if (false == push().Connect(endpoint)) {
            throw std::runtime_error{"failed to connect loopback socket to endpoint " + endpoint};
        }

        {
            auto lock = util::Lock{loopback_lock_};

            if (false == loopback_.Connect(endpoint)) {
                throw std::runtime_error{"failed to connect guarded loopback socket to endpoint " + endpoint};
            }
        }

        auto receivers = std::vector<std::pair<SocketIndex, ZSocket*>>{
            {loopback_index_, &pull()}, {subscribe_socket_index_, &subscribe()}};

        for (const auto& [index, socket] : requested_) {
            if (socket->CanReceive()) { receivers.emplace_back(index, socket); }
        }

        auto& callbacks = handle_->batch_.listen_callbacks_;
        const auto before = callbacks.size();
        auto args = zmq::StartArgs{};
        // The callbacks belong to the batch, which may outlive the processor by a little: they reach it
        // through a weak reference.
        const auto weak = std::weak_ptr<Processor2>{me_};

        for (const auto& [index, socket] : receivers) {
            callbacks.emplace_back(zmq::ListenCallback::Factory([weak, index](zmq::Message&& message) {
                if (auto self = weak.lock(); nullptr != self) { self->receive(index, std::move(message)); }
            }));
            auto* callback = callbacks.back().get();
            args.emplace_back(socket->ID(), socket,
                              [callback](zmq::Message&& message) { callback->Process(std::move(message)); });
        }

        util::require((callbacks.size() - before) == receivers.size());
        thread_ = api_.ZeroMQ().Start(handle_->batch_.id_, std::move(args));

        if (nullptr == thread_) { throw std::runtime_error{"failed to register in communication thread"}; }

        if (false == send_loopback(init_type_)) {
            throw std::runtime_error{"failed to transmit initialization message"};
        }

        return true;
    } catch (const std::exception& e) {
        LogError()(name_)(" event loop initialization error: ")(e.what()).Flush();
        stop_members();

        return false;
    }
}

auto Processor2::send_loopback(std::uint16_t type) noexcept -> bool
{
    try {
        return send_loopback(zmq::tagged_message(&type, sizeof(type), true));
    } catch (...) {
        return false;
    }
}

auto Processor2::send_loopback(zmq::Message&& message) noexcept -> bool
{
    auto lock = util::Lock{loopback_lock_};

    return loopback_.Internal().SendDeferred(std::move(message), std::source_location::current(), true);
}

auto Processor2::receive(SocketIndex index, zmq::Message&& message) noexcept -> void
{
    if (state_stopped_ == state_) { return; }

    auto scratch = alloc::ThreadPool{};
    const auto alloc = scratch_strategy(scratch);

    try {
        auto parsed = ParsedMessage{index, std::move(message)};
        const auto external = external_indices_.contains(index);

        if (state_waiting_ == state_) {
            if (false == parsed.init_) {
                queue_->messages_.emplace_back(std::move(parsed));
            } else if (external) {
                LogError()(name_)(": received internal init message on external socket ")(index).Flush();
            } else {
                queue_->first_time_init_ = true;
                state_ = state_running_;
                util::require(start_task());
            }

            return;
        }

        if (parsed.init_) {
            LogError()(name_)(": received redundant init message on socket ")(index).Flush();
        } else if (parsed.shutdown_) {
            if (external) {
                LogError()(name_)(": received internal shutdown message on external socket ")(index).Flush();
            } else {
                shutdown(alloc);

                return;
            }
        } else if (parsed.complete_) {
            if (external) {
                LogError()(name_)(": received internal task complete message on external socket ")(index)
                    .Flush();
            } else {
                finish_run(alloc);
            }
        } else {
            queue_->messages_.emplace_back(std::move(parsed));
        }

        if (state_stopped_ != state_) { start_task(); }
    } catch (const std::exception& e) {
        LogError()(name_)(": ")(e.what()).Flush();
    }
}

auto Processor2::start_task() noexcept -> bool
{
    util::require((nullptr != me_) && (nullptr != queue_));

    if (task_running_ || (false == queue_->HasWork())) { return false; }

    util::require(task_manager_.StartIfNotRunning());
    task_running_ = true;
    auto queue = std::exchange(queue_, std::make_shared<Queue>());
    const auto queued = api_.RunJob([me = me_, queue](alloc::Strategy alloc) {
        me->run_task(*queue, alloc);
        me->task_manager_.TaskFinished();
        me->send_loopback(complete_type_);
    });

    if (false == queued) {
        LogError()(name_)(": failed to start background task").Flush();
        task_manager_.TaskFinished();
        task_running_ = false;
        queue_ = std::move(queue);

        return false;
    }

    return true;
}

auto Processor2::run_task(Queue& queue, alloc::Strategy alloc) noexcept -> void
{
    auto stop = false;

    try {
        if (queue.first_time_init_) { stop = (false == loop_->Run(api_, state::Init{this}, alloc)); }

        if ((false == stop) && (false == queue.messages_.empty())) {
            stop = (false == loop_->Run(api_, state::Prepare{this}, alloc));

            for (auto i = queue.messages_.begin(); (false == stop) && (i != queue.messages_.end()); ++i) {
                stop = (false == loop_->Run(api_, state::ProcessMessage{this}, i->index_, i->type_,
                                            std::move(i->message_), alloc));
            }

            if (false == stop) { stop = (false == loop_->Run(api_, state::Finish{this}, alloc)); }
        }
    } catch (const std::exception& e) {
        LogError()(name_)(": exception during message processing: ")(e.what()).Flush();
        stop = true;
    }

    if (stop) { send_loopback(shutdown_type_); }
}

auto Processor2::finish_run(alloc::Strategy alloc) noexcept -> void
{
    task_manager_.Wait();
    task_running_ = false;

    try {
        send_outgoing();
    } catch (const std::exception& e) {
        LogError()(name_)(": exception while sending queued messages: ")(e.what()).Flush();
        shutdown(alloc);

        return;
    }

    try {
        if (false == loop_->Run(api_, state::Reset{this}, alloc)) { shutdown(alloc); }
    } catch (const std::exception& e) {
        LogError()(name_)(": exception while processing reset function: ")(e.what()).Flush();
        shutdown(alloc);
    }
}

auto Processor2::shutdown(alloc::Strategy alloc) noexcept -> void
{
    if (state_stopped_ == state_) { return; }

    state_ = state_stopped_;
    task_manager_.Wait();

    try {
        loop_->Run(api_, state::Shutdown{this}, alloc);
    } catch (const std::exception& e) {
        LogError()(name_)(": exception while processing shutdown function: ")(e.what()).Flush();
    }

    try {
        send_outgoing();
    } catch (const std::exception& e) {
        LogError()(name_)(": exception while sending queued messages: ")(e.what()).Flush();
    }

    stop_members();
}

auto Processor2::stop_members() noexcept -> void
{
    state_ = state_stopped_;

    for (auto& timer : asio_timers_) {
        timer.Cancel();
    }

    if (handle_.has_value()) { handle_->Release(); }

    {
        // Notified under the lock: a thread woken in Stop may let go of this object as soon as it can lock.
        auto lock = util::Lock{stopped_lock_};
        stopped_ = true;
        stopped_cv_.notify_all();
    }
    // Last: this may be the final reference when the owner has already let go.
    auto me = std::move(me_);
    loop_.reset();
}

auto Processor2::Stop(std::chrono::milliseconds limit) noexcept -> bool
{
    if (IsStopped()) { return true; }

    send_loopback(shutdown_type_);

    if (api_.ZeroMQ().ThreadID(BatchID()) == std::this_thread::get_id()) { return false; }

    const auto deadline = std::chrono::steady_clock::now() + limit;
    auto lock = util::Lock{stopped_lock_};

    while (false == stopped_) {
        const auto now = std::chrono::steady_clock::now();

        if (now >= deadline) { return false; }

        stopped_cv_.wait_for(lock, deadline - now);
    }

    return true;
}

auto Processor2::send_outgoing() noexcept(false) -> void
{
    for (auto i = outgoing_.begin(); i != outgoing_.end(); i = outgoing_.erase(i)) {
        auto& [index, messages] = *i;
        const auto socket = send_sockets_.find(index);
        util::require(send_sockets_.end() != socket);

        while (false == messages.empty()) {
            auto message = std::move(messages.front());
            messages.pop_front();
            transmit(index, *socket->second, std::move(message));
        }
    }
}

auto Processor2::transmit(SocketIndex index, ZSocket& socket, zmq::Message&& message) noexcept(false) -> void
{
    const auto here = std::source_location::current();

    if (external_indices_.contains(index)) {
        if (false == socket.Internal().SendExternal(std::move(message), here, false)) {
            throw std::runtime_error{"failed to send outgoing message on external socket " +
                                     index_text(index)};
        }
    } else if (false == socket.Internal().SendDeferred(std::move(message), here, false)) {
        throw std::runtime_error{"failed to send outgoing message on internal socket " + index_text(index)};
    }
}

auto Processor2::SendQueued(SocketIndex index, zmq::Message&& message) noexcept(false) -> void
{
    const auto i = send_sockets_.find(index);

    if (send_sockets_.end() == i) {
        throw std::out_of_range{"socket at index " + index_text(index) +
                                " is not capable of sending outgoing messages"};
    }

    auto& socket = *i->second;

    if (socket.CanReceive()) {
        outgoing_[index].emplace_back(std::move(message));
    } else {
        transmit(index, socket, std::move(message));
    }
}

auto Processor2::socket_at(SocketIndex index) noexcept(false) -> ZSocket&
{
    const auto i = endpoint_sockets_.find(index);

    if (endpoint_sockets_.end() == i) {
        throw std::out_of_range{"socket at index " + index_text(index) +
                                " is not capable of endpoint modification operations"};
    }

    return *i->second;
}

auto Processor2::require_reachable(SocketIndex index, const std::string& endpoint) const noexcept(false)
    -> void
{
    // Internal sockets stay inside the process.
    if ((false == external_indices_.contains(index)) &&
        ((endpoint.size() <= 8u) || (false == endpoint.starts_with("inproc://")))) {
        throw std::invalid_argument{"internal socket " + index_text(index) +
                                    " is not allowed to connect or bind to endpoint " + endpoint};
    }
}

auto Processor2::Bind(SocketIndex index, std::string_view endpoint) noexcept(false) -> void
{
    auto& socket = socket_at(index);
    const auto text = std::string{endpoint};
    require_reachable(index, text);

    if (false == socket.Bind(text)) {
        throw std::invalid_argument{"failed to bind socket " + index_text(index) + " to endpoint " + text};
    }
}

auto Processor2::Connect(SocketIndex index, std::string_view endpoint) noexcept(false) -> void
{
    auto& socket = socket_at(index);
    const auto text = std::string{endpoint};
    require_reachable(index, text);

    if (false == socket.Connect(text)) {
        throw std::invalid_argument{"failed to connect socket " + index_text(index) + " to endpoint " + text};
    }
}

auto Processor2::Disconnect(SocketIndex index, std::string_view endpoint) noexcept(false) -> void
{
    auto& socket = socket_at(index);
    const auto text = std::string{endpoint};

    if (false == socket.Disconnect(text.c_str())) {
        throw std::invalid_argument{"failed to disconnect socket " + index_text(index) + " from endpoint " +
                                    text};
    }
}

auto Processor2::IsBound(SocketIndex index, std::string_view endpoint) noexcept(false) -> bool
{
    return socket_at(index).Internal().IsBound(endpoint);
}

auto Processor2::IsConnected(SocketIndex index, std::string_view endpoint) noexcept(false) -> bool
{
    return socket_at(index).Internal().IsConnected(endpoint);
}

auto Processor2::Activate(TimerIndex index, std::chrono::microseconds delay,
                          zmq::Message&& message) noexcept(false) -> void
{
    util::require(nullptr != me_);

    if (index >= asio_timers_.size()) {
        throw std::out_of_range{"timer at index " + std::to_string(index) + " does not exist"};
    }

    auto& timer = asio_timers_[index];
    timer.SetRelative(delay);
    timer.Wait([me = me_, held = std::make_shared<zmq::Message>(std::move(message))](
                   const boost::system::error_code& ec) {
        if (ec) {
            if (unexpected_asio_error(ec)) {
                LogError()(me->name_)(": received asio error (")(ec.value())(") :")(
                    ec)(" when executing timer")
                    .Flush();
            }
        } else {
            me->send_loopback(std::move(*held));
        }
    });
}

auto Processor2::Cancel(TimerIndex index) noexcept(false) -> void
{
    if (index >= asio_timers_.size()) {
        throw std::out_of_range{"timer at index " + std::to_string(index) + " does not exist"};
    }

    asio_timers_[index].Cancel();
}

auto Processor2::Socket(SocketIndex index) const noexcept(false) -> eventloop::Socket
{
    if (index >= sockets_.size()) {
        throw std::out_of_range{"socket index " + index_text(index) + " is not valid"};
    }

    return sockets_[index];
}

auto Processor2::Timer(TimerIndex index) const noexcept(false) -> eventloop::Timer
{
    if (index >= timers_.size()) {
        throw std::out_of_range{"timer at index " + std::to_string(index) + " does not exist"};
    }

    return timers_[index];
}

// The handles.

auto Socket::Bind(const state::PreInit& state, std::string_view endpoint, alloc::Strategy) const
    noexcept(false) -> void
{
    state.processor_->Bind(index_, endpoint);
}

auto Socket::Bind(const state::Reset& state, std::string_view endpoint, alloc::Strategy) const noexcept(false)
    -> void
{
    state.processor_->Bind(index_, endpoint);
}

auto Socket::Connect(const state::PreInit& state, std::string_view endpoint, alloc::Strategy) const
    noexcept(false) -> void
{
    state.processor_->Connect(index_, endpoint);
}

auto Socket::Connect(const state::Reset& state, std::string_view endpoint, alloc::Strategy) const
    noexcept(false) -> void
{
    state.processor_->Connect(index_, endpoint);
}

auto Socket::Disconnect(const state::PreInit& state, std::string_view endpoint) const noexcept(false) -> void
{
    state.processor_->Disconnect(index_, endpoint);
}

auto Socket::Disconnect(const state::Reset& state, std::string_view endpoint) const noexcept(false) -> void
{
    state.processor_->Disconnect(index_, endpoint);
}

auto Socket::IsBound(const state::PreInit& state, std::string_view endpoint) const noexcept(false) -> bool
{
    return state.processor_->IsBound(index_, endpoint);
}

auto Socket::IsBound(const state::Reset& state, std::string_view endpoint) const noexcept(false) -> bool
{
    return state.processor_->IsBound(index_, endpoint);
}

auto Socket::IsConnected(const state::PreInit& state, std::string_view endpoint) const noexcept(false) -> bool
{
    return state.processor_->IsConnected(index_, endpoint);
}

auto Socket::IsConnected(const state::Reset& state, std::string_view endpoint) const noexcept(false) -> bool
{
    return state.processor_->IsConnected(index_, endpoint);
}

auto Socket::Send(const state::ProcessMessage& state, zmq::Message&& message) const noexcept(false) -> void
{
    state.processor_->SendQueued(index_, std::move(message));
}

auto Timer::Activate(const state::ProcessMessage& state, std::chrono::microseconds delay,
                     zmq::Message&& message) const noexcept(false) -> void
{
    state.processor_->Activate(index_, delay, std::move(message));
}

auto Timer::Cancel(const state::ProcessMessage& state) const noexcept(false) -> void
{
    state.processor_->Cancel(index_);
}
} // namespace kessal::util::eventloop

namespace kessal::util
{
auto EventLoop::get_socket(const eventloop::state::ProcessMessage& state,
                           eventloop::SocketIndex index) noexcept(false) -> eventloop::Socket
{
    return state.processor_->Socket(index);
}

auto EventLoop::get_socket(const eventloop::state::Init& state, eventloop::SocketIndex index) noexcept(false)
    -> eventloop::Socket
{
    return state.processor_->Socket(index);
}

auto EventLoop::get_socket(const eventloop::state::Reset& state, eventloop::SocketIndex index) noexcept(false)
    -> eventloop::Socket
{
    return state.processor_->Socket(index);
}

auto EventLoop::get_timer(const eventloop::state::ProcessMessage& state,
                          eventloop::TimerIndex index) noexcept(false) -> eventloop::Timer
{
    return state.processor_->Timer(index);
}
} // namespace kessal::util
