#pragma once

#include <boost/system/error_code.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "kessal/api/Options.hpp"
#include "kessal/api/session/Basic.hpp"
#include "kessal/core/AsioError.hpp"
#include "kessal/core/Timer.hpp"
#include "kessal/network/zeromq/Context.internal.hpp"
#include "kessal/network/zeromq/Message.hpp"
#include "kessal/network/zeromq/Pipeline.factory.hpp"
#include "kessal/network/zeromq/Pipeline.hpp"
#include "kessal/network/zeromq/Pipeline.internal.hpp"
#include "kessal/network/zeromq/Socket.hpp"
#include "kessal/network/zeromq/socket/Types.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/WorkType.hpp"
#include "kessal/util/actor/Background.hpp"
#include "kessal/util/actor/Queues.hpp"
#include "kessal/util/alloc/System.hpp"
#include "kessal/util/alloc/ThreadPool.hpp"
#include "kessal/util/eventloop/Types.hpp"

namespace kessal::util::actor
{
namespace zmq = network::zeromq;

/// A message held back until init.
struct QueuedMessage
{
    zmq::Message message_;
    zmq::socket::ID connection_;
    bool external_;
};

/// The base of every long-lived service that is not an event loop. The derived class (CRTP) supplies
///   do_startup(strategy) -> bool (true: shut down at once), do_shutdown(strategy),
///   pipeline(work, connection, message, strategy), work(strategy) -> bool (true: run again),
///   and optionally background_task_complete(strategy).
/// The template runs them on its pipeline's poll thread, one message at a time: the init message first
/// (messages of never-drop types are held until then, all others dropped), control messages only from
/// internal sockets, the state machine at most once per rate limit, and one background run at a time on the
/// owner's thread pool. A handler that throws is logged as "<name>: exception <what>" and the actor carries
/// on. Each message is handled with a fresh 7 MiB scratch arena (`alloc::ThreadPool`) as the strategy's
/// `work` allocator: whatever a handler takes from it lives until the message is done.
template <typename CRTP, typename JobType, typename BackgroundType = Background,
          JobType Terminate = JobType{0}>
class Actor
{
public:
    using Work = JobType;

    static constexpr auto init_ = static_cast<Work>(value(VQ_ZMQ_INIT_SIGNAL));
    static constexpr auto state_machine_ = static_cast<Work>(value(WorkType::StateMachine));
    static constexpr auto unknown_ = static_cast<Work>(value(WorkType::Unknown));
    static constexpr auto task_complete_ = value(VQ_ZMQ_BACKGROUND_TASK_COMPLETE);

    /// Starts the actor; called once by the owner right after making it.
    auto signal_startup(std::shared_ptr<CRTP> me) noexcept -> void
    {
        if (nullptr == me) { util::broken_invariant("an actor starts with its own handle"); }

        if (false == running_.load()) { return; }

        me_ = me;
        pipeline_.Internal().SetCallback([me](zmq::Message&& message) { me->worker(std::move(message)); });
        push(init_);
    }

    Actor(const Actor&) = delete;
    Actor(Actor&&) = delete;
    auto operator=(const Actor&) -> Actor& = delete;
    auto operator=(Actor&&) -> Actor& = delete;

    virtual ~Actor() { pipeline_.Close(); }

protected:
    const Logger& log_;
    const std::string name_;
    zmq::Pipeline pipeline_;
    std::shared_ptr<BackgroundType> background_;
    std::atomic<bool> rerun_;
    const api::session::Basic& api_;

    /// Pushes a message of `type` to this actor.
    auto push(Work type) const noexcept -> void
    {
        const auto tag = static_cast<std::uint16_t>(type);

        try {
            pipeline_.Push(zmq::tagged_message(&tag, sizeof(tag), true));
        } catch (...) {}
    }

    /// The index of the socket with that id: 0 subscribe, 1 pull, 2 dealer, 3 the actor's own queue, 4 and on
    /// the extra sockets.
    [[nodiscard]] auto socket_index(zmq::socket::ID id) const noexcept
        -> std::optional<eventloop::SocketIndex>
    {
        if (const auto i = index_.find(id); index_.end() != i) { return i->second; }

        return std::nullopt;
    }

    /// Waits on a timer armed by the caller and, when it fires, pushes a message of `type`.
    auto reset_timer(Timer& timer, Work type) noexcept -> void
    {
        timer.Wait([me = me_, type, this](const boost::system::error_code& ec) {
            if (ec) {
                log_asio_error(ec);
            } else if (nullptr != me) {
                push(type);
            }
        });
    }

    /// Takes the request out, leaving it empty, and applies it: a delay cancels the timer and arms it to push
    /// a message of `type` when it fires; a cancellation only cancels the timer; nothing does nothing.
    auto update_timer(TimerRequest& request, Timer& timer, Work type) noexcept -> void
    {
        auto taken = std::exchange(*request.lock(), std::monostate{});

        if (const auto* change = std::get_if<std::optional<std::chrono::microseconds>>(&taken)) {
            timer.Cancel();

            if (change->has_value()) {
                timer.SetRelative(**change);
                reset_timer(timer, type);
            }
        }
    }

    /// Keeps a message that arrived too early: it is handled again, with the same connection, before the
    /// next message the actor handles. Only on the actor's own thread.
    auto defer(zmq::socket::ID connection, zmq::Message&& message) noexcept -> void
    {
        const auto external = pipeline_.Internal().IsExternal(connection);
        cache_.emplace_back(QueuedMessage{std::move(message), connection, external});
    }

    /// The index of the socket with that id; an id of none of the actor's sockets is a broken invariant.
    [[nodiscard]] auto get_index(zmq::socket::ID id) const noexcept -> eventloop::SocketIndex
    {
        if (const auto index = socket_index(id); index.has_value()) { return *index; }

        util::broken_invariant("a message comes from one of the actor's sockets");
    }

    /// Reports a message of a known type that this actor does not handle on that socket. With `fatal` set
    /// (or without the flag) the process ends; otherwise the line goes to the error stream and the actor
    /// goes on.
    auto unhandled_type(Work type, zmq::socket::ID connection, bool fatal,
                        const std::source_location& location = std::source_location::current()) const noexcept
        -> void
    {
        report_type(print_type(type), " unhandled message type (", ") ", connection, fatal, location);
    }
    [[noreturn]] auto
    unhandled_type(Work type, zmq::socket::ID connection,
                   const std::source_location& location = std::source_location::current()) const noexcept
        -> void
    {
        unhandled_type(type, connection, true, location);
        util::broken_invariant("an abort line ends the process", location);
    }
    /// Reports a message whose work type this actor does not know, named by the shared work-type names.
    auto unknown_type(Work type, zmq::socket::ID connection, bool fatal,
                      const std::source_location& location = std::source_location::current()) const noexcept
        -> void
    {
        const auto name = util::print(static_cast<unsigned short>(type));
        report_type(name, " unknown message type (", ")", connection, fatal, location);
    }
    [[noreturn]] auto
    unknown_type(Work type, zmq::socket::ID connection,
                 const std::source_location& location = std::source_location::current()) const noexcept
        -> void
    {
        unknown_type(type, connection, true, location);
        util::broken_invariant("an abort line ends the process", location);
    }

    /// An error line for a timer or socket error, unless it is one that happens in normal operation.
    auto log_asio_error(const boost::system::error_code& ec) const noexcept -> void
    {
        if (unexpected_asio_error(ec)) {
            LogError()(name_)(": received asio error (")(ec.value())(") :")(ec).Flush();
        }
    }

    Actor(const api::session::Basic& api, const Logger& log, std::string_view name,
          std::chrono::milliseconds rateLimit, zmq::BatchID batch, const zmq::socket::EndpointArgs& subscribe,
          const zmq::socket::EndpointArgs& pull, const zmq::socket::EndpointArgs& dealer,
          const std::vector<zmq::socket::SocketData>& extra, std::unordered_set<Work>&& neverDrop,
          std::shared_ptr<BackgroundType> background) noexcept
        : Actor(api, log, name, rateLimit, batch, subscribe, pull, dealer, extra, {}, {},
                std::move(neverDrop), std::move(background))
    {}
    /// The extra sockets follow the dealer socket in order: the plain ones, then the CurveZMQ clients, then
    /// the CurveZMQ servers.
    Actor(const api::session::Basic& api, const Logger& log, std::string_view name,
          std::chrono::milliseconds rateLimit, zmq::BatchID batch, const zmq::socket::EndpointArgs& subscribe,
          const zmq::socket::EndpointArgs& pull, const zmq::socket::EndpointArgs& dealer,
          const std::vector<zmq::socket::SocketData>& extra,
          const std::vector<zmq::socket::CurveClientData>& curveClient,
          const std::vector<zmq::socket::CurveServerData>& curveServer, std::unordered_set<Work>&& neverDrop,
          std::shared_ptr<BackgroundType> background) noexcept
        : log_(log)
        , name_(make_name(api.Instance(), name))
        , pipeline_(factory::Pipeline(
              api.ZeroMQ(), [](zmq::Message&&) {}, subscribe, pull, dealer, extra, curveClient, curveServer,
              name_, batch))
        , background_(std::move(background))
        , rerun_(false)
        , api_(api)
        , debug_(api.Options().DebugActors())
        , rate_limit_(rateLimit)
        , never_drop_(std::move(neverDrop))
        , index_()
        , initialized_(false)
        , running_(true)
        , next_state_machine_()
        , cache_()
        , state_machine_queued_(false)
        , timer_(api.GetTimer())
        , message_count_(0)
        , type_counts_()
        , task_manager_()
        , me_()
    {
        if (nullptr == background_) { util::broken_invariant("an actor has a background handler"); }

        index_.emplace(pipeline_.ConnectionIDSubscribe(), eventloop::subscribe_socket_index_);
        index_.emplace(pipeline_.ConnectionIDPull(), eventloop::pull_socket_index_);
        index_.emplace(pipeline_.ConnectionIDDealer(), eventloop::dealer_socket_index_);
        index_.emplace(pipeline_.ConnectionIDInternal(), eventloop::loopback_index_);

        const auto extras = extra.size() + curveClient.size() + curveServer.size();

        for (auto n = std::size_t{0}; n < extras; ++n) {
            index_.emplace(pipeline_.Internal().ExtraSocket(n).ID(), eventloop::loopback_index_ + 1u + n);
        }

        log_(name_)(": using ZMQ batch ")(pipeline_.BatchID()).Flush();
    }

private:
    struct Decoded
    {
        Work type_;
        std::string_view name_;
        bool init_;
        bool droppable_;
        bool complete_;
    };

    const bool debug_;
    const std::chrono::milliseconds rate_limit_;
    const std::unordered_set<Work> never_drop_;
    std::unordered_map<zmq::socket::ID, eventloop::SocketIndex> index_;
    bool initialized_;
    std::atomic<bool> running_;
    std::chrono::steady_clock::time_point next_state_machine_;
    std::deque<QueuedMessage> cache_;
    std::atomic<bool> state_machine_queued_;
    Timer timer_;
    std::uint64_t message_count_;
    std::unordered_map<Work, std::uint64_t> type_counts_;
    TaskManager task_manager_;
    std::shared_ptr<CRTP> me_;

    static auto make_name(int instance, std::string_view name) noexcept(false) -> std::string
    {
        auto out = (-1 == instance) ? std::string{"global"} : "instance " + std::to_string(instance);

        return out.append(" ").append(name);
    }

    static auto print_type(Work type) noexcept -> std::string_view
    {
        if constexpr (std::is_enum_v<Work>) {
            return print(type);
        } else {
            return util::print(static_cast<unsigned short>(type));
        }
    }

    auto derived() noexcept -> CRTP& { return static_cast<CRTP&>(*this); }

    static auto strategy(alloc::ThreadPool& scratch) noexcept -> alloc::Strategy
    {
        return {alloc::Default{alloc::System()}, alloc::Default{&scratch}};
    }

    auto report_type(std::string_view name, std::string_view intro, std::string_view outro,
                     zmq::socket::ID connection, bool fatal,
                     const std::source_location& location) const noexcept -> void
    {
        const auto& log = fatal ? LogAbort() : LogError();
        log(location)(name_)(intro)(name)(outro)(" on ")(get_index(connection))(" socket");

        if (fatal) {
            log.Abort();
        } else {
            log.Flush();
        }
    }

    auto decode(const zmq::Message& message) const noexcept -> Decoded
    {
        const auto body = message.Payload();

        if (body.empty() || (sizeof(std::uint16_t) != body[0].size())) {
            return {unknown_, "unknown", false, true, false};
        }

        const auto raw = body[0].as<std::uint16_t>();

        if (task_complete_ == raw) { return {unknown_, "task_complete", false, false, true}; }

        const auto type = static_cast<Work>(raw);
        const auto name = print_type(type);
        log_(name_)(": message type is: ")(name).Flush();

        return {type, name, init_ == type, false == never_drop_.contains(type), false};
    }

    auto worker(zmq::Message&& in) noexcept -> void
    {
        log_(name_)(": Message received").Flush();
        auto message = std::move(in);
        // Released when this message is done; its buffer is the thread's own, reused and never cleared.
        auto scratch = alloc::ThreadPool{};
        const auto alloc = strategy(scratch);

        if (message.get().empty()) { util::broken_invariant("an actor message has a work type frame"); }

        try {
            const auto connection = message.ExtractFront().as<zmq::socket::ID>();
            const auto external = pipeline_.Internal().IsExternal(connection);
            const auto decoded = decode(message);

            if (debug_) {
                ++message_count_;
                ++type_counts_[decoded.type_];
            }

            if (decoded.complete_) {
                log_(name_)(": background task completed").Flush();

                if constexpr (requires(CRTP & actor, alloc::Strategy s) {
                                  actor.background_task_complete(s);
                              }) {
                    guarded([&] { derived().background_task_complete(alloc); });
                }

                background_->state_machine_ = background_->state_machine_ || rerun_.exchange(false);
            } else {
                handle(true, decoded, external, connection, std::move(message), alloc);
            }
        } catch (const std::exception& e) {
            LogError()(name_)(": exception ")(e.what()).Flush();
        }

        log_(name_)(": message processing complete").Flush();

        if (initialized_ && (nullptr != me_)) { start_background(alloc); }
    }

    template <typename F>
    auto guarded(F&& f) noexcept -> void
    {
        try {
            f();
        } catch (const std::exception& e) {
            LogError()(name_)(": exception ")(e.what()).Flush();
        } catch (...) {
            LogError()(name_)(": exception (unknown)").Flush();
        }
    }

    auto handle(bool flush, const Decoded& decoded, bool external, zmq::socket::ID connection,
                zmq::Message&& message, const alloc::Strategy& alloc) noexcept -> void
    {
        if (false == running_.load()) { return; }

        if (false == initialized_) {
            if (decoded.init_) {
                if (external) {
                    log_(name_)(": received init message on external socket").Flush();
                } else {
                    initialize(alloc);
                    flush_cache(alloc);
                }
            } else if (decoded.droppable_) {
                log_(name_)(": dropping message of type ")(decoded.name_)(" until init is processed").Flush();
            } else {
                log_(name_)(": queueing message of type ")(decoded.name_)(" until init is processed").Flush();
                cache_.emplace_back(QueuedMessage{std::move(message), connection, external});
            }

            return;
        }

        if (flush) { flush_cache(alloc); }

        if (state_machine_ == decoded.type_) {
            if (external) {
                log_(name_)(": received state machine message on external socket").Flush();
            } else {
                log_(name_)(": executing state machine").Flush();
                background_->state_machine_ = true;
                do_work(alloc);
            }
        } else if (Terminate == decoded.type_) {
            if (external) {
                log_(name_)(": received shutdown message on external socket").Flush();
            } else {
                log_(name_)(": shutting down").Flush();
                shutdown(alloc);
            }
        } else {
            log_(name_)(": processing ")(decoded.name_).Flush();
            const auto start = std::chrono::steady_clock::now();
            guarded([&] { derived().pipeline(decoded.type_, connection, std::move(message), alloc); });
            latency(start, decoded.name_, " message");
        }
    }

    auto latency(std::chrono::steady_clock::time_point start, std::string_view what,
                 std::string_view suffix) const noexcept -> void
    {
        const auto spent =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);

        if (std::chrono::seconds{1} < spent) {
            LogConsole()("Latency warning: ")(name_)(" spent ")(spent)(" processing ")(what)(suffix).Flush();
        }
    }

    auto initialize(const alloc::Strategy& alloc) noexcept -> void
    {
        if (initialized_) { LogAbort()(name_)(": init message received twice").Abort(); }

        log_(name_)(": initializing").Flush();

        if (nullptr == me_) { util::broken_invariant("an actor holds its own handle once initialised"); }

        background_->init_ = true;
        auto stop = false;
        guarded([&] { stop = derived().do_startup(alloc); });
        initialized_ = true;
        log_(name_)(": initialization complete").Flush();

        if (stop) {
            shutdown(alloc);
        } else {
            start_background(alloc);
        }
    }

    auto flush_cache(const alloc::Strategy& alloc) noexcept -> void
    {
        if (cache_.empty()) { return; }

        log_(name_)(": flushing ")(cache_.size())(" cached messages").Flush();
        auto cached = std::move(cache_);
        cache_.clear();

        for (auto& item : cached) {
            const auto decoded = decode(item.message_);
            handle(false, decoded, item.external_, item.connection_, std::move(item.message_), alloc);
        }
    }

    auto do_work(const alloc::Strategy& alloc) noexcept -> void
    {
        const auto now = std::chrono::steady_clock::now();

        if (now < next_state_machine_) {
            const auto wait =
                std::chrono::duration_cast<std::chrono::microseconds>(next_state_machine_ - now);
            log_(name_)(": rate limited for ")(wait).Flush();
            timer_.Cancel();
            timer_.SetRelative(wait);
            reset_timer(timer_, state_machine_);

            return;
        }

        state_machine_queued_.store(false);
        auto again = false;
        guarded([&] { again = derived().work(alloc); });

        if (again && (false == state_machine_queued_.exchange(true))) { push(state_machine_); }

        next_state_machine_ = now + rate_limit_;
        latency(now, "state machine", "");
    }

    auto start_background(const alloc::Strategy& alloc) noexcept -> void
    {
        if ((false == background_->HasWork()) || (false == task_manager_.StartIfNotRunning())) { return; }

        if (nullptr == me_) { util::broken_invariant("an actor holds its own handle for background work"); }

        auto record = std::exchange(background_, std::allocate_shared<BackgroundType>(alloc.result));
        auto started = api_.RunJob([me = me_, record = std::move(record)](alloc::Strategy pool) {
            auto& actor = static_cast<Actor&>(*me);

            if constexpr (requires(BackgroundType & r, CRTP & a, alloc::Strategy s) { r.Run(a, s); }) {
                try {
                    record->Run(*me, pool);
                } catch (const std::exception& e) {
                    LogError()(actor.name_)(": exception ")(e.what()).Flush();
                }
            }

            actor.task_manager_.TaskFinished();
            actor.push(static_cast<Work>(task_complete_));
        });

        if (false == started) { task_manager_.TaskFinished(); }
    }

    auto shutdown(const alloc::Strategy& alloc) noexcept -> void
    {
        if (false == running_.exchange(false)) { return; }

        task_manager_.Wait();
        timer_.Cancel();

        if (debug_) {
            const auto& out = LogConsole()(name_)(": processed ")(message_count_)(" messages:\n");

            for (const auto& [type, count] : type_counts_) {
                out(" * ")(print_type(type))(": ")(count)("\n");
            }

            out.Flush();
        }

        guarded([&] { derived().do_shutdown(alloc); });
        me_.reset();
        pipeline_.Close();
    }
};
} // namespace kessal::util::actor
